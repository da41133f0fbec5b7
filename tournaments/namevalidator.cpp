#include "tournaments/namevalidator.h"

#include "controls/controlservices.h"
#include "controls/limitedtext.h"
#include "controls/messagedialog.h"
#include "protocol/clock.h"
#include "protocol/servercommand.h"
#include "tournaments/tournamenthost.h"

#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>

NameQuery HostNameQuery(TournamentHost& host)
{
    TournamentHost* source = &host;
    return [source](const std::string& name, ReplyCallback reply) {
        ServerCommand* command = source->GetServerCommand();
        return command && command->UsernameGet(name, std::move(reply));
    };
}

Clock& HostClock(TournamentHost& host)
{
    ServerCommand* command = host.GetServerCommand();
    return command ? command->GetClock() : SteadyClock();
}

LimitedText& NameValidator::LimitName(wxTextCtrl* field)
{
    return LimitedText::Limit(field, NAME_LENGTH, utf8::SHOWN_NAME_LIMIT);
}

wxString NameValidator::Name(const wxTextCtrl* field)
{
    return LimitedText::ValueOf(field);
}

NameValidator::NameValidator(wxWindow* owner, NameQuery query, Clock& clock)
    : owner(owner), query(std::move(query)), clock(clock)
{
}

NameValidator::~NameValidator()
{
    UnwatchAll();
}

void NameValidator::Watch(wxTextCtrl* field)
{
    if (!field)
        return;
    if (!LimitedText::Of(field))
        LimitName(field);
    field->Bind(wxEVT_SET_FOCUS, &NameValidator::OnSetFocus, this);
    field->Bind(wxEVT_KILL_FOCUS, &NameValidator::OnKillFocus, this);
    watched.push_back(field);
}

void NameValidator::UnwatchAll()
{
    unconfirmed.clear();
    asked.clear();
    for (wxTextCtrl* field : watched) {
        field->Unbind(wxEVT_SET_FOCUS, &NameValidator::OnSetFocus, this);
        field->Unbind(wxEVT_KILL_FOCUS, &NameValidator::OnKillFocus, this);
    }
    watched.clear();
}

void NameValidator::OnSetFocus(wxFocusEvent& event)
{
    if (auto* field = wxDynamicCast(event.GetEventObject(), wxTextCtrl))
        field->SelectAll();
    event.Skip();
}

void NameValidator::OnKillFocus(wxFocusEvent& event)
{
    if (auto* field = wxDynamicCast(event.GetEventObject(), wxTextCtrl))
        checkName(field);
    event.Skip();
}

void NameValidator::checkName(wxTextCtrl* field, std::function<void(const wxString&)> onFound,
                              std::function<void(const wxString&)> onNotFound)
{
    const std::string name = Name(field).Strip(wxString::both).utf8_string();
    if (name.empty())
        return;
    unconfirmed.remove(field);
    unconfirmed.push_back(field);
    asked[field] = wxString::FromUTF8(name);
    if (!query)
        return;  // no server to ask: the name stays unconfirmed
    ++outstanding;
    const std::weak_ptr<bool> living = alive;
    const bool sent = query(name, [this, living, field, name, onFound, onNotFound](const Async& result) {
        if (living.expired())
            return;  // the owner has gone: nothing of it is touched
        Answered(field, result, name, onFound, onNotFound);
    });
    if (!sent)
        --outstanding;
}

void NameValidator::Answered(wxTextCtrl* field, const Async& result, const std::string& sent,
                             const std::function<void(const wxString&)>& onFound,
                             const std::function<void(const wxString&)>& onNotFound)
{
    if (outstanding > 0)
        --outstanding;
    if (!owner || !owner->IsShown())
        return;
    if (std::find(watched.begin(), watched.end(), field) == watched.end())
        return;  // no longer watched (the owner changed its fields)
    if (result.success) {
        unconfirmed.remove(field);
        const wxString text = wxString::FromUTF8(result.Text());
        LimitName(field).Fill(text);
        asked[field] = text;
        if (onFound)
            onFound(text);
    } else if (onNotFound) {
        onNotFound(wxString::FromUTF8(sent));
    }
}

wxTextCtrl* NameValidator::FindDuplicate() const
{
    // Empty fields (allowed when not all names are required) repeat nothing.
    for (std::size_t i = 0; i < watched.size(); ++i)
        for (std::size_t j = i + 1; j < watched.size(); ++j)
            if (!Name(watched[i]).empty() && Name(watched[i]).CmpNoCase(Name(watched[j])) == 0)
                return watched[j];
    return nullptr;
}

void NameValidator::validateAndThen(std::function<void()> action)
{
    if (validating)
        return;  // a confirmation is already being validated
    validating = true;
    const std::weak_ptr<bool> living = alive;

    // 0. A name typed without the keyboard leaving its field (the action
    // started with Enter, say) has not been asked about yet: ask now.
    for (wxTextCtrl* field : watched) {
        const wxString name = Name(field).Strip(wxString::both);
        const auto last = asked.find(field);
        if (!name.empty() && (last == asked.end() || last->second != name))
            checkName(field);
    }

    // 1. Answers still on their way, at most 3 s.
    Stopwatch waited(clock);
    bool timedOut = false;
    while (outstanding > 0) {
        if (waited.Time() > WAIT_MS) {
            timedOut = true;
            break;
        }
        if (wxTheApp) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
        if (living.expired())
            return;  // the owner closed meanwhile
        if (outstanding > 0)
            wxMilliSleep(5);
    }
    validating = false;

    // 2. Blanks around the names go.
    for (wxTextCtrl* field : watched) {
        const wxString name = Name(field);
        const wxString trimmed = wxString(name).Strip(wxString::both);
        if (trimmed != name)
            LimitName(field).Fill(trimmed);
    }
    // 3. An empty name where all are required: the keyboard goes there.
    if (allRequired)
        for (wxTextCtrl* field : watched)
            if (Name(field).empty()) {
                field->SetFocus();
                return;
            }
    // 4. A name entered twice.
    if (wxTextCtrl* twice = FindDuplicate()) {
        twice->SetFocus();
        MessageDialog::Show(controlsvc::Text("MSG_PLAYER_DUPLICATE", twice->GetValue()),
                            controlsvc::Text("STR_PLAYER"), owner, wxOK, wxOK);
        return;
    }
    // 5. Every name confirmed, or a server that did not answer in time (it
    // does not block the action): the action. A field emptied since its
    // last query names nobody and needs no confirmation.
    unconfirmed.remove_if([](wxTextCtrl* field) { return Name(field).empty(); });
    if (unconfirmed.empty() || timedOut) {
        action();
        return;
    }
    // 6. The oldest unconfirmed name is unknown to the server.
    wxTextCtrl* first = unconfirmed.front();
    const char* key = "MSG_PLAYER_NOT_EXISTS";
    MessageDialog::ShowWithCallback(controlsvc::Text(key, first->GetValue()), controlsvc::Text("STR_PLAYER"),
                                    owner, [first, living](int) {
                                        if (!living.expired())
                                            first->SetFocus();
                                    });
}
