/*
 * Answers the identity windows' questions about the main window and the table, and runs the two
 * convention card dialogs for them. Table questions go through the parts' table controller, read
 * at each call, so that a change of table is seen; without one they give a neutral answer.
 */
#include "mainwindow/identityhostadapter.h"

#include "conventioncards/ccplaycontroller.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframecards.h"
#include "model/conventioncard.h"
#include "protocol/coreservices.h"
#include "table/tablecontroller.h"


bool ClientFrameIdentityHost::IsMainWindowClosing() const
{
    return frame.IsClosing();
}

void ClientFrameIdentityHost::AddContact(const wxString& name, bool known, wxWindow* parent)
{
    frame.AddContact(name, known, parent);
}

int ClientFrameIdentityHost::GetTableScoringKind() const
{
    const TableController* table = parts.tableController;
    // No table gives -1 in place of a scoring kind.
    return table ? table->scoring : -1;
}

std::string ClientFrameIdentityHost::GetCardOwner(const std::string& userName) const
{
    const TableController* table = parts.tableController;
    const CCPlayController* cards = table ? table->GetCardPlay() : nullptr;
    // Without a table or its card play, each user counts as the owner of his own card.
    return cards ? cards->GetCardOwner(userName) : userName;
}

std::optional<ConventionCard> ClientFrameIdentityHost::EditConventionCard(wxWindow* parent, const ConventionCard& card)
{
    ConventionCardDefaults* store = parts.services.GetConventionCards();
    // A card without an id is the user's new copy of a standard card: the
    // editor lets it be saved at once.
    ConventionCard stored = card;
    // Only the copy is marked; the dialog receives the unmarked card beside it.
    if (card.id == 0)
        stored.standard = true;
    ConventionCardEditDialog dialog(store, parent);
    dialog.SetConventionCard(card, stored);
    if (dialog.ShowModal() != wxOK)
        return std::nullopt;
    return dialog.GetConventionCard();
}

std::optional<ConventionCard> ClientFrameIdentityHost::ChooseConventionCard(wxWindow* parent, const ConventionCard& card)
{
    ClientFrameCards services(frame, parts);
    // The dialog works through the local services object, which is declared first and so outlives
    // it.
    ConventionCardTemplateDialog dialog(services, parent);
    dialog.SetSelectedCard(card);
    if (dialog.ShowModal() != wxOK)
        return std::nullopt;
    return dialog.GetSelectedCard();
}
