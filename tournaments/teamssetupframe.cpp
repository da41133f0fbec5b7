/*
 * Builds and runs the window in which a teams match is set up. SetTeams copies a record in and
 * UpdateControls spreads it over the controls. A submission goes the other way: a button handler
 * sets pendingSecondHalf, Submit has the names checked where a validator exists, and ReadControls
 * then writes the controls back into the same record before a copy goes to the submit callback.
 * The record, pendingSecondHalf and readOnly are the state these steps share. Fields without a
 * control, such as the id and the host, stay in the record untouched, so what is submitted still
 * identifies its match.
 */
#include "tournaments/teamssetupframe.h"
#include "controls/fittocontents.h"

#include "app/config.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/limitedtext.h"
#include "controls/placement.h"
#include "model/utf8.h"
#include "tournaments/namevalidator.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cctype>

namespace {

// The result modes of the choice's items, in their order.
constexpr int RESULT_MODES[] = {2, 1, 0};
// Text i belongs to RESULT_MODES[i], so both arrays must keep the same order and length. Item 0
// shows the key ending in 3 and stands for mode 2; item 2 shows the key ending in 1 and stands for
// mode 0.
const char* const RESULT_MODE_KEYS[] = {"FTEAMS_RESULT_MODE_3", "FTEAMS_RESULT_MODE_2", "FTEAMS_RESULT_MODE_1"};

// The first letter of a seat's translated name, upper-cased.
std::string SeatLetter(int seat)
{
    std::string name = TheLanguage().GetChairName(seat);
    // Without a translated name the English letter serves, so a row label keeps its seats. The
    // mask holds the index within 0 to 3.
    if (name.empty())
        return std::string(1, "NESW"[seat & 3]);
    // toupper is defined only for unsigned char values and EOF, and a plain char can be negative,
    // hence the inner cast.
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
}

// "Team 1 - NS Open:": the team, the seats of a pair and the room.
wxString RowLabel(int team, bool northSouth, bool open)
{
    // Seats count clockwise from North (0 North, 1 East, 2 South, 3 West), so partners are two
    // apart: 0 and 2, or 1 and 3. With the English letters this gives "NS" or "EW".
    const std::string seats = northSouth ? SeatLetter(0) + SeatLetter(2) : SeatLetter(1) + SeatLetter(3);
    const std::string room = TheLanguage().Get(open ? "STR_OPEN" : "STR_CLOSED");
    const std::string text = TheLanguage().Get("FTEAMS_TEAM_PAIR", std::to_string(team), seats + " " + room);
    return wxString::FromUTF8(text);
}

// Null when there is no application object or its top window is of another kind. Until the
// application has a top window set, wxWidgets returns the first top-level window there is, which
// may be the set-up frame itself; callers therefore also compare the result with this.
wxTopLevelWindow* MainWindow()
{
    return wxTheApp ? dynamic_cast<wxTopLevelWindow*>(wxTheApp->GetTopWindow()) : nullptr;
}

}  // namespace

wxIMPLEMENT_CLASS(TeamsSetupFrame, wxFrame);

wxBEGIN_EVENT_TABLE(TeamsSetupFrame, wxFrame)
    EVT_BUTTON(TeamsSetupFrame::ID_SECOND_HALF, TeamsSetupFrame::OnSecondHalf)
    EVT_BUTTON(wxID_OK, TeamsSetupFrame::OnOk)
    EVT_BUTTON(wxID_CANCEL, TeamsSetupFrame::OnCancel)
    EVT_CLOSE(TeamsSetupFrame::OnClose)
wxEND_EVENT_TABLE()

TeamsSetupFrame::TeamsSetupFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                                 const wxSize& size, long style)
{
    // The base class was default-constructed, so the native window comes into being only in this
    // call.
    Create(parent, id, title, pos, size, style);
}

// The order matters: the window must exist before its children, the controls before their texts
// and limits, and the texts before the size is fitted and the position chosen.
void TeamsSetupFrame::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                             const wxSize& size, long style)
{
    wxFrame::Create(parent, id, title, pos, size, style);
    CreateControls();
    if (wxTopLevelWindow* main = MainWindow(); main && main != this)
        SetIcons(main->GetIcons());
    SetName("Teams");
    for (wxTextCtrl* field : players)
        NameValidator::LimitName(field);
    boards->SetRange(4, 32);
    resultModeChoice->Clear();
    // Appending in array order is what ties an item's index to its entry in RESULT_MODES.
    for (const char* key : RESULT_MODE_KEYS)
        resultModeChoice->Append(controlsvc::Text(key));
    UpdateTexts();
    // Placed at the size it opens with: fitted to its texts and the
    // choice's items first.
    FitToContents(this);
    // OnClose saves the position that is looked up here; without a stored one the frame is centred
    // on its owner.
    if (!TheConfig().LoadWindowPosition(this))
        CentreOnOwnerBelowMenus(this);
}

// The literal labels are placeholders that UpdateTexts replaces before Create returns. The order
// in which the controls are created is also the order in which Tab visits them, so moving a line
// can change keyboard use.
void TeamsSetupFrame::CreateControls()
{
    wxPanel* panel = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    const int border = FromDIP(5);

    // Options: label and control in two columns.
    optionsGroup = new wxStaticBoxSizer(wxVERTICAL, panel, "Setting");
    // The controls in a group are children of its static box rather than of the panel, which is
    // the parent wxWidgets recommends for them.
    wxWindow* box = optionsGroup->GetStaticBox();
    wxFlexGridSizer* options = new wxFlexGridSizer(2, border, border * 2);
    boardsLabel = new wxStaticText(box, wxID_ANY, "Number of boards:");
    boards = new wxSpinCtrl(box, ID_BOARDS, "4", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 4, 32, 4);
    perHalfLabel = new wxStaticText(box, wxID_ANY, "per half");
    wxBoxSizer* boardsRow = new wxBoxSizer(wxHORIZONTAL);
    boardsRow->Add(boards, 0, wxALIGN_CENTER_VERTICAL);
    boardsRow->Add(perHalfLabel, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, border);
    spectatorsLabel = new wxStaticText(box, wxID_ANY, "Spectators:");
    spectators = new wxCheckBox(box, ID_SPECTATORS, "NotAllowedAtClosed");
    videoLabel = new wxStaticText(box, wxID_ANY, "Video:");
    video = new wxCheckBox(box, ID_VIDEO, "Enable Video");
    resultModeLabel = new wxStaticText(box, wxID_ANY, "Results visible:");
    resultModeChoice = new wxChoice(box, ID_RESULT_MODE);
    options->Add(boardsLabel, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(boardsRow, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(spectatorsLabel, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(spectators, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(videoLabel, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(video, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(resultModeLabel, 0, wxALIGN_CENTER_VERTICAL);
    options->Add(resultModeChoice, 0, wxALIGN_CENTER_VERTICAL);
    optionsGroup->Add(options, 0, wxALL, border);
    column->Add(optionsGroup, 0, wxEXPAND | wxALL, border);

    // The teams: a label and two fields a row, then the carry-over.
    const char* const rowDefaults[4] = {"Team 1 - Paar 1:", "Team 1 - Paar 2:", "Team 2 - Paar 1:",
                                        "Team 2 - Paar 2:"};
    // Field indexes (id - 10001) of each row: home NS, home EW, away EW, away NS.
    const int rowFields[4][2] = {{0, 1}, {2, 3}, {6, 7}, {4, 5}};
    for (int team = 0; team < 2; ++team) {
        // A reference to the member pointer, so the assignment below sets homeGroup or awayGroup
        // itself.
        wxStaticBoxSizer*& group = team == 0 ? homeGroup : awayGroup;
        group = new wxStaticBoxSizer(wxVERTICAL, panel, team == 0 ? "Team 1" : "Team 2");
        wxWindow* teamBox = group->GetStaticBox();
        wxFlexGridSizer* grid = new wxFlexGridSizer(3, border, border);
        // Team 0 takes rows 0 and 1, team 1 takes rows 2 and 3; rowFields then picks the two
        // fields. Row 2, for example, holds fields 6 and 7, the away side's East and West.
        for (int row = team * 2; row < team * 2 + 2; ++row) {
            rowLabels[row] = new wxStaticText(teamBox, wxID_ANY, rowDefaults[row]);
            grid->Add(rowLabels[row], 0, wxALIGN_CENTER_VERTICAL);
            for (int field : rowFields[row]) {
                // The id follows from the field index, not from the place in the window: field 6
                // gets 10001 + 6 = 10007, whichever row shows it.
                players[field] = new wxTextCtrl(teamBox, ID_HOME_NORTH + field, wxEmptyString);
                grid->Add(players[field], 1, wxEXPAND);
            }
        }
        carryOverLabels[team] = new wxStaticText(teamBox, wxID_ANY, "Carry over:");
        carryOver[team] = new wxSpinCtrl(teamBox, team == 0 ? ID_HOME_CARRY_OVER : ID_AWAY_CARRY_OVER, "0",
                                         wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 999, 0);
        grid->Add(carryOverLabels[team], 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(carryOver[team], 0);
        // Only the two field columns share extra width; the label column keeps its own.
        grid->AddGrowableCol(1);
        grid->AddGrowableCol(2);
        group->Add(grid, 1, wxEXPAND | wxALL, border);
        column->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);
    }

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    secondHalfButton = new wxButton(panel, ID_SECOND_HALF, "Second Half");
    okButton = new wxButton(panel, wxID_OK, "OK");
    cancelButton = new wxButton(panel, wxID_CANCEL, "Cancel");
    buttons->Add(secondHalfButton, 0, wxRIGHT, border);
    buttons->AddStretchSpacer();
    buttons->Add(okButton, 0, wxRIGHT, border);
    buttons->Add(cancelButton, 0);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border);

    panel->SetSizer(column);
    wxBoxSizer* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);
}

// Translates the seat order North, East, South, West into the fields' order North, South, East,
// West. Away East is seat 1: 4 + offset 2 = field 6, id 10007. UpdateControls and ReadControls
// both go through here, so a name returns to the seat it came from.
wxTextCtrl* TeamsSetupFrame::PlayerField(bool home, int seat) const
{
    // Ids run North, South, East, West per side.
    static const int offset[4] = {0, 2, 1, 3};
    return players[(home ? 0 : 4) + offset[seat & 3]];
}

// Runs in Create with the default record and again whenever a record is shown, because the title
// and two buttons depend on it. It ends with a layout, since new texts take other widths.
void TeamsSetupFrame::UpdateTexts()
{
    const wxString title = controlsvc::Text("FTEAMS_TITLE");
    if (teams.host.empty())
        SetTitle(title);
    else
        SetTitle(wxString::Format("%s - %s %s", title, controlsvc::Text("FTEAMS_HOSTED_BY"),
                                  wxString::FromUTF8(utf8::ShownName(teams.host))));
    // Id 0 marks a new match, which is confirmed or cancelled; a match with an id is updated, and
    // its window merely closed.
    okButton->SetLabel(controlsvc::Text(teams.id != 0 ? "BUTTON_UPDATE" : "BUTTON_OK"));
    cancelButton->SetLabel(controlsvc::Text(teams.id != 0 ? "BUTTON_CLOSE" : "BUTTON_CANCEL"));
    secondHalfButton->SetLabel(controlsvc::Text("BUTTON_2ND_HALF"));
    optionsGroup->GetStaticBox()->SetLabel(controlsvc::Text("FTEAMS_OPTIONS"));
    homeGroup->GetStaticBox()->SetLabel(controlsvc::Text("FTEAMS_HOME"));
    awayGroup->GetStaticBox()->SetLabel(controlsvc::Text("FTEAMS_AWAY"));
    boardsLabel->SetLabel(controlsvc::Text("FTEAMS_NO_BOARDS"));
    perHalfLabel->SetLabel(controlsvc::Text("FTEAMS_PER_HALF"));
    spectatorsLabel->SetLabel(controlsvc::Text("FTEAMS_SPECTATORS"));
    spectators->SetLabel(controlsvc::Text("FTEAMS_SPEC_ALLOWED"));
    videoLabel->SetLabel(controlsvc::Text("FTEAMS_VIDEO"));
    video->SetLabel(controlsvc::Text("FTEAMS_VIDEO_MODE"));
    resultModeLabel->SetLabel(controlsvc::Text("FTEAMS_RESULT_MODE"));
    for (wxStaticText* label : carryOverLabels)
        label->SetLabel(controlsvc::Text("FTEAMS_CARRYOVER"));
    // A team's two pairs sit in different rooms and in opposite directions, so each room has one
    // pair of each team: Team 1 North-South meets Team 2 East-West in the open room. The order
    // must match rowFields in CreateControls.
    rowLabels[0]->SetLabel(RowLabel(1, true, true));
    rowLabels[1]->SetLabel(RowLabel(1, false, false));
    rowLabels[2]->SetLabel(RowLabel(2, false, true));
    rowLabels[3]->SetLabel(RowLabel(2, true, false));
    // Without video in the session the box is hidden but still filled and read, so the record's
    // setting survives a submission.
    const bool videoAvailable = TheSession().videoFlag;
    videoLabel->Show(videoAvailable);
    video->Show(videoAvailable);
    Layout();
}

// Read-only mode disables the inputs and hides the buttons that submit; Cancel remains, so the
// window can still be closed.
void TeamsSetupFrame::SetEditable(bool editable)
{
    readOnly = !editable;
    boards->Enable(editable);
    spectators->Enable(editable);
    video->Enable(editable);
    resultModeChoice->Enable(editable);
    for (wxTextCtrl* field : players)
        field->Enable(editable);
    for (wxSpinCtrl* spin : carryOver)
        spin->Enable(editable);
    okButton->Show(editable);
    // UpdateControls applies the same condition, so SetEditable and SetTeams may be called in
    // either order.
    secondHalfButton->Show(teams.secondHalf && editable);
    Layout();
}

void TeamsSetupFrame::SetTeams(const Teams& record)
{
    teams = record;
    UpdateControls();
}

void TeamsSetupFrame::UpdateControls()
{
    boards->SetValue(teams.boardsPerHalf);
    // The box is the opposite of the field: ticked means spectatorsAtClosedTable is false.
    // ReadControls negates it again, so the two lines must change together.
    spectators->SetValue(!teams.spectatorsAtClosedTable);
    video->SetValue(teams.videoMode != 0);
    // Looks up the item for the mode rather than using the mode as an index: mode 2 selects item
    // 0, mode 0 selects item 2.
    for (int i = 0; i < 3; ++i) {
        if (RESULT_MODES[i] == teams.resultMode) {
            resultModeChoice->SetSelection(i);
            break;
        }
    }
    for (int seat = 0; seat < 4; ++seat) {
        LimitedText::Of(PlayerField(true, seat))->Fill(wxString::FromUTF8(teams.home.players[seat]));
        LimitedText::Of(PlayerField(false, seat))->Fill(wxString::FromUTF8(teams.away.players[seat]));
    }
    carryOver[0]->SetValue(teams.home.carryOver);
    carryOver[1]->SetValue(teams.away.carryOver);
    // In a record that comes in, secondHalf decides whether the Second Half button is offered; in
    // one that goes out, it tells whether that button was the one pressed. Both button handlers
    // overwrite this starting value before they submit.
    pendingSecondHalf = teams.secondHalf;
    secondHalfButton->Show(teams.secondHalf && !readOnly);
    UpdateTexts();
    // Fitted last, once the texts and the visible buttons are settled.
    FitToContents(this);
}

// Changes the stored record in place. It must run only when the values are about to be sent, since
// it replaces what the last SetTeams brought.
void TeamsSetupFrame::ReadControls()
{
    for (int seat = 0; seat < 4; ++seat) {
        teams.home.players[seat] = LimitedText::ValueOf(PlayerField(true, seat)).utf8_string();
        teams.away.players[seat] = LimitedText::ValueOf(PlayerField(false, seat)).utf8_string();
    }
    teams.home.carryOver = carryOver[0]->GetValue();
    teams.away.carryOver = carryOver[1]->GetValue();
    teams.boardsPerHalf = boards->GetValue();
    teams.spectatorsAtClosedTable = !spectators->GetValue();
    const int selection = resultModeChoice->GetSelection();
    // GetSelection gives -1 when nothing is chosen, which is sent as mode 0; item 0 gives mode 2.
    teams.resultMode = selection >= 0 && selection < 3 ? RESULT_MODES[selection] : 0;
    teams.secondHalf = pendingSecondHalf;
    teams.videoMode = video->GetValue() ? 1 : 0;
}

TeamsSetupFrame::~TeamsSetupFrame() = default;

void TeamsSetupFrame::CheckNames(NameQuery query, Clock& clock)
{
    // names then stays empty, and Submit sends without a check.
    if (!query)
        return;  // no server to ask
    names = std::make_unique<NameValidator>(this, std::move(query), clock);
    names->allRequired = false;
    for (wxTextCtrl* field : players)
        names->Watch(field);
}

void TeamsSetupFrame::Submit()
{
    if (!submit)
        return;
    // The controls are read when the record is sent, not when the button is pressed, because the
    // check may have to wait for the server's answers. The callback gets a copy, so a SetTeams
    // made during the call cannot change the record it is reading.
    auto send = [this]() {
        ReadControls();
        const Teams copy = teams;
        submit(copy);
    };
    if (names && !readOnly)
        names->validateAndThen(send);
    else
        send();
}

void TeamsSetupFrame::OnSecondHalf(wxCommandEvent&)
{
    pendingSecondHalf = true;
    Submit();
}

// Clears the flag, so an ordinary update does not ask for the second half even while that button
// is offered.
void TeamsSetupFrame::OnOk(wxCommandEvent&)
{
    pendingSecondHalf = false;
    Submit();
}

void TeamsSetupFrame::OnCancel(wxCommandEvent&)
{
    // Asks for a close that can be refused, so OnClose hides the frame instead of destroying it.
    Close(false);
}

// The position is saved first, so both ways of closing keep it. A forced close destroys the frame.
void TeamsSetupFrame::OnClose(wxCloseEvent& event)
{
    TheConfig().SaveWindowPosition(this);
    if (!event.CanVeto()) {
        Destroy();
        return;
    }
    wxTopLevelWindow* main = MainWindow();
    // While another main window is minimised the frame is left as it is; the close is refused all
    // the same.
    if (!(main && main != this && main->IsIconized()))
        Hide();
    // Tells the caller of Close that the frame still exists; its controls and record are kept for
    // the next time it is shown.
    event.Veto();
}
