#include "tournaments/namevalidator.h"

#include "app/language.h"
#include "model/tournamenttext.h"
#include "protocol/servercommand.h"
#include "tournaments/tournamenthost.h"

#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <set>

struct NameValidator::Check {
    std::function<void()> continuation;
    int waiting = 0;
    std::vector<wxString> unknown;
};

NameValidator::NameValidator(TournamentHost& host, wxWindow* owner)
    : host(host), owner(owner), alive(std::make_shared<NameValidator*>(this))
{
}

NameValidator::~NameValidator() = default;

void NameValidator::Watch(wxTextCtrl* field)
{
    if (field)
        fields.push_back(field);
}

void NameValidator::UnwatchAll()
{
    fields.clear();
}

void NameValidator::validateAndThen(std::function<void()> continuation)
{
    std::vector<wxString> names;
    std::set<std::string> seen;
    for (wxTextCtrl* field : fields) {
        const wxString name = field->GetValue().Strip(wxString::both);
        if (name.empty()) {
            if (required) {
                field->SetFocus();
                return;
            }
            continue;
        }
        if (!seen.insert(orgtext::Lower(name.utf8_string())).second) {
            host.ShowMessageBox(language ? language->Tr("MSG_PLAYER_DUPLICATE", name) : name, wxEmptyString, owner,
                                wxOK, wxOK);
            return;
        }
        names.push_back(name);
    }
    ServerCommand* command = host.GetServerCommand();
    if (names.empty() || !command) {
        if (names.empty() && continuation)
            continuation();
        return;
    }
    auto check = std::make_shared<Check>();
    check->continuation = std::move(continuation);
    check->waiting = static_cast<int>(names.size());
    std::weak_ptr<NameValidator*> token = alive;
    for (const wxString& name : names) {
        ++pending;
        command->UsernameGet(name.utf8_string(), [token, check, name](const Async& reply) {
            if (auto self = token.lock())
                (*self)->Answered(check, name, reply.success);
        });
    }
}

void NameValidator::Answered(const std::shared_ptr<Check>& check, const wxString& asked, bool found)
{
    --pending;
    if (!found)
        check->unknown.push_back(asked);
    if (--check->waiting > 0)
        return;
    if (!check->unknown.empty()) {
        const wxString& name = check->unknown.front();
        host.ShowMessageBox(language ? language->Tr("MSG_PLAYER_NOT_EXISTS", name) : name, wxEmptyString, owner,
                            wxOK, wxOK);
        return;
    }
    if (check->continuation)
        check->continuation();
}
