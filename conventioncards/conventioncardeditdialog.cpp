/*
 * Runs the modal editing of one convention card around an editor panel that does the text work.
 * The caller loads a working card and its stored counterpart through SetConventionCard; the panel
 * then calls back OnModified, OnUnmodified and OnNameChanged, which together decide whether OK can
 * be pressed. Pressing OK goes through the panel's CheckName to FinishOk, which checks the size
 * and drops a renamed card's old entry. OK ends the dialog with wxOK and Cancel with wxCANCEL, not
 * with the wxID values.
 */
#include "conventioncards/conventioncardeditdialog.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "conventioncards/cardtexts.h"
#include "controls/labelctrl.h"
#include "controls/messagedialog.h"
#include "controls/placement.h"
#include "model/conventioncarddefaults.h"
#include "model/utf8.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statline.h>

wxIMPLEMENT_CLASS(ConventionCardEditDialog, wxDialog);

namespace {

// An empty text gives an empty initial: the hint then lacks that letter but keeps its slashes.
wxString Initial(const char* key)
{
    const wxString name = CardText(key);
    return name.empty() ? wxString() : name.Left(1);
}

}  // namespace

wxString SuitHintText()
{
    // The four suit signs lie below U+10000, so each fits in one wchar_t even where that is 16
    // bits wide.
    return wxString::Format(L"%lc/%lc/%lc/%lc = %s + %s/%s/%s/%s", wchar_t(0x2660), wchar_t(0x2665),
                            wchar_t(0x2666), wchar_t(0x2663), "ALT", Initial("STR_SUIT_SPADES"),
                            Initial("STR_SUIT_HEARTS"), Initial("STR_SUIT_DIAMONDS"), Initial("STR_SUIT_CLUBS"));
}

ConventionCardEditDialog::ConventionCardEditDialog(ConventionCardDefaults* storeIn, wxWindow* parent,
                                                   wxWindowID id, const wxString& caption, const wxPoint& pos,
                                                   const wxSize& size, long style)
    : store(storeIn)
{
    CreateCardDialog(this, parent, id, caption, pos, size, style);
    CreateControls();
    // Replaces the size the caller passed, and comes before the centring, which depends on the
    // final size.
    SetSize(DipSize(720, 500));
    UpdateTexts();
    // Whole within the usable area, on the window it was opened from.
    CentreOnOwnerBelowMenus(this);
}

void ConventionCardEditDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    panel = new ConventionCardEditPanel();
    panel->Create(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxTAB_TRAVERSAL);
    panel->SetStore(store);
    top->Add(panel, 1, wxEXPAND);
    top->Add(new wxStaticLine(this, 5105, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL, "staticLine"), 0,
             wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND);
    hint = new LabelCtrl(this, ID_HINT, wxEmptyString, wxDefaultPosition, DipSize(20, 10), wxBORDER_NONE, "label");
    row->Add(hint, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 8);
    okButton = new wxButton(this, wxID_OK, "OK", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    row->Add(okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    cancelButton = new wxButton(this, wxID_CANCEL, "Cancel", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    row->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Connected only now because the callbacks use okButton, which has to exist by then.
    panel->SetInterface(this);
    // Neither handler skips its event, so wxDialog's own handling of these ids, which would end
    // with wxID_OK or wxID_CANCEL, does not run.
    okButton->Bind(wxEVT_BUTTON, &ConventionCardEditDialog::OnOkClick, this);
    cancelButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxCANCEL); });
    SetReturnCode(wxCANCEL);
    // The Escape key does nothing.
    SetEscapeId(wxID_NONE);
}

void ConventionCardEditDialog::UpdateTexts()
{
    hint->SetLabel(SuitHintText());
    okButton->SetLabel(wxString::FromUTF8(StripAmpersands(CardText("BUTTON_OK").utf8_string())));
    cancelButton->SetLabel(wxString::FromUTF8(StripAmpersands(CardText("BUTTON_CANCEL").utf8_string())));
}

void ConventionCardEditDialog::SetConventionCard(const ConventionCard& working, const ConventionCard& storedCard)
{
    stored = storedCard;
    panel->SetConventionCard(working);
    // A new copy of a standard card can be saved without an edit. This has to follow the load,
    // which resets the modified state.
    if (stored.standard)
        panel->SetModified();
    SetTitle(wxString::FromUTF8(utf8::ShownTitle(working.name)));
}

ConventionCard ConventionCardEditDialog::GetConventionCard() const
{
    return panel->GetConventionCard();
}

void ConventionCardEditDialog::OnModified()
{
    modified = true;
    okButton->Enable();
}

void ConventionCardEditDialog::OnUnmodified()
{
    modified = false;
    okButton->Disable();
}

void ConventionCardEditDialog::OnNameChanged(wxString name)
{
    // Trimmed at both ends as in CheckName, so a name of blanks alone counts as empty.
    name.Trim(true).Trim(false);
    if (name.empty()) {
        panel->ShowNameEmpty();
        okButton->Disable();
        return;
    }
    const int id = panel->GetLoadedCard().id;
    if (store && !store->IsNameAvailable(id, name.utf8_string())) {
        panel->ShowNameDouble();
        okButton->Disable();
        return;
    }
    panel->ClearNameError();
    okButton->Enable(modified);
}

void ConventionCardEditDialog::OnOkClick(wxCommandEvent&)
{
    // OnModified enables OK without looking at the name, so the name is checked again here;
    // FinishOk runs only if it passes.
    panel->CheckName([this] { FinishOk(); });
}

void ConventionCardEditDialog::FinishOk()
{
    // A negative room is the excess: 15400 bytes of content against 15360 give -40, the message
    // gets 40 and the dialog stays open. A legacy card is measured in characters against its own
    // limit.
    const int room = panel->GetRemainingBytes(kContentByteLimit);
    if (room < 0) {
        MessageDialog::Show(CardText("FCC_TOO_LONG", std::to_string(-room)), wxEmptyString, this, wxOK, wxOK);
        return;
    }
    // A renamed own card: its old name leaves the store (a standard card
    // stays; the edited card is its new copy).
    if (store && !stored.standard && GetConventionCard().name != stored.name)
        store->RemoveCard(stored);
    EndModal(wxOK);
}
