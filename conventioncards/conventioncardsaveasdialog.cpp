/*
 * Builds a small modal dialog around a private copy of a card and keeps that copy's name equal to
 * the cleaned text of the entry. SetConventionCard loads the card after construction and runs the
 * same check as typing does, so the Save button and the status line are right before the first key
 * press. The check asks the store, which is held by reference and must outlive the dialog. After
 * ShowModal returns wxOK, GetConventionCard gives the renamed card.
 */
#include "conventioncards/conventioncardsaveasdialog.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/cardtexts.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"
#include "model/conventioncarddefaults.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_CLASS(ConventionCardSaveAsDialog, wxDialog);

std::string SaveAsName(const wxString& typed)
{
    wxString name = typed;
    // Trimming comes before the cut, so outer blanks do not use up the limit: three spaces and 45
    // letters keep all 45 letters. The limit counts characters of the wxString, so the UTF-8
    // result can be longer than 45 bytes.
    name.Trim(true).Trim(false);
    if (name.length() > ConventionCardSaveAsDialog::NAME_LIMIT)
        name.Truncate(ConventionCardSaveAsDialog::NAME_LIMIT);
    return name.utf8_string();
}

ConventionCardSaveAsDialog::ConventionCardSaveAsDialog(const ConventionCardDefaults& storeIn, wxWindow* parent,
                                                       wxWindowID id, const wxString& caption, const wxPoint& pos,
                                                       const wxSize& size, long style)
    : store(storeIn)
{
    CreateCardDialog(this, parent, id, caption, pos, size, style);
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    // Writes into the controls, so it can only run after CreateControls.
    UpdateTexts();
    SetSize(DipSize(400, 220));
    // Comes after SetSize so that the final size is the one centred.
    CentreOnOwnerBelowMenus(this);
}

void ConventionCardSaveAsDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    explanation = new LabelCtrl(this, ID_STATIC, "Save as", wxDefaultPosition, wxDefaultSize, 0, "label");
    top->Add(explanation, 1, wxEXPAND | wxALL, 5);
    auto* nameBox = new wxBoxSizer(wxVERTICAL);
    top->Add(nameBox, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
    nameCaption = new wxStaticText(this, ID_STATIC, "Name:");
    nameBox->Add(nameCaption, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    nameText = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, "text");
    nameBox->Add(nameText, 0, wxEXPAND | wxALL, 5);
    statusLabel = new wxStaticText(this, ID_STATIC, "State");
    top->Add(statusLabel, 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND);
    // A stretching spacer that pushes both buttons to the right.
    buttons->Add(5, 5, 1);
    saveButton = new wxButton(this, ID_SAVE, "Save", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                              "button");
    saveButton->SetDefault();
    buttons->Add(saveButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel");
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    explanation->wrap = true;
    // Text events travel up from the entry to the dialog, so binding here is enough.
    Bind(wxEVT_TEXT, &ConventionCardSaveAsDialog::OnNameText, this);
    // The result is wxOK, not wxID_OK; callers must compare with the former.
    saveButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxOK); });
    nameText->SetMaxLength(NAME_LIMIT);
}

void ConventionCardSaveAsDialog::UpdateTexts()
{
    SetTitle(CardText("STR_CREATE_COPY"));
    cancelButton->SetLabel(CardText("BUTTON_CANCEL"));
    saveButton->SetLabel(CardText("BUTTON_SAVE"));
    nameCaption->SetLabel(CardText("FCC_SAVEAS_NAME"));
    explanation->SetLabel(CardText("FCC_SAVEAS_EXPLAIN", CardText("STR_CREATE_COPY").utf8_string()));
    statusLabel->SetLabel(wxEmptyString);
}

void ConventionCardSaveAsDialog::SetConventionCard(const ConventionCard& value)
{
    card = value;
    // The entry refuses a longer text as a whole: it gets what fits.
    nameText->ChangeValue(wxString::FromUTF8(card.name).Left(NAME_LIMIT));
    // ChangeValue sends no text event, so the handler is called by hand. It also writes the
    // trimmed and shortened name back into card.
    wxCommandEvent changed(wxEVT_TEXT, ID_NAME);
    OnNameText(changed);
}

void ConventionCardSaveAsDialog::OnNameText(wxCommandEvent&)
{
    // The name goes into card before the check, because the store is asked about the card as a
    // whole.
    card.name = SaveAsName(nameText->GetValue());
    // The store keeps no card without a name: a blank copy would be lost.
    const bool blank = card.name.empty();
    const bool available = !blank && store.IsNameAvailable(card);
    saveButton->Enable(available);
    // An available name clears the line; otherwise a blank name gets its own message, and what
    // remains is a name already in use.
    statusLabel->SetLabel(available ? wxString()
                          : blank   ? CardText("FCC_SAVEAS_EMPTY")
                                    : CardText("FCC_SAVEAS_NOTUNIQUE"));
}
