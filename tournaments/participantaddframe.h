#pragma once
// ParticipantAddFrame: the small window in which a tournament director
// enters a new participant of the current tournament (a player, a pair, or
// a team of an open and a closed pair) and its section. The names are
// checked with the server; the finished participant goes to the submit
// callback that the tournament controller sets, which sends it. OK with
// valid names, Cancel and Escape close and destroy the window.
//
// It keeps a share of the tournament it was made for; without one it shows
// all four fields and submits a participant without members (which the
// sender refuses to send).
#include <wx/frame.h>

#include <functional>
#include <memory>
#include <vector>

#include "model/participant.h"

class NameValidator;
class Tournament;
class TournamentHost;
class wxButton;
class wxChoice;
class wxStaticText;
class wxTextCtrl;

class ParticipantAddFrame : public wxFrame {
public:
    enum {
        ID_FRAME = 10000,
        ID_PANEL = 10001,
        ID_NAME_A = 10001,
        ID_NAME_B = 10003,
        ID_NAME_C = 10002,
        ID_NAME_D = 10004,
        ID_SECTION = 10006,
        ID_OK = 5100,
        ID_CANCEL = 5101,
    };

    ParticipantAddFrame(wxWindow* parent, std::shared_ptr<Tournament> tournament, TournamentHost* host);
    ~ParticipantAddFrame() override;

    std::function<void(const Participant&)> onSubmit;

    // The OK button: checks the names, then submits and closes.
    void Submit();
    wxTextCtrl* GetNameField(int entry) const { return entries[entry].field; }
    wxChoice* GetSectionChoice() const { return sectionChoice; }

private:
    struct Entry {
        wxStaticText* label = nullptr;
        wxTextCtrl* field = nullptr;
    };

    void CreateControls();
    void UpdateCaptions();
    void AdaptToTournament();
    Participant Build() const;

    std::shared_ptr<Tournament> tournament;
    std::unique_ptr<NameValidator> validator;
    Entry entries[4];
    std::vector<Entry> active;
    wxStaticText* sectionLabel = nullptr;
    wxChoice* sectionChoice = nullptr;
    wxButton* okButton = nullptr;
    wxButton* cancelButton = nullptr;
};
