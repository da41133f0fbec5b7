/*
 * Connects a list of the library, a preview and the buttons that act on the previewed card. The
 * preview holds the working card: ShowCard is the common way to change it, and copy, delete and
 * choose read it back from there instead of from the list. Selecting a row shows its card and
 * requests the content if that is empty; changes in the store come back through the two observer
 * methods. The card given to SetSelectedCard is remembered as current, which bars it from
 * deletion. The dialog ends with wxOK or wxCANCEL, not with the toolkit's button ids.
 */
#include "conventioncards/conventioncardtemplatedialog.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/cardtexts.h"
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "conventioncards/conventioncardlistctrl.h"
#include "conventioncards/conventioncardsaveasdialog.h"
#include "conventioncards/conventioncardservices.h"
#include "conventioncards/conventioncardviewpanel.h"
#include "model/conventioncarddocument.h"
#include "protocol/servercommand.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_CLASS(ConventionCardTemplateDialog, wxDialog);

TemplateButtons TemplateButtonRules(const ConventionCard& shown, const ConventionCard& current, bool readable)
{
    TemplateButtons rules;
    // With current.id 7, own card 7 cannot be deleted but own card 8 can. Deleting does not depend
    // on the content, so it is allowed while the content is still empty.
    rules.del = !shown.standard && shown.id >= 1 && shown.id != current.id;
    // Stricter than choosing: a card with id 0 or with content in the old format can be chosen but
    // not copied.
    rules.copy = readable && shown.id >= 1 && !shown.content.empty() && !CCDocument::IsOldFormat(shown.content);
    rules.choose = readable && !shown.content.empty();
    return rules;
}

ConventionCardTemplateDialog::ConventionCardTemplateDialog(ConventionCardServices& servicesIn, wxWindow* parent,
                                                           wxWindowID id, const wxString& caption,
                                                           const wxPoint& pos, const wxSize& size, long style)
    : services(servicesIn), store(servicesIn.GetConventionCards())
{
    CreateCardDialog(this, parent, id, caption, pos, size, style);
    CreateControls();
    UpdateTexts();
    CentreOnOwnerBelowMenus(this);
    current = ConventionCard();
    // Gives the preview and the buttons a defined state before the caller sets a card.
    ShowCard(current);
    if (store) {
        // Subscribed before the lists are requested, so that a change of the store that follows
        // reaches OnConventionCardsChanged, which fills the list.
        storeSubscription = store->Subscribe(this);
        if (store->GetLibrarySize() > 0) {
            FillList();
        } else if (ServerCommand* command = services.GetServerCommand()) {
            command->ConventionCardList("");
            command->ConventionCardList(services.GetUserName());
        }
    }
    SetSize(DipSize(680, 500));
    SetMinSize(DipSize(640, 480));
    list->SetSize(DipSize(400, 100));
    // The result stays wxCANCEL unless a handler ends the dialog with another one.
    SetReturnCode(wxCANCEL);
}

void ConventionCardTemplateDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    explanation = new LabelCtrl(this, wxID_STATIC, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxST_NO_AUTORESIZE | LabelCtrl::WRAP, "label");
    top->Add(explanation, 0, wxEXPAND | wxALL, 16);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    // Created in two steps: the window exists only after Create, which also inserts the column.
    list = new ConventionCardListCtrl();
    list->Create(this, ID_LIST, wxDefaultPosition, DipSize(400, 140),
                 wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxBORDER_SIMPLE, wxDefaultValidator, "listCtrl");
    row->Add(list, 1, wxEXPAND | wxALL, 5);
    auto* side = new wxBoxSizer(wxVERTICAL);
    row->Add(side, 0, wxEXPAND | wxALL, 5);
    copyButton = new wxButton(this, ID_COPY, "Maak kopie...", wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "button");
    side->Add(copyButton, 0, wxEXPAND | wxBOTTOM | wxLEFT, 5);
    deleteButton = new wxButton(this, ID_DELETE, "Verwijder", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    side->Add(deleteButton, 0, wxEXPAND | wxLEFT, 5);
    previewCaption = new wxStaticText(this, wxID_STATIC, "Preview", wxDefaultPosition, wxDefaultSize,
                                      wxST_NO_AUTORESIZE, "staticText");
    top->Add(previewCaption, 0, wxEXPAND | wxALL, 16);
    preview = new ConventionCardViewPanel();
    preview->Create(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL);
    top->Add(preview, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    top->Add(bottom, 0, wxEXPAND | wxALL, 5);
    bottom->Add(5, 5, 1, wxEXPAND, 5);
    chooseButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                "button");
    chooseButton->SetDefault();
    bottom->Add(chooseButton, 0, wxALIGN_CENTER_VERTICAL, 5);
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    bottom->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    list->Bind(wxEVT_LIST_ITEM_SELECTED, &ConventionCardTemplateDialog::OnListSelected, this);
    copyButton->Bind(wxEVT_BUTTON, &ConventionCardTemplateDialog::OnCopy, this);
    deleteButton->Bind(wxEVT_BUTTON, &ConventionCardTemplateDialog::OnDelete, this);
    // The button has the id wxID_OK, but OnChoose does not skip the event, so the toolkit's own
    // handling, which would end the dialog with wxID_OK, is not reached.
    chooseButton->Bind(wxEVT_BUTTON, &ConventionCardTemplateDialog::OnChoose, this);
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxCANCEL); });
}

void ConventionCardTemplateDialog::UpdateTexts()
{
    SetTitle(CardText("FCC_TEMPLATE_TITLE"));
    explanation->SetLabel(CardText("FCC_TEMPLATE_EXPLAIN"));
    previewCaption->SetLabel(CardText("FCC_TEMPLATE_PREVIEW"));
    deleteButton->SetLabel(CardText("BUTTON_DELETE"));
    copyButton->SetLabel(CardText("BUTTON_COPY"));
    chooseButton->SetLabel(CardText("BUTTON_CHOOSE"));
    cancelButton->SetLabel(CardText("BUTTON_CANCEL"));
}

void ConventionCardTemplateDialog::SetSelectedCard(const ConventionCard& card)
{
    // Set before ShowCard, which compares the shown card with current to decide on the delete
    // button.
    current = card;
    ShowCard(current);
}

ConventionCard ConventionCardTemplateDialog::GetSelectedCard() const
{
    // Read from the preview because the shown card need not have a row, as with a copy just made.
    return preview->GetConventionCard();
}

void ConventionCardTemplateDialog::ShowCard(const ConventionCard& card)
{
    // Must come first: IsContentReadable reports on the card the preview holds at that moment.
    preview->SetConventionCard(card);
    const TemplateButtons rules = TemplateButtonRules(card, current, preview->IsContentReadable());
    deleteButton->Enable(rules.del);
    copyButton->Enable(rules.copy);
    chooseButton->Enable(rules.choose);
    // Selecting a row can raise OnListSelected, which calls ShowCard again; the comparison ends
    // that round once the names agree. A name without a row leaves the selection as it is.
    if (list->GetSelectedName() != card.name)
        list->SelectByName(card.name);
}

void ConventionCardTemplateDialog::FillList()
{
    if (store)
        list->Update(store->GetLibrary());
}

void ConventionCardTemplateDialog::OnListSelected(wxListEvent&)
{
    const ConventionCard* card = list->GetSelectedCard();
    if (!card) {
        ShowCard(ConventionCard());
        return;
    }
    // Copied because a refill of the list may free the record the row points to.
    const ConventionCard shown = *card;
    ShowCard(shown);
    // The card is already in the preview without content, so OnConventionCardUpdated recognises it
    // by name when the content arrives and shows it again with the buttons worked out anew.
    if (shown.content.empty()) {
        if (ServerCommand* command = services.GetServerCommand())
            command->ConventionCardGet(shown.owner, shown.id, shown.version);
    }
}

void ConventionCardTemplateDialog::OnCopy(wxCommandEvent&)
{
    if (!store)
        return;
    const ConventionCard source = preview->GetConventionCard();
    std::shared_ptr<ConventionCard> copy = store->CreateCopy(source);
    // No copy means the library is full; the message names the limit.
    if (!copy) {
        MessageDialog::Show(CardText("DLG_TOO_MANY_CC", std::to_string(ConventionCardDefaults::kLibraryLimit)),
                            CardText("DLG_TOO_MANY_CC_TITLE"), this, wxOK, wxOK | wxYES);
        return;
    }
    ConventionCardSaveAsDialog dialog(*store, this, 10000, "Save As", wxDefaultPosition, DipSize(400, 300),
                                      wxCAPTION | wxTAB_TRAVERSAL);
    dialog.SetConventionCard(*copy);
    // On any other result the copy is dropped and the preview keeps the source card.
    if (dialog.ShowModal() != wxOK)
        return;
    *copy = dialog.GetConventionCard();
    ShowCard(*copy);
    if (ServerCommand* command = services.GetServerCommand()) {
        command->ConventionCardSet(*copy, false);
        // Requested after the set command, so that the user's list is asked for once the new card
        // has been sent.
        command->ConventionCardList(services.GetUserName());
    }
    // ShowCard may just have enabled these. They stay off until a later ShowCard, such as the one
    // in OnConventionCardsChanged that follows when the store knows the id of the copy.
    copyButton->Disable();
    chooseButton->Disable();
    deleteButton->Disable();
}

void ConventionCardTemplateDialog::OnDelete(wxCommandEvent&)
{
    // A copy, so its id and name stay usable after the store has removed the card.
    const ConventionCard card = preview->GetConventionCard();
    if (card.standard)
        return;
    const std::string name = card.name;
    if (MessageDialog::Show(CardText("DLG_CC_DEL_ARE_YOU_SURE", name), CardText("DLG_CC_DEL_TITLE", name), this,
                            wxYES_NO, wxYES) != wxYES)
        return;
    if (ServerCommand* command = services.GetServerCommand())
        command->ConventionCardDel(card.id);
    // The local library is updated at once, without waiting for the server's answer.
    if (store)
        store->RemoveCard(card);
    ShowCard(ConventionCard());
}

void ConventionCardTemplateDialog::OnChoose(wxCommandEvent&)
{
    // The rule is checked again here, so the dialog does not close with an unreadable or empty
    // card whatever the state of the button.
    if (TemplateButtonRules(preview->GetConventionCard(), current, preview->IsContentReadable()).choose)
        EndModal(wxOK);
}

void ConventionCardTemplateDialog::OnConventionCardUpdated(const ConventionCard& card)
{
    // Updates of other cards are ignored. Comparing names instead of ids also works for a shown
    // card whose id is still 0.
    if (preview->GetConventionCard().name == card.name)
        ShowCard(card);
}

void ConventionCardTemplateDialog::OnConventionCardsChanged(ConventionCardDefaults*)
{
    // Taken before the refill, because selecting a row again can change what the preview shows.
    ConventionCard shown = preview->GetConventionCard();
    // With a nameless card in the preview, the row selected in the list is kept instead.
    const std::string name = shown.name.empty() ? list->GetSelectedName() : shown.name;
    FillList();
    list->SelectByName(name);
    // A new copy can be on show before its id is known. If the store now has that name with id 12,
    // the shown card takes over 12 and keeps its other fields, and ShowCard sets the buttons by
    // the usual rules again.
    if (shown.id == 0 && store) {
        if (std::shared_ptr<ConventionCard> stored = store->GetCardByName(shown.name)) {
            shown.id = stored->id;
            ShowCard(shown);
        }
    }
}
