/*
 * Lets the declarer pick a trick count in a modal window. Create builds the controls and fits
 * them; SetHistory then hands over the board, from which Initialize takes the allowed counts
 * through ClaimTricks and selects the highest. Clicks and selections made in code meet in
 * OnClaimTricksSelected, which keeps the count and rewrites the result text. The buttons only end
 * the modal loop, so the caller reads the count and the explanation afterwards.
 */
#include "table/claimdialog.h"

#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/dialogescape.h"
#include "controls/fittocontents.h"
#include "controls/labelctrl.h"
#include "controls/placement.h"
#include "model/history.h"
#include "protocol/servercommand.h"
#include "table/claimrules.h"

#include <wx/button.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(ClaimDialog, wxDialog);

// Leaves the control pointers null: Create must succeed before SetHistory, ApplyServerVersion or
// GetExplanation is called, as they use the controls unchecked.
ClaimDialog::ClaimDialog() = default;

ClaimDialog::ClaimDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool ClaimDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                         const wxSize& size, long style)
{
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    // Set before the controls are made, because children take their parent's font when they are
    // created.
    SetFont(TheFonts().GetDefaultFont(400));
    CreateControls();
    Bind(wxEVT_INIT_DIALOG, &ClaimDialog::OnInitDialog, this);
    Bind(wxEVT_RADIOBOX, &ClaimDialog::OnClaimTricksSelected, this, ID_TRICKS);
    Bind(wxEVT_BUTTON, &ClaimDialog::OnButton, this, ID_OK);
    Bind(wxEVT_BUTTON, &ClaimDialog::OnButton, this, ID_CANCEL);
    // Escape is Cancel: no claim (the close box stays the toolkit's).
    EscapePresses(*this, ID_CANCEL);
    okButton->SetDefault();
    ApplyServerVersion(CurrentServerVersion());

    SetTitle(controlsvc::Text("FDIALOGCLAIMING"));
    tricksBox->SetLabel(controlsvc::Text("FDIALOGVIEWPLAYEDGAME_TRICKS"));
    okButton->SetLabel(controlsvc::Text("BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text("BUTTON_CANCEL"));
    caption->SetLabel(controlsvc::Text("STR_EXPLANATION") + ":");
    // ApplyServerVersion has fitted the dialog already, but to the placeholder labels; the
    // translated ones may need another size.
    FitAndCentre();
    return true;
}

void ClaimDialog::FitAndCentre()
{
    // Centred on the main window at the size it shows with: a place worked
    // out at an earlier size leaves it off centre by half the difference.
    Layout();
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
}

void ClaimDialog::SetHistory(const CHistory* board)
{
    // Only the pointer is kept, so the board must outlive the dialog's use of it.
    history = board;
    // The result text takes its lines now, so that the dialog is fitted
    // and centred before it shows rather than as it maps.
    Initialize();
    FitAndCentre();
}

void ClaimDialog::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    // Item i stands for i tricks, 0 to 13, so a selection index is used as the count without
    // conversion.
    wxString counts[14];
    for (int i = 0; i < 14; ++i)
        counts[i] = wxString::Format("&%d", i);
    tricksBox = new wxRadioBox(this, ID_TRICKS, "Tricks", wxDefaultPosition, wxDefaultSize, 14, counts, 7,
                               wxRA_SPECIFY_COLS);
    tricksBox->SetSelection(0);
    sizer->Add(tricksBox, 0, wxEXPAND | wxALL, 5);

    resultLabel = new LabelCtrl(this, ID_RESULT, wxEmptyString, wxDefaultPosition, wxDefaultSize, LabelCtrl::WRAP);
    sizer->Add(resultLabel, 0, wxEXPAND | wxALL, 10);

    explanationColumn = new wxBoxSizer(wxVERTICAL);
    sizer->Add(explanationColumn, 0, wxEXPAND | wxALL, 5);
    caption = new wxStaticText(this, ID_CAPTION, "Explanation:");
    explanationColumn->Add(caption, 0, wxLEFT | wxRIGHT | wxTOP, 5);
    explanation = new wxTextCtrl(this, ID_EXPLANATION, wxEmptyString);
    explanationColumn->Add(explanation, 0, wxEXPAND | wxALL, 5);

    sizer->Add(5, 5, 0, wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(buttons, 0, wxEXPAND | wxALL, 5);
    buttons->AddStretchSpacer();
    okButton = new wxButton(this, ID_OK, "OK");
    buttons->Add(okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

void ClaimDialog::ApplyServerVersion(int version)
{
    const bool taken = version >= EXPLANATION_VERSION;
    caption->Show(taken);
    explanation->Show(taken);
    if (taken)
        explanation->SetFocus();
    if (GetSizer())
        FitAndCentre();
}

wxString ClaimDialog::GetExplanation() const
{
    // IsShown is the field's own flag, not its parent's, so the text can still be read once the
    // modal loop has ended and the dialog is hidden.
    return explanation->IsShown() ? explanation->GetValue() : wxString();
}

void ClaimDialog::OnInitDialog(wxInitDialogEvent& event)
{
    Initialize();
    // A result text that takes other lines than the one it was fitted for.
    if (GetSizer() && GetSizer()->GetMinSize() != GetClientSize())
        FitAndCentre();
    // Lets the toolkit's own handling of the event run as well.
    event.Skip();
}

void ClaimDialog::Initialize()
{
    Err::Guard("ClaimDialog::Initialize()", [&] {
        const ClaimTricks won = ClaimTricks::Of(history);
        // Stored before SelectTricks, whose handler needs declarerTricks for the text. With 7
        // tricks won and 2 lost, counts 7 to 11 are enabled, 11 is selected and the text speaks of
        // 4 more.
        declarerTricks = won.declarer;
        defenderTricks = won.defenders;
        for (int count = 0; count < 14; ++count)
            tricksBox->Enable(count, won.Allowed(count));
        SelectTricks(won.Most());
    });
}

void ClaimDialog::SelectTricks(int count)
{
    tricksBox->SetSelection(count);
    // SetSelection sends no event, so the handler is called directly with one made up here;
    // otherwise the kept count and the text would stay at the old choice.
    wxCommandEvent event(wxEVT_RADIOBOX, ID_TRICKS);
    event.SetInt(count);
    OnClaimTricksSelected(event);
}

void ClaimDialog::OnClaimTricksSelected(wxCommandEvent& event)
{
    Err::Guard("ClaimDialog::OnClaimTricksSelected", [&] {
        selected = event.GetInt();
        // Without a board there is no contract to describe: the count is kept and the label stays
        // as it was.
        if (history)
            resultLabel->SetLabel(Language::Wx(ClaimingText(TheLanguage(), *history, selected, declarerTricks)));
        Layout();
    });
}

void ClaimDialog::OnButton(wxCommandEvent& event)
{
    EndModal(event.GetId() == ID_OK ? wxOK : wxCANCEL);
}
