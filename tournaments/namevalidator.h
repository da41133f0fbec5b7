#pragma once
// NameValidator: checks the player names typed into a window's fields with
// the server before the window acts on them. validateAndThen asks the
// server about every watched, non-empty name and runs the continuation only
// when all exist and none repeats; a required field left empty gets the
// keyboard focus instead, an unknown or repeated name a message box.
//
// The owner window keeps the validator and deletes it with itself: answers
// that arrive later find it gone and touch nothing.
#include <wx/string.h>

#include <functional>
#include <memory>
#include <vector>

class TournamentHost;
class wxTextCtrl;
class wxWindow;

class NameValidator {
public:
    NameValidator(TournamentHost& host, wxWindow* owner);
    ~NameValidator();
    NameValidator(const NameValidator&) = delete;
    NameValidator& operator=(const NameValidator&) = delete;

    // Whether an empty watched field stops the check (true by default).
    bool required = true;

    void Watch(wxTextCtrl* field);
    void UnwatchAll();
    void validateAndThen(std::function<void()> continuation);
    // Whether answers of the server are still awaited.
    bool IsChecking() const { return pending > 0; }

private:
    struct Check;
    void Answered(const std::shared_ptr<Check>& check, const wxString& asked, bool found);

    TournamentHost& host;
    wxWindow* owner;
    std::vector<wxTextCtrl*> fields;
    int pending = 0;
    std::shared_ptr<NameValidator*> alive;
};
