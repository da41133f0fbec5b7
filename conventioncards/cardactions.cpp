/*
 * Runs the template and edit dialogs modally and sends what the user confirmed to the server.
 * Choosing a card sends only its id. Editing sends the whole card, and the store is brought up to
 * date by OnEditedCardSaved when the reply arrives.
 */
#include "conventioncards/cardactions.h"

#include "conventioncards/cardtexts.h"
#include "controls/messagedialog.h"
#include "conventioncards/conventioncardeditdialog.h"
#include "conventioncards/conventioncardservices.h"
#include "conventioncards/conventioncardtemplatedialog.h"
#include "model/conventioncarddefaults.h"
#include "protocol/servercommand.h"

int ChooseConventionCard(ConventionCardServices& services, wxWindow* parent, const ConventionCard& card)
{
    ConventionCardTemplateDialog dialog(services, parent, 10000, "ConventionCardTemplateDialog", wxDefaultPosition,
                                        wxSize(640, 480),
                                        wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    dialog.SetSelectedCard(card);
    const int result = dialog.ShowModal();
    if (result == wxOK) {
        if (ServerCommand* command = services.GetServerCommand())
            command->ConventionCardSelect(dialog.GetSelectedCard().id);
    }
    return result;
}

int EditConventionCard(ConventionCardServices& services, wxWindow* parent, const ConventionCard& card)
{
    ConventionCardDefaults* store = services.GetConventionCards();
    ConventionCard working = card;
    // Without a store, or when CreateCopy gives no card, the function ends here, so the editor
    // never opens on the standard card itself.
    if (card.standard) {
        std::shared_ptr<ConventionCard> copy = store ? store->CreateCopy(card) : nullptr;
        if (!copy) {
            MessageDialog::Show(CardText("DLG_TOO_MANY_CC", std::to_string(ConventionCardDefaults::kLibraryLimit)),
                                CardText("DLG_TOO_MANY_CC_TITLE"), parent, wxOK, wxOK | wxYES);
            return 0;
        }
        working = *copy;
    }
    ConventionCardEditDialog dialog(store, parent, 10000, "ConventionCardEditDialog", wxDefaultPosition,
                                    wxSize(450, 300),
                                    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.SetConventionCard(working, card);
    const int result = dialog.ShowModal();
    if (result != wxOK)
        return result;
    const ConventionCard edited = dialog.GetConventionCard();
    ServerCommand* command = services.GetServerCommand();
    if (!command)
        return result;
    // The reply can come after this function has returned, so both cards are captured by value.
    // The services are held by pointer and must outlive the request.
    ConventionCardServices* target = &services;
    const ConventionCard stored = card;
    command->ConventionCardSet(edited, false, [target, stored, edited](const Async& reply) {
        OnEditedCardSaved(*target, stored, edited, reply.success);
    });
    return result;
}

void OnEditedCardSaved(ConventionCardServices& services, const ConventionCard& stored, const ConventionCard& edited,
                       bool accepted)
{
    if (!accepted)
        return;
    ConventionCardDefaults* store = services.GetConventionCards();
    // An edited card without a positive id is not put in the store, but the list is still asked
    // for below.
    if (store && edited.id > 0) {
        // A renamed own card, say "A" saved as "B", has its old entry removed before the new one
        // goes in. A standard card stays, because the edited card was only a copy of it.
        if (!stored.standard && stored.name != edited.name)
            store->RemoveCard(stored);
        store->UpdateCard(edited, false);
    }
    if (ServerCommand* command = services.GetServerCommand())
        command->ConventionCardList(services.GetUserName());
}
