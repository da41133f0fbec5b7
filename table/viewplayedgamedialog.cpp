/*
 * Builds a small modal form for a game number and a scoring type, ending with wxID_OK or
 * wxID_CANCEL. Create makes the controls, puts in the translated texts, hides the type row outside
 * competitions and then sizes and places the window, in that order. A change in the number field
 * runs HasValidNumber to switch OK on or off, and OnOk repeats the check before it ends the
 * dialog. GetNumber and GetScoringType keep no copy of the result: they read the controls.
 */
#include "table/viewplayedgamedialog.h"
#include "controls/fittocontents.h"

#include "app/dip.h"
#include "controls/placement.h"

#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "model/activitytype.h"
#include "table/playedboardrows.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(ViewPlayedGameDialog, wxDialog);

// For two-step creation: until Create has run, the control pointers are null, so the methods that
// read or set the controls must wait for it.
ViewPlayedGameDialog::ViewPlayedGameDialog() = default;

ViewPlayedGameDialog::ViewPlayedGameDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool ViewPlayedGameDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                  const wxSize& size, long style)
{
    SetFont(TheFonts().GetDefaultFont(wxFONTWEIGHT_NORMAL));
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    UpdateTexts();

    wxAcceleratorEntry keys[1];
    keys[0].Set(wxACCEL_NORMAL, WXK_F11, ID_CANCEL);
    SetAcceleratorTable(wxAcceleratorTable(1, keys));

    // The activity is looked at once, here. Hidden buttons keep their values, so GetScoringType
    // still answers PAIRS unless SetScoringType(2) was called.
    if (TheSession().activityType != ACTIVITY_COMPETITION) {
        typeLabel->Hide();
        pairsButton->Hide();
        butlerButton->Hide();
    }
    // Measured after the row is hidden, because hidden controls take no room in a sizer. Centring
    // comes last, as it depends on the final size.
    FitToContents(this);
    // Without the type row the contents are narrower than the title. Then
    // centred on the main window, wholly on the screen.
    WidenForTitle(this);
    CentreOnOwnerBelowMenus(this);
    return true;
}

void ViewPlayedGameDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* group = new wxStaticBox(this, ID_GROUP, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "groupBox");
    auto* groupSizer = new wxStaticBoxSizer(group, wxHORIZONTAL);
    top->Add(groupSizer, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* grid = new wxFlexGridSizer(2, 2, 4, 0);
    groupSizer->Add(grid, 0, wxALIGN_CENTER_VERTICAL | wxALL, 0);
    typeLabel = new wxStaticText(group, wxID_STATIC, "Type:");
    grid->Add(typeLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* choices = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group, which the Butler button joins by being created next without
    // that style; choosing one clears the other.
    pairsButton = new wxRadioButton(group, ID_PAIRS, "&Pairs", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    pairsButton->SetValue(true);
    butlerButton = new wxRadioButton(group, ID_BUTLER, "&Butler");
    choices->Add(pairsButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    choices->Add(butlerButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(choices, 0, wxEXPAND | wxALL, 5);
    numberLabel = new wxStaticText(group, wxID_STATIC, "Number:");
    grid->Add(numberLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    numberField = new wxTextCtrl(group, ID_NUMBER, wxEmptyString, wxDefaultPosition, DipSize(100, -1), 0,
                                 wxDefaultValidator, "text");
    grid->Add(numberField, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 0);
    okButton = new wxButton(this, ID_OK, "&OK");
    okButton->SetDefault();
    cancelButton = new wxButton(this, ID_CANCEL, "Cancel");
    buttons->Add(okButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);
    buttons->Add(cancelButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& event) {
        numberField->SetFocus();
        event.Skip();
    });
    // The two ids form a range, 10051 to 10052, so one handler serves both buttons and takes the
    // user back to typing the number.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent& event) {
        event.Skip();
        numberField->SetFocus();
    }, ID_PAIRS, ID_BUTLER);
    Bind(wxEVT_BUTTON, &ViewPlayedGameDialog::OnOk, this, ID_OK);
    // OK only for a number that may be sent.
    numberField->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        okButton->Enable(HasValidNumber());
        event.Skip();
    });
    // The field starts empty and no text event has come yet, so OK has to be switched off by hand.
    okButton->Disable();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, ID_CANCEL);
    // F11 reaches the Cancel button as a click.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); }, ID_CANCEL);
    // The ids are the dialog's own, not wxID_OK and wxID_CANCEL, so wxWidgets has to be told which
    // button Escape stands for.
    SetAffirmativeId(ID_OK);
    SetEscapeId(ID_CANCEL);
}

void ViewPlayedGameDialog::UpdateTexts()
{
    SetTitle(Tr("FDIALOGVIEWPLAYEDGAME"));
    pairsButton->SetLabel(Tr("FDIALOGVIEWPLAYEDGAME_PAIRS"));
    butlerButton->SetLabel(Tr("FDIALOGVIEWPLAYEDGAME_BUTLER"));
    typeLabel->SetLabel(Tr("FDIALOGVIEWPLAYEDGAME_TYPE"));
    numberLabel->SetLabel(Tr("FDIALOGVIEWPLAYEDGAME_NUMBER"));
    okButton->SetLabel(Tr("BUTTON_OK"));
    cancelButton->SetLabel(Tr("BUTTON_CANCEL"));
    // The translated labels can differ in width from those given at creation.
    Layout();
    Fit();
}

void ViewPlayedGameDialog::SetScoringType(int type)
{
    if (type == BUTLER)
        butlerButton->SetValue(true);
    else
        pairsButton->SetValue(true);
}

int ViewPlayedGameDialog::GetScoringType() const
{
    return pairsButton->GetValue() ? PAIRS : BUTLER;
}

// Reads the leading digits and drops the rest: "12abc" gives 12, "3000000000" gives 2147483647. A
// value from here does not show that the field is valid; HasValidNumber does.
int ViewPlayedGameDialog::GetNumber() const
{
    // As atoi reads, without its undefined overflow: out of range saturates.
    const long long value = std::strtoll(numberField->GetValue().utf8_string().c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool ViewPlayedGameDialog::HasValidNumber() const
{
    int number = 0;
    return playedboards::ParseGameNumber(numberField->GetValue(), number);
}

void ViewPlayedGameDialog::OnOk(wxCommandEvent&)
{
    // A refused number keeps the dialog open with its text selected, so that the next key typed
    // replaces it.
    if (!HasValidNumber()) {
        numberField->SetFocus();
        numberField->SelectAll();
        return;
    }
    EndModal(wxID_OK);
}
