/*
 * Builds a modal form from the session's activity type and the user's level, and turns its
 * controls into one table record. Construction creates and labels the controls once. Showing the
 * dialog then fires OnInitDialog, which picks the rows for the current activity and sets the level
 * ranges. Radio button changes recompute those ranges through UpdateLevels, while two flags keep
 * values typed by the user apart from values set by code. OnOK copies the controls into the record
 * and ends the modal loop, after which the caller reads it with GetTable.
 */
#include "lobby/servetabledialog.h"

#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "lobby/lobbyrules.h"
#include "lobby/lobbyservices.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "controls/placement.h"
#include "controls/dialogescape.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gbsizer.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(ServeTableDialog, wxDialog);

// OK and Cancel have ids of their own instead of wxID_OK and wxID_CANCEL, so wxDialog's standard
// button handling does not apply to them. Without these two entries the buttons would not end the
// dialog.
wxBEGIN_EVENT_TABLE(ServeTableDialog, wxDialog)
    EVT_INIT_DIALOG(ServeTableDialog::OnInitDialog)
    EVT_RADIOBUTTON(ServeTableDialog::ID_MATCH_POINTS, ServeTableDialog::OnRadioButton)
    EVT_RADIOBUTTON(ServeTableDialog::ID_BUTLER, ServeTableDialog::OnRadioButton)
    EVT_RADIOBUTTON(ServeTableDialog::ID_COMPETITION, ServeTableDialog::OnRadioButton)
    EVT_RADIOBUTTON(ServeTableDialog::ID_RECREATIONAL, ServeTableDialog::OnRadioButton)
    EVT_SPINCTRL(ServeTableDialog::ID_LOWEST, ServeTableDialog::OnLevelChanged)
    EVT_SPINCTRL(ServeTableDialog::ID_HIGHEST, ServeTableDialog::OnLevelChanged)
    EVT_BUTTON(ServeTableDialog::ID_OK, ServeTableDialog::OnOK)
    EVT_BUTTON(ServeTableDialog::ID_CANCEL, ServeTableDialog::OnCancel)
wxEND_EVENT_TABLE()

namespace {

// Asks the session at each call, so a dialog created earlier still follows the activity that is
// current when it is shown.
int CurrentActivityType()
{
    return TheSession().activityType;
}

}  // namespace

ServeTableDialog::ServeTableDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                   const wxSize& size, long style)
{
    Init();
    Create(parent, id, title, pos, size, style);
}

// Nulls the control pointers before Create runs. The default constructor stops here, so a dialog
// made that way has no controls until Create is called, and UpdateTexts or UpdateLevels must not
// run before then.
void ServeTableDialog::Init()
{
    mainSizer = nullptr;
    scoringLabel = modeLabel = levelLabel = toLabel = optionsLabel = boardsLabel = nullptr;
    matchPoints = butler = competition = recreational = nullptr;
    lowest = highest = boards = nullptr;
    video = allowUndo = reserved = twoHalves = nullptr;
    okButton = cancelButton = nullptr;
    table.Reset();
}

// The font is set before the controls exist so that they inherit it. The size is fitted twice
// because UpdateTexts replaces the built-in captions with translated ones that may be longer or
// shorter. Centring comes last, when the final size is known. Returns false, with no controls
// made, when the window itself cannot be created.
bool ServeTableDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                              const wxSize& size, long style)
{
    SetFont(TheFonts().GetDefaultFont(400));
    if (!wxDialog::Create(parent, id, title, pos, size, style, "dialog"))
        return false;
    CreateControls();
    // Escape is Cancel (the close box stays the toolkit's).
    EscapePresses(*this, ID_CANCEL);
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    UpdateTexts();
    Layout();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    CentreOnOwnerBelowMenus(this);
    return true;
}

// The input controls are children of the static box and the two buttons are children of the
// dialog, matching the sizers that hold them. Creation order is also the tab order, so moving a
// block changes keyboard navigation.
void ServeTableDialog::CreateControls()
{
    mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxEmptyString);
    mainSizer->Add(box, 1, wxEXPAND | wxALL, 4);
    auto* grid = new wxGridBagSizer(2, 8);
    box->Add(grid, 1, wxEXPAND | wxALL, 5);
    wxWindow* parent = box->GetStaticBox();

    scoringLabel = new wxStaticText(parent, ID_LABEL, "Scoring:");
    grid->Add(scoringLabel, wxGBPosition(0, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    // wxRB_GROUP starts a new group, and the radio buttons created after it belong to it until the
    // next wxRB_GROUP. Scoring and mode are therefore two independent pairs, provided each pair is
    // created in one run.
    matchPoints = new wxRadioButton(parent, ID_MATCH_POINTS, "&MatchPoints", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    matchPoints->SetValue(true);
    grid->Add(matchPoints, wxGBPosition(0, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    butler = new wxRadioButton(parent, ID_BUTLER, "&Butler");
    grid->Add(butler, wxGBPosition(0, 2), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);

    modeLabel = new wxStaticText(parent, ID_LABEL, "Mode:");
    grid->Add(modeLabel, wxGBPosition(1, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    competition = new wxRadioButton(parent, ID_COMPETITION, "&Competition", wxDefaultPosition, wxDefaultSize,
                                    wxRB_GROUP);
    competition->SetValue(true);
    grid->Add(competition, wxGBPosition(1, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    recreational = new wxRadioButton(parent, ID_RECREATIONAL, "&Recreational");
    grid->Add(recreational, wxGBPosition(1, 2), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);

    levelLabel = new wxStaticText(parent, ID_LABEL, "Level:");
    grid->Add(levelLabel, wxGBPosition(3, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    auto* levelRow = new wxBoxSizer(wxHORIZONTAL);
    // The limits 1 to 12 and the starting values 1 and 9 hold just until the dialog is shown, when
    // UpdateLevels replaces them with ranges worked out for the user.
    lowest = new wxSpinCtrl(parent, ID_LOWEST, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                            12, 1);
    levelRow->Add(lowest, 0, wxALIGN_CENTER_VERTICAL);
    toLabel = new wxStaticText(parent, ID_LABEL, "to");
    levelRow->Add(toLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    grid->Add(levelRow, wxGBPosition(3, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    highest = new wxSpinCtrl(parent, ID_HIGHEST, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                             1, 12, 9);
    grid->Add(highest, wxGBPosition(3, 2), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);

    boardsLabel = new wxStaticText(parent, ID_LABEL, "Boards:");
    grid->Add(boardsLabel, wxGBPosition(4, 0), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    boards = new wxSpinCtrl(parent, ID_BOARDS, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 6,
                            30, 6);
    grid->Add(boards, wxGBPosition(4, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);

    optionsLabel = new wxStaticText(parent, ID_LABEL, "Options:");
    grid->Add(optionsLabel, wxGBPosition(5, 0), wxDefaultSpan, wxALIGN_TOP);
    auto* options = new wxBoxSizer(wxVERTICAL);
    video = new wxCheckBox(parent, ID_VIDEO, "Video");
    options->Add(video, 0, wxBOTTOM, 2);
    allowUndo = new wxCheckBox(parent, ID_UNDO, "&Allow undo");
    allowUndo->SetValue(true);
    options->Add(allowUndo, 0, wxBOTTOM, 2);
    reserved = new wxCheckBox(parent, ID_RESERVED, "Reserved &seating");
    options->Add(reserved, 0, wxBOTTOM, 2);
    grid->Add(options, wxGBPosition(5, 1), wxGBSpan(1, 2));
    twoHalves = new wxCheckBox(parent, ID_TWO_HALVES, "&Two Halves");
    grid->Add(twoHalves, wxGBPosition(5, 3), wxGBSpan(1, 2));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // A stretching spacer that pushes both buttons to the right edge.
    buttons->Add(5, 5, 1);
    okButton = new wxButton(this, ID_OK, "&OK");
    okButton->SetDefault();
    buttons->Add(okButton, 0, wxALL, 5);
    cancelButton = new wxButton(this, ID_CANCEL, "&Cancel");
    buttons->Add(cancelButton, 0, wxALL, 5);
    mainSizer->Add(buttons, 0, wxEXPAND | wxALL, 4);
}

void ServeTableDialog::UpdateTexts()
{
    SetTitle(Tr("FDIALOGSERVE_TITLE"));
    scoringLabel->SetLabel(Tr("FDIALOGSERVE_SCORINGMETHOD"));
    matchPoints->SetLabel(Tr("FDIALOGSERVE_MATCHPOINTS"));
    butler->SetLabel(Tr("FDIALOGSERVE_BUTLER"));
    modeLabel->SetLabel(Tr("FDIALOGSERVE_PLAYINGMODE"));
    competition->SetLabel(Tr("FDIALOGSERVE_COMPETITION"));
    recreational->SetLabel(Tr("FDIALOGSERVE_RECREATIONAL"));
    levelLabel->SetLabel(Tr("FDIALOGSERVE_LEVEL"));
    toLabel->SetLabel(Tr("FDIALOGSERVE_FROM_TO"));
    boardsLabel->SetLabel(Tr("FDIALOGSERVE_BOARDS"));
    optionsLabel->SetLabel(Tr("FDIALOGSERVE_OPTIONS"));
    allowUndo->SetLabel(Tr("FDIALOGSERVE_UNDO"));
    twoHalves->SetLabel(Tr("FDIALOGSERVE_TWO_HALVES"));
    reserved->SetLabel(Tr("FDIALOGSERVE_RESERVED_SEATING"));
    video->SetLabel(Tr("FDIALOGSERVE_VIDEO"));
    okButton->SetLabel(Tr("BUTTON_OK"));
    cancelButton->SetLabel(Tr("BUTTON_CANCEL"));
}

// Runs each time the dialog is about to be shown. Clearing levelsTouched first lets UpdateLevels
// put in fresh default levels even if the user changed them in an earlier showing. Skip passes the
// event on to the default handling, which loads validators.
void ServeTableDialog::OnInitDialog(wxInitDialogEvent& event)
{
    levelsTouched = false;
    ShowControls();
    UpdateLevels();
    event.Skip();
}

// Scoring and mode belong to a competition, boards and two halves to a teams activity; for another
// type both sets stay as they were. Hidden controls keep their values and OnOK still reads them,
// so a teams table carries whatever the scoring and mode buttons hold, by default 1 and 2.
void ServeTableDialog::ShowControls()
{
    const int type = CurrentActivityType();
    if (type == ACTIVITY_COMPETITION || type == ACTIVITY_TEAMS) {
        const bool competitionRows = type == ACTIVITY_COMPETITION;
        for (wxWindow* window : std::initializer_list<wxWindow*>{scoringLabel, matchPoints, butler, modeLabel,
                                                                 competition, recreational})
            window->Show(competitionRows);
        for (wxWindow* window : std::initializer_list<wxWindow*>{boardsLabel, boards, twoHalves})
            window->Show(!competitionRows);
    }
    video->Show(TheSession().videoFlag);
    Layout();
    GetSizer()->Fit(this);
}

// The scoring choice selects which of the user's level pairs and which session maximum apply: kind
// 1 for match points, 2 otherwise. Without services or a user the level counts as 0. The narrow
// form is requested just for a competition activity with the competition mode button set.
void ServeTableDialog::UpdateLevels()
{
    const int kind = matchPoints->GetValue() ? 1 : 2;
    LobbyServices* services = GetLobbyServices();
    const ClientUser* user = services ? services->GetUser() : nullptr;
    const int u = user ? user->GetLevelPair(kind).first : 0;
    const int c = TheSession().GetMaxLevel(kind);
    const bool narrow = CurrentActivityType() == ACTIVITY_COMPETITION && competition->GetValue();
    const lobby::LevelRanges r = lobby::ServeLevels(u, c, narrow);
    // Setting a range or value can itself raise a spin event. The flag makes OnLevelChanged ignore
    // those, or the first update would count as a user edit and block later defaults.
    settingLevels = true;
    lowest->SetRange(r.lowestMin, r.lowestMax);
    highest->SetRange(r.highestMin, r.highestMax);
    // Levels the user has chosen are not replaced by defaults, though SetRange can still pull them
    // inside the new limits.
    if (!levelsTouched) {
        lowest->SetValue(r.lowest);
        highest->SetValue(r.highest);
    }
    settingLevels = false;
}

void ServeTableDialog::OnRadioButton(wxCommandEvent& event)
{
    UpdateLevels();
    event.Skip();
}

// One change to either spin control protects both levels from being reset until the dialog is next
// initialised.
void ServeTableDialog::OnLevelChanged(wxSpinEvent& event)
{
    if (!settingLevels)
        levelsTouched = true;
    event.Skip();
}

// Starts from a reset record so that nothing from an earlier OK remains. With match points,
// competition mode and levels 3 to 7, the record gets scoring 1, mode 2, lowestLevel 3 and
// highestLevel 7.
void ServeTableDialog::OnOK(wxCommandEvent&)
{
    table.Reset();
    table.scoring = matchPoints->GetValue() ? 1 : (butler->GetValue() ? 2 : 0);
    table.mode = competition->GetValue() ? 2 : (recreational->GetValue() ? 1 : 0);
    table.tableValue = 1;
    table.lowestLevel = lowest->GetValue();
    table.highestLevel = highest->GetValue();
    table.boardsPerRound = boards->GetValue();
    table.undoAllowed = allowUndo->GetValue();
    table.twoHalves = twoHalves->GetValue();
    table.reserved = reserved->GetValue();
    table.state = video->GetValue() ? 1 : 0;
    table.label.clear();
    // The result is the style flag wxOK, not wxID_OK, so callers must compare ShowModal's result
    // with wxOK.
    EndModal(wxOK);
}

// Leaves the record untouched; its contents count as an answer just when the modal result was
// wxOK.
void ServeTableDialog::OnCancel(wxCommandEvent&)
{
    EndModal(wxCANCEL);
}
