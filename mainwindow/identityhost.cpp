#include "mainwindow/identityhost.h"

#include "mainwindow/clientframe.h"
#include "model/conventioncard.h"
#include "protocol/coreservices.h"
#include "table/tablecontroller.h"

#include <wx/log.h>

const ClientUser* ClientFrameIdentityHost::GetUser() const
{
    return frame.GetUser();
}

ServerCommand* ClientFrameIdentityHost::GetServerCommand()
{
    return frame.GetServerCommand();
}

ConventionCardDefaults* ClientFrameIdentityHost::GetConventionCards()
{
    return frame.GetServices().GetConventionCards();
}

wxWindow* ClientFrameIdentityHost::GetMainWindow()
{
    return &frame;
}

void ClientFrameIdentityHost::ShowFrame(wxFrame* window, bool show, bool activate)
{
    frame.ShowFrame(window, show, activate);
}

bool ClientFrameIdentityHost::IsMainWindowClosing() const
{
    return frame.IsClosing();
}

bool ClientFrameIdentityHost::IsMainWindowMinimised() const
{
    return frame.IsIconized();
}

void ClientFrameIdentityHost::AddContact(const wxString& name, bool known, wxWindow* parent)
{
    frame.AddContact(name, known, parent);
}

int ClientFrameIdentityHost::GetTableScoringKind() const
{
    const TableController* table = frame.GetTableController();
    return table ? table->scoring : -1;
}

std::string ClientFrameIdentityHost::GetCardOwner(const std::string& userName) const
{
    // The table's card agreements are not followed yet: every player plays
    // his own card.
    return userName;
}

std::optional<ConventionCard> ClientFrameIdentityHost::EditConventionCard(wxWindow*, const ConventionCard&)
{
    // The card editor is not built yet: the edit ends as if cancelled.
    wxLogDebug("Card editor not available");
    return std::nullopt;
}

std::optional<ConventionCard> ClientFrameIdentityHost::ChooseConventionCard(wxWindow*, const ConventionCard&)
{
    // The card chooser is not built yet: the choice ends as if cancelled.
    wxLogDebug("Card chooser not available");
    return std::nullopt;
}
