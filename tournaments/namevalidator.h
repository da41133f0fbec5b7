#pragma once
// NameValidator: checks the players' names typed into a window's fields with
// the server. When a watched field loses the keyboard, the server is asked
// whether the name belongs to a player, and the field takes the server's
// spelling. When the user confirms the window's action, validateAndThen
// waits briefly (at most 3 s) for answers on their way, then refuses an
// empty name (when all are required), a name entered twice and a name the
// server did not confirm, each with a message and the keyboard in the field,
// and otherwise runs the action.
//
// A name whose answer did not come in time is not taken as confirmed: the
// user is told that it could not be checked, and the action does not run.
//
// One validator per owner window, owned by it; answers that arrive after the
// validator is gone, or while the owner is hidden, change nothing.
#include "protocol/async.h"

#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Clock;
class wxFocusEvent;
class wxTextCtrl;
class wxWindow;

// Sends one name query (CLI_USERNAME_GET) whose reply comes to the callback;
// false when it could not be sent.
using NameQuery = std::function<bool(const std::string& name, ReplyCallback reply)>;

class TournamentHost;
// The name query through the host's command sender (false while there is
// none), and the clock the validator waits on.
NameQuery HostNameQuery(TournamentHost& host);
Clock& HostClock(TournamentHost& host);

class LimitedText;

class NameValidator {
public:
    // The most characters of a player's name the user types, in every
    // window of the tournaments that asks for one.
    static constexpr int NAME_LENGTH = 10;
    static constexpr std::int64_t WAIT_MS = 3000;

    NameValidator(wxWindow* owner, NameQuery query, Clock& clock);
    ~NameValidator();
    NameValidator(const NameValidator&) = delete;
    NameValidator& operator=(const NameValidator&) = delete;

    // Cleared by owners some of whose name fields may stay empty.
    bool allRequired = true;

    // A player's name field: NAME_LENGTH typed characters, and a name the
    // owner or the server puts in (through the LimitedText) shown as a name
    // and kept whole. An owner that fills its fields limits them with this.
    static LimitedText& LimitName(wxTextCtrl* field);
    // Checks the field's name when it loses the keyboard; a field not
    // limited yet is limited as LimitName does.
    void Watch(wxTextCtrl* field);
    // The name a field holds for its owner (whole, as put in, until edited).
    static wxString Name(const wxTextCtrl* field);
    void UnwatchAll();
    // Asks the server about the field's name (nothing for a blank name).
    void checkName(wxTextCtrl* field, std::function<void(const wxString&)> onFound = {},
                   std::function<void(const wxString&)> onNotFound = {});
    // Validates every watched field, then runs the action or says why not.
    void validateAndThen(std::function<void()> action);
    // The field that repeats an earlier field's name (without regard to
    // case; empty fields repeat nothing), or null.
    wxTextCtrl* FindDuplicate() const;

    int Outstanding() const { return outstanding; }
    const std::list<wxTextCtrl*>& Unconfirmed() const { return unconfirmed; }

private:
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void Answered(wxTextCtrl* field, const Async& result, const std::string& sent,
                  const std::function<void(const wxString&)>& onFound,
                  const std::function<void(const wxString&)>& onNotFound);

    wxWindow* owner;
    NameQuery query;
    Clock& clock;
    std::vector<wxTextCtrl*> watched;
    std::list<wxTextCtrl*> unconfirmed;
    int outstanding = 0;
    std::map<wxTextCtrl*, wxString> asked;  // the name last asked about (or the server's spelling of it)
    bool validating = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
