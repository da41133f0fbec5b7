/*
 * Builds a modal registration form in two layers: a panel that owns the inputs, and a dialog that
 * owns the buttons and decides when to close. The working order is construct, SetCarousel,
 * ShowModal, and then the dialog's getters, which read the answers back from the panel.
 * SetCarousel fills the panel and subscribes panel and dialog separately, so a change of the
 * carousel enables or disables radios in one and may end the other. Both subscriptions are dropped
 * in the dialog's destructor, while the child panel still exists.
 */
#include "tournaments/carouselsetupdialog.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/limitedtext.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CarouselSetupPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(CarouselSetupDialog, wxDialog);

// ---- the panel -----------------------------------------------------------------

CarouselSetupPanel::CarouselSetupPanel() = default;

CarouselSetupPanel::CarouselSetupPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    Create(parent, id, pos, size, style);
}

// Second half of two-step creation: the default constructor leaves the control pointers null, so
// the methods that touch controls may be called only after this has succeeded. On false no
// controls were made.
bool CarouselSetupPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    // The size asked for is where the panel starts, not a limit: the dialog
    // grows to show every choice and the partner field.
    SetMinSize(wxDefaultSize);
    if (GetSizer())
        GetSizer()->Fit(this);
    // The controls carry English placeholder labels until here. The Fit above measured those, so
    // the dialog fits itself again once the translated labels are in.
    SetTexts();
    return true;
}

void CarouselSetupPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    top->Add(group, 1, wxEXPAND | wxALL, 4);
    // Controls inside a wxStaticBoxSizer are made children of its box rather than of the panel, as
    // wxWidgets recommends, so that box and contents do not overlap as siblings.
    wxWindow* box = group->GetStaticBox();
    registrationText = new wxStaticText(box, wxID_STATIC, "Register for Tarvelo", wxDefaultPosition, wxDefaultSize,
                                        wxST_NO_AUTORESIZE);
    group->Add(registrationText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Four columns, with gaps of 2 between rows and 8 between columns: the scoring label and three
    // radios fill the first row, the partner label and field begin the second.
    auto* grid = new wxFlexGridSizer(4, 2, 8);
    group->Add(grid, 0, wxEXPAND | wxALL, 4);
    scoringLabel = new wxStaticText(box, wxID_STATIC, "Scoring:");
    grid->Add(scoringLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Match Points starts the radio group; No preference is shown first.
    matchPoints = new wxRadioButton(box, ID_MATCH_POINTS, "&Match Points", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    noPreference = new wxRadioButton(box, ID_NO_PREFERENCE, "&No preference");
    butler = new wxRadioButton(box, ID_BUTLER, "&Butler", wxDefaultPosition, DipSize(90, -1));
    // A radio button joins the group of the last one created with wxRB_GROUP, so matchPoints has
    // to be created first. Only the tab order and the order of adding to the grid put noPreference
    // ahead of it.
    noPreference->MoveBeforeInTabOrder(matchPoints);
    grid->Add(noPreference, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(matchPoints, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(butler, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    noPreference->SetValue(true);
    partnerLabel = new wxStaticText(box, wxID_STATIC, "Partner:");
    grid->Add(partnerLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    partnerField = new wxTextCtrl(box, ID_PARTNER, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    // The partner stored in the settings may be longer than one typed here.
    LimitedText::Limit(partnerField, MAX_PARTNER_LENGTH, utf8::SHOWN_NAME_LIMIT);
    grid->Add(partnerField, 0, wxEXPAND);

    // Enter anywhere in the panel presses OK: a hidden default button with
    // the OK button's id, whose click reaches the dialog.
    auto* enterRow = new wxBoxSizer(wxHORIZONTAL);
    top->Add(enterRow, 0, wxEXPAND | wxALL, 4);
    enterRow->AddStretchSpacer();
    // ID_ENTER and CarouselSetupDialog::ID_OK are both 10151. Button events travel up through the
    // parents, so a click here ends in the dialog's Submit; changing one id alone would cut that
    // link.
    enterButton = new wxButton(this, ID_ENTER, "&Enter");
    enterRow->Add(enterButton, 0);
    enterButton->Hide();
    enterButton->SetDefault();

    // Focus given to the panel itself is passed on to the partner field, with its text selected so
    // that typing replaces it. Without a partner the field is hidden and the default handling
    // applies.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        if (event.GetEventObject() == this && partnerField->IsShown()) {
            partnerField->SelectAll();
            partnerField->SetFocus();
        }
        event.Skip();
    });
}

void CarouselSetupPanel::SetTexts()
{
    registrationText->SetLabel(Tr("FCAROUSEL_REGISTRATION"));
    scoringLabel->SetLabel(Tr("FCAROUSEL_SCORINGMETHOD"));
    noPreference->SetLabel(Tr("FCAROUSEL_NO_PREFERENCE"));
    matchPoints->SetLabel(Tr("FCAROUSEL_MATCHPOINTS"));
    butler->SetLabel(Tr("FCAROUSEL_BUTLER"));
    partnerLabel->SetLabel(Tr("FCAROUSEL_PARTNER_LABEL"));
    Layout();
}

// Presets the inputs; needs the controls made by Create. A scoringMethod other than 1 or 2 selects
// no preference, so 0 passed in comes back from GetScoringMethod as -1.
void CarouselSetupPanel::Init(Carousel* observed, bool partner, int scoringMethod, const wxString& partnerName)
{
    carousel = observed;
    withPartner = partner;
    partnerLabel->Show(withPartner);
    partnerField->Show(withPartner);
    if (scoringMethod == 1)
        matchPoints->SetValue(true);
    else if (scoringMethod == 2)
        butler->SetValue(true);
    else
        noPreference->SetValue(true);
    if (withPartner) {
        LimitedText::Of(partnerField)->Fill(partnerName);
        partnerField->SetFocus();
    } else {
        // Emptied as well as hidden, so that no name from an earlier Init stays in the field.
        LimitedText::Of(partnerField)->Fill(wxEmptyString);
    }
    Layout();
}

// Changes which radios can be clicked, not which one is selected. No preference does not depend on
// the carousel, so one choice stays open when both others are unavailable.
void CarouselSetupPanel::OnCarouselChanged(const Carousel& observed)
{
    carousel = &observed;
    butler->Enable(observed.butlerAvailable);
    matchPoints->Enable(observed.matchPointsAvailable);
    noPreference->Enable();
}

int CarouselSetupPanel::GetScoringMethod() const
{
    if (butler->GetValue())
        return 2;
    if (matchPoints->GetValue())
        return 1;
    return -1;
}

wxString CarouselSetupPanel::GetPartnerName() const
{
    return LimitedText::ValueOf(partnerField);
}

void CarouselSetupPanel::FocusPartner()
{
    partnerField->SetFocus();
}

wxRadioButton* CarouselSetupPanel::GetRadio(int id) const
{
    return id == ID_BUTLER ? butler : id == ID_MATCH_POINTS ? matchPoints : id == ID_NO_PREFERENCE ? noPreference
                                                                                                   : nullptr;
}

// ---- the dialog ----------------------------------------------------------------

CarouselSetupDialog::CarouselSetupDialog() = default;

CarouselSetupDialog::CarouselSetupDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                         const wxSize& size, long style)
{
    SetFont(TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL));
    // Command events the dialog leaves unhandled stop here instead of going up to the parent
    // window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, title, pos, size, style, "dialog");
    CreateControls();
    SetTexts();
    // Placed at the size it opens with: fitted to its texts first.
    FitToContents(this);
    CentreOnOwnerBelowMenus(this);
}

CarouselSetupDialog::~CarouselSetupDialog()
{
    Detach();
}

void CarouselSetupDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    panel = new CarouselSetupPanel(this, CarouselSetupPanel::ID_PANEL, wxDefaultPosition, DipSize(200, 100));
    top->Add(panel, 1, wxEXPAND | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    top->Add(row, 0, wxEXPAND | wxALL, 4);
    row->AddStretchSpacer();
    okButton = new wxButton(this, ID_OK, "&OK");
    // The default button belongs to the top-level window, so this replaces the panel's hidden
    // Enter button, which made itself the default while the panel was being built.
    okButton->SetDefault();
    cancelButton = new wxButton(this, ID_CANCEL, "&Cancel");
    row->Add(okButton, 0, wxALL, 4);
    row->Add(cancelButton, 0, wxALL, 4);

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Submit(); }, ID_OK);
    // The dialog's button ids are its own; the modal result is the standard wxID_CANCEL or
    // wxID_OK.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, ID_CANCEL);
    // Escape looks for wxID_CANCEL by default, and this button has a different id.
    SetEscapeId(ID_CANCEL);
    panel->GetPartnerField()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER) {
            // Returning without Skip consumes the key, so the same press does not also click the
            // default button.
            Submit();
            return;
        }
        event.Skip();
    });
}

void CarouselSetupDialog::SetTexts()
{
    SetTitle(Tr("FCAROUSEL_TITLE"));
    okButton->SetLabel(Tr("BUTTON_OK"));
    cancelButton->SetLabel(Tr("BUTTON_CANCEL"));
}

// Must run before ShowModal. A refusal is remembered in the refused flag, which is not reset here,
// and leaves the panel unfilled and nothing subscribed.
void CarouselSetupDialog::SetCarousel(Carousel* observed, bool withPartner, int scoringMethod,
                                      const wxString& partner, bool)
{
    carousel = observed;
    if (!carousel || !carousel->IsAvailable() || carousel->GetRegistrationState() != 0) {
        refused = true;
        return;
    }
    carousel->ResetPlayState();
    panel->Init(carousel, withPartner, scoringMethod, partner);
    panelSubscription = carousel->Subscribe(panel);
    dialogSubscription = carousel->Subscribe(this);
    // Called by hand so that the radios match the present offer at once, without waiting for the
    // next change.
    panel->OnCarouselChanged(*carousel);
    // Init may have shown or hidden the partner row, which changes the size needed.
    FitToContents(this);
}

int CarouselSetupDialog::ShowModal()
{
    if (refused)
        return wxID_CANCEL;
    return wxDialog::ShowModal();
}

void CarouselSetupDialog::OnCarouselChanged(const Carousel& observed)
{
    // EndModal is valid only while the modal loop runs, and a change can already arrive between
    // SetCarousel and ShowModal.
    if ((observed.GetRegistrationState() != 0 || !observed.IsAvailable()) && IsModal())
        EndModal(wxID_CANCEL);
}

// Shared end point of the OK button, the panel's Enter button and the Enter key in the partner
// field, so the check for a missing partner holds for each of them.
void CarouselSetupDialog::Submit()
{
    if (panel->IsWithPartner() && panel->GetPartnerName().empty()) {
        panel->FocusPartner();
        return;
    }
    EndModal(wxID_OK);
}

int CarouselSetupDialog::GetScoringMethod() const
{
    return panel->GetScoringMethod();
}

wxString CarouselSetupDialog::GetPartnerName() const
{
    return panel->IsWithPartner() ? panel->GetPartnerName() : wxString();
}

void CarouselSetupDialog::Detach()
{
    panelSubscription.Reset();
    dialogSubscription.Reset();
}
