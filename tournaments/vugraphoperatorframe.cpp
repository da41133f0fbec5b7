/*
 * Runs the operator's console of a vugraph match: starting and cancelling boards, entering a
 * room's result, sending player names, setting the timer and ending the match. Buttons other than
 * Select meet in OnButton, which calls one method for each; those that talk to the server get
 * their ServerCommand from services_ and send nothing while it is missing. LoadResult copies a
 * stored result into the entry controls and records its board and history ids, which Erase needs
 * later. The list of results depends on the chosen contract, so the contract has to be set before
 * RebuildResultChoice runs.
 */
#include "tournaments/vugraphoperatorframe.h"
#include "controls/fittocontents.h"

#include "app/showntext.h"
#include "controls/limitedtext.h"
#include "controls/placement.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/collpane.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>

#include "app/core.h"
#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "protocol/servercommand.h"

namespace {

// Lowest role level for which Show reveals the Restart button.
constexpr int RESTART_ROLE_LEVEL = 50;
// Ordered north, east, south, west, because the index is also the chair's value: names_ is filled
// by this index and read as names_[Chair::NORTH] and so on. Another order would put names at the
// wrong seats.
const int NAME_IDS[4] = {VugraphOperatorFrame::ID_NAME_NORTH, VugraphOperatorFrame::ID_NAME_EAST,
                         VugraphOperatorFrame::ID_NAME_SOUTH, VugraphOperatorFrame::ID_NAME_WEST};

wxArrayString ToArray(const std::vector<std::string>& texts)
{
    wxArrayString out;
    for (const std::string& text : texts)
        out.Add(wxString::FromUTF8(text));
    return out;
}

// Takes the same control twice, as a window for the events and as a text entry for the selection,
// since wxTextEntry is not a window. The selection waits for CallAfter: the control's own focus
// handling runs after this handler and could otherwise undo it.
void SelectAllOnFocus(wxWindow* window, wxTextEntry* entry)
{
    window->Bind(wxEVT_SET_FOCUS, [window, entry](wxFocusEvent& event) {
        event.Skip();
        window->CallAfter([entry] { entry->SelectAll(); });
    });
}

}  // namespace

wxIMPLEMENT_CLASS(VugraphOperatorFrame, wxFrame);

wxBEGIN_EVENT_TABLE(VugraphOperatorFrame, wxFrame)
    EVT_MOVE(VugraphOperatorFrame::OnSatelliteMove)
    EVT_CLOSE(VugraphOperatorFrame::OnSatelliteClose)
    EVT_BUTTON(VugraphOperatorFrame::ID_START, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_CANCEL, VugraphOperatorFrame::OnButton)
    EVT_SPINCTRL(VugraphOperatorFrame::ID_ROOM_BOARD, VugraphOperatorFrame::OnRoomBoard)
    EVT_CHECKBOX(VugraphOperatorFrame::ID_CLOSED_TABLE, VugraphOperatorFrame::OnLoadResult)
    EVT_BUTTON(VugraphOperatorFrame::ID_SELECT, VugraphOperatorFrame::OnPassOn)
    EVT_CHOICE(VugraphOperatorFrame::ID_CONTRACT, VugraphOperatorFrame::OnContractChoice)
    EVT_BUTTON(VugraphOperatorFrame::ID_CALCULATE, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_ERASE, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_UPDATE, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_SEND_NAMES, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_SET_TIME, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_CLEAR_TIMER, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_RESTART, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_FINISH, VugraphOperatorFrame::OnButton)
    EVT_BUTTON(VugraphOperatorFrame::ID_MANAGER, VugraphOperatorFrame::OnButton)
wxEND_EVENT_TABLE()

VugraphOperatorFrame::VugraphOperatorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                           const wxPoint& pos, const wxSize& size, long style)
{
    // The frame is made here in two steps, and the controls must follow at once: all later calls
    // in this constructor use the pointers that CreateControls sets.
    Create(parent, id, title, pos, size, style, "VugraphOperatorFrame");
    CreateControls();
    erase_->Disable();
    closedTable_->SetValue(false);
    // A first state for the button; Show decides again by role level each time the window is
    // opened.
    restart_->Show(core && core->debug);
    EnableResultChoices();
    GetSizer()->SetSizeHints(this);
    UpdateGUI();
    TakeParentIcons();
    SetName("VugraphOperatorFrame");
    const bool restored = RestoreGeometry();
    SetTeamNames(wxString(), wxString());
    teamText_.clear();
    SetTitle("Vugraph ");
    Layout();
    Fit();
    // No place stored: on the main window below its menus, again as it is
    // first shown.
    if (!restored)
        CentreOnOwnerBelowMenus(this);
    boardNumber_->SetFocus();

}

// Defined in this file, where VugraphOperatorServices is a complete type, as the unique_ptr in
// services_ needs for deleting it.
VugraphOperatorFrame::~VugraphOperatorFrame() = default;

void VugraphOperatorFrame::OnButton(wxCommandEvent& event)
{
    switch (event.GetId()) {
    case ID_START: Start(); break;
    case ID_CANCEL: CancelBoard(); break;
    case ID_CALCULATE: Calculate(); break;
    case ID_UPDATE: SendResult(); break;
    case ID_ERASE: Erase(); break;
    case ID_SEND_NAMES: SendNames(); break;
    case ID_SET_TIME: OnBtnSettimeClick(); break;
    case ID_CLEAR_TIMER: ClearTimer(); break;
    case ID_FINISH: Finish(); break;
    case ID_RESTART: Restart(); break;
    case ID_MANAGER:
        if (services_)
            services_->OpenManagerPage();
        break;
    default: event.Skip(); break;
    }
}

// Skips the event and loads nothing, so a handler further up may still take the click.
void VugraphOperatorFrame::OnPassOn(wxCommandEvent& event)
{
    event.Skip();
}

void VugraphOperatorFrame::OnLoadResult(wxCommandEvent&)
{
    LoadResult();
}

void VugraphOperatorFrame::OnRoomBoard(wxSpinEvent&)
{
    LoadResult();
}

void VugraphOperatorFrame::OnContractChoice(wxCommandEvent& event)
{
    OnContractChanged();
    event.Skip();
}

// Takes ownership and destroys the services set before. Passing null is allowed: the methods here
// test services_ before they use it, so the console then stays usable but sends and loads nothing.
void VugraphOperatorFrame::SetServices(std::unique_ptr<VugraphOperatorServices> services)
{
    services_ = std::move(services);
}

// Builds the window from top to bottom. Controls inside a box are children of that static box, not
// of the panel, and the details are children of the pane, so that they hide with it.
// RebuildResultChoice comes near the end because it reads contract_ and fills result_, which must
// both exist by then.
void VugraphOperatorFrame::CreateControls()
{
    auto* panel = new wxPanel(this, ID_PANEL);
    auto* top = new wxBoxSizer(wxVERTICAL);

    // Board.
    auto* boardBox = new wxStaticBoxSizer(wxHORIZONTAL, panel, "Board");
    boardBox->Add(new wxStaticText(boardBox->GetStaticBox(), wxID_ANY, "Board nr:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Starts at 1 because board 0 has a meaning of its own: CancelBoard sends it to end the
    // running board.
    boardNumber_ = new wxSpinCtrl(boardBox->GetStaticBox(), ID_BOARD_NUMBER, "1", wxDefaultPosition, wxDefaultSize,
                                  wxSP_ARROW_KEYS, 1, 2147483647, 1);
    boardBox->Add(boardNumber_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* start = new wxButton(boardBox->GetStaticBox(), ID_START, "&Start");
    auto* cancel = new wxButton(boardBox->GetStaticBox(), ID_CANCEL, "&Cancel");
    boardBox->Add(start, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    boardBox->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    top->Add(boardBox, 0, wxEXPAND | wxALL, 5);

    // Room result.
    auto* roomBox = new wxStaticBoxSizer(wxVERTICAL, panel, "Room result");
    wxWindow* room = roomBox->GetStaticBox();
    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    row1->Add(new wxStaticText(room, wxID_ANY, "Board nr:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    roomBoard_ = new wxSpinCtrl(room, ID_ROOM_BOARD, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1,
                                2147483647, 1);
    row1->Add(roomBoard_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    closedTable_ = new wxCheckBox(room, ID_CLOSED_TABLE, "Closed &table");
    row1->Add(closedTable_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Its click passes on: the room's result is loaded as soon as the board
    // or the room changes.
    row1->Add(new wxButton(room, ID_SELECT, "Select"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    roomBox->Add(row1);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    row2->Add(new wxStaticText(room, wxID_ANY, "Contract:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    contract_ = new wxChoice(room, ID_CONTRACT, wxDefaultPosition, wxDefaultSize, ToArray(resultentry::ContractTexts()));
    // The order must match the chair values, since LoadResult selects the declarer by
    // Chair::GetValue().
    declarer_ = new wxChoice(room, ID_DECLARER, wxDefaultPosition, wxDefaultSize, ToArray({"N", "E", "S", "W"}));
    // Entries 0, 1 and 2 stand for the penalties 1, 2 and 3 of a contract; LoadResult converts
    // between them.
    doubling_ = new wxChoice(room, ID_DOUBLING, wxDefaultPosition, wxDefaultSize, ToArray({"-", "X", "XX"}));
    // Left empty here; RebuildResultChoice fills it to suit the contract.
    result_ = new wxChoice(room, ID_RESULT);
    for (wxWindow* w : {static_cast<wxWindow*>(contract_), static_cast<wxWindow*>(declarer_),
                        static_cast<wxWindow*>(doubling_), static_cast<wxWindow*>(result_)})
        row2->Add(w, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    roomBox->Add(row2);

    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    row3->Add(new wxStaticText(room, wxID_ANY, "Score (N/S):"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    score_ = new wxTextCtrl(room, ID_SCORE, wxEmptyString, wxDefaultPosition, DipSize(100, -1));
    row3->Add(score_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* calculate = new wxButton(room, ID_CALCULATE, "&Calculate");
    row3->Add(calculate, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    row3->Add(new wxStaticText(room, wxID_ANY, "Lead:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    lead_ = new wxChoice(room, ID_LEAD, wxDefaultPosition, wxDefaultSize, ToArray(resultentry::LeadTexts()));
    row3->Add(lead_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    roomBox->Add(row3);

    auto* row4 = new wxBoxSizer(wxHORIZONTAL);
    erase_ = new wxButton(room, ID_ERASE, "&Erase");
    auto* update = new wxButton(room, ID_UPDATE, "&Update");
    row4->AddStretchSpacer();
    row4->Add(erase_, 0, wxALL, 2);
    row4->Add(update, 0, wxALL, 2);
    roomBox->Add(row4, 0, wxEXPAND);
    top->Add(roomBox, 0, wxEXPAND | wxALL, 5);

    // Details: player names and match control.
    details_ = new wxCollapsiblePane(panel, ID_DETAILS, "&Details", wxDefaultPosition, wxDefaultSize,
                                     wxCP_DEFAULT_STYLE);
    wxWindow* pane = details_->GetPane();
    auto* paneSizer = new wxBoxSizer(wxVERTICAL);
    auto* namesBox = new wxStaticBoxSizer(wxVERTICAL, pane, "Player names");
    wxWindow* nb = namesBox->GetStaticBox();
    for (int chair = 0; chair < 4; ++chair) {
        names_[chair] = new wxComboBox(nb, NAME_IDS[chair], wxEmptyString, wxDefaultPosition, DipSize(110, -1), 0,
                                       nullptr, wxCB_DROPDOWN);
        // Filters typing before the box sees it; what OnNameChar does not skip never reaches the
        // text.
        names_[chair]->Bind(wxEVT_CHAR, &VugraphOperatorFrame::OnNameChar, this);
        SelectAllOnFocus(names_[chair], names_[chair]);
        // A name from the server shows cut to a name's length and is kept
        // whole until the operator edits the box.
        LimitedText::Limit(names_[chair], 0, utf8::SHOWN_NAME_LIMIT);
    }
    // Nine cells filled row by row: spacers in the corners, the four names on the sides like seats
    // at a table, and the button in the middle. Leaving out a spacer would shift all names after
    // it.
    auto* compass = new wxFlexGridSizer(3, 3, 2, 2);
    compass->AddSpacer(1);
    compass->Add(names_[Chair::NORTH]);
    compass->AddSpacer(1);
    compass->Add(names_[Chair::WEST]);
    auto* sendNames = new wxButton(nb, ID_SEND_NAMES, "Update");
    compass->Add(sendNames, 0, wxALIGN_CENTER);
    compass->Add(names_[Chair::EAST]);
    compass->AddSpacer(1);
    compass->Add(names_[Chair::SOUTH]);
    compass->AddSpacer(1);
    namesBox->Add(compass, 0, wxALL, 2);
    paneSizer->Add(namesBox, 0, wxEXPAND | wxALL, 2);

    auto* matchBox = new wxStaticBoxSizer(wxHORIZONTAL, pane, "Match control");
    wxWindow* mb = matchBox->GetStaticBox();
    matchBox->Add(new wxStaticText(mb, wxID_ANY, "Start time:"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    startTime_ = new wxTextCtrl(mb, ID_START_TIME, "00:00", wxDefaultPosition, DipSize(50, -1));
    // GTK entries carry wide inner padding: keep "00:00" readable.
    startTime_->SetMinSize(wxSize(std::max(50, startTime_->GetTextExtent("00:00").GetWidth() + 24), -1));
    // Five characters are just enough for a time such as "19:30".
    startTime_->SetMaxLength(5);
    matchBox->Add(startTime_, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    matchBox->Add(new wxButton(mb, ID_SET_TIME, "Set &time"), 0, wxALL, 2);
    matchBox->Add(new wxButton(mb, ID_CLEAR_TIMER, "Clear timer"), 0, wxALL, 2);
    paneSizer->Add(matchBox, 0, wxEXPAND | wxALL, 2);
    pane->SetSizer(paneSizer);
    top->Add(details_, 0, wxEXPAND | wxALL, 5);

    auto* bottom = new wxBoxSizer(wxHORIZONTAL);
    restart_ = new wxButton(panel, ID_RESTART, "&Restart Match");
    bottom->Add(restart_, 0, wxALL, 2);
    bottom->Add(new wxButton(panel, ID_FINISH, "&Finish Match"), 0, wxALL, 2);
    bottom->AddStretchSpacer();
    bottom->Add(new wxButton(panel, ID_MANAGER, "Open Vugraph Manager"), 0, wxALL, 2);
    top->Add(bottom, 0, wxEXPAND | wxALL, 5);
    panel->SetSizer(top);

    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);

    SelectAllOnFocus(score_, score_);
    SelectAllOnFocus(startTime_, startTime_);
    RebuildResultChoice();

    // Opening or closing the details resizes the window to its contents, so
    // the bottom row is never squeezed.
    details_->Bind(wxEVT_COLLAPSIBLEPANE_CHANGED, [this](wxCollapsiblePaneEvent&) { FitToDetailsPane(); });
    // Catches a board number that was typed and then left. If board 3 is loaded and the box says
    // 7, board 7 is loaded now; if the number is unchanged, nothing happens, so a half-made entry
    // is not overwritten just by leaving the box.
    roomBoard_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        if (roomBoard_->GetValue() != loadedBoardNumber_)
            LoadResult();
    });
}

// Hiding goes straight to the base class. Showing first refreshes what depends on the services,
// then fits the window once it is visible.
bool VugraphOperatorFrame::Show(bool show)
{
    if (!show)
        return SatelliteFrame::Show(false);
    // Without services the role level is unknown and the button stays hidden, whatever the
    // constructor chose.
    restart_->Show(services_ && services_->GetRoleLevel() >= RESTART_ROLE_LEVEL);
    // Names go only into lists that are still empty, so opening the window again adds no
    // duplicates. After Reset has cleared the lists, the next opening fills them anew.
    for (int chair = 0; chair < 4; ++chair)
        if (names_[chair]->GetCount() == 0 && services_) {
            // Shown cut like the box's own name, and chosen whole.
            LimitedText::Of(names_[chair])->AddChoice(wxString::FromUTF8(services_->GetPlayerName(Chair(chair))));
        }
    const bool result = SatelliteFrame::Show(true);
    FitToDetailsPane();
    return result;
}

// Lays out the parent of the pane before fitting, so that the frame is measured with the pane's
// new size.
void VugraphOperatorFrame::FitToDetailsPane()
{
    details_->GetParent()->Layout();
    FitToContents(this);
}

// Puts the console back to board 1 in the closed room with nothing loaded. The ids of -1 make
// Erase return early, and loadedBoardNumber_ is set to match roomBoard_, so leaving the box
// afterwards triggers no load.
void VugraphOperatorFrame::Reset()
{
    loadedBoardNumber_ = 1;
    loadedHistoryId_ = -1;
    loadedBoardId_ = -1;
    erase_->Disable();
    boardNumber_->SetValue(1);
    roomBoard_->SetValue(1);
    closedTable_->SetValue(true);
    ClearEntry();
    for (int chair = 0; chair < 4; ++chair) {
        names_[chair]->Clear();
        // Clearing the box is not enough: SentName reads the whole name kept behind the box, and
        // that has to be emptied too.
        LimitedText::Of(names_[chair])->Fill(wxString());
    }
}

// Drops the selections before rebuilding, because the result list and the enabled state are both
// worked out from the contract's selection. The loaded ids are not touched; LoadResult and Reset
// set those themselves.
void VugraphOperatorFrame::ClearEntry()
{
    for (wxChoice* choice : {contract_, declarer_, doubling_, lead_})
        choice->SetSelection(wxNOT_FOUND);
    RebuildResultChoice();
    score_->ChangeValue(wxString());
    EnableResultChoices();
}

void VugraphOperatorFrame::SetPlayerName(const Chair& chair, const wxString& name)
{
    // A value that is not one of the four seats would index past names_.
    if (!chair.isPlayer())
        return;
    // A name from the server, kept whole for Send names.
    LimitedText::Of(names_[chair.GetValue()])->Fill(name);
}

// Each team name is cut separately before joining, so a long first name cannot push the second one
// out.
void VugraphOperatorFrame::SetTeamNames(const wxString& first, const wxString& second)
{
    teamText_ = ShownTitle(first) + " - " + ShownTitle(second);
    SetTitle(wxString::Format("Vugraph %s", teamText_));
}

void VugraphOperatorFrame::SetClosedRoom(bool closed)
{
    // Setting the box from code sends no checkbox event, so OnLoadResult does not run and the
    // entry stays as it is.
    closedTable_->SetValue(closed);
}

// Reloads the entry if the board holds a result for the room on display. LoadResult looks the
// board up in the store again and takes nothing from this argument, so the store must already hold
// the new result.
void VugraphOperatorFrame::OnBoardResult(const CBoard& board)
{
    for (CHistory* history : {board.GetOpenRoomHistory(), board.GetClosedRoomHistory()}) {
        // The lowest bit of the room number tells the rooms apart: room 3 has it set and counts as
        // closed, room 2 does not and counts as open.
        if (history && roomBoard_->GetValue() == board.number &&
            closedTable_->GetValue() == ((history->room & 1) != 0)) {
            LoadResult();
            return;
        }
    }
}

// The same test as in OnBoardResult, for one game; a game without a board cannot be placed and is
// ignored.
void VugraphOperatorFrame::OnGameResult(const CHistory* game)
{
    if (!game || !game->board)
        return;
    if (roomBoard_->GetValue() == game->board->number && closedTable_->GetValue() == ((game->room & 1) != 0))
        LoadResult();
}

// Shows what the store holds for the chosen board and room, replacing what is in the entry
// controls. If there are no services, no board or no history for that room, the entry is emptied
// and Erase is disabled.
void VugraphOperatorFrame::LoadResult()
{
    // Recorded before the search, so that a board without a result also counts as loaded and
    // leaving the box does not search for it again.
    loadedBoardNumber_ = roomBoard_->GetValue();
    BoardStore* boards = services_ ? services_->GetBoards() : nullptr;
    // The shared pointer keeps the board alive while the plain history pointer below is in use.
    std::shared_ptr<CBoard> board = boards ? boards->FindBoardByNumber(loadedBoardNumber_) : nullptr;
    CHistory* history = nullptr;
    if (board)
        history = closedTable_->GetValue() ? board->GetClosedRoomHistory() : board->GetOpenRoomHistory();
    if (!board || !history) {
        loadedBoardId_ = -1;
        loadedHistoryId_ = -1;
        erase_->Disable();
        ClearEntry();
        return;
    }
    loadedBoardId_ = board->id;
    loadedHistoryId_ = history->id;
    erase_->Enable();
    if (history->contract.bid.IsBid()) {
        contract_->SetSelection(resultentry::ContractIndex(history->contract.bid));
        declarer_->SetSelection(history->declarer.isPlayer() ? history->declarer.GetValue() : wxNOT_FOUND);
        const int penalty = history->contract.penalty;
        // Penalty 2 selects entry 1, "X"; a value outside 1 to 3 selects nothing.
        doubling_->SetSelection(penalty >= 1 && penalty <= 3 ? penalty - 1 : wxNOT_FOUND);
        // Must follow the choice of contract and precede the choice of result: it refills the list
        // and selects an entry of its own, which the line for the actual tricks then replaces.
        RebuildResultChoice();
        // The list is indexed downwards from 13 tricks: 13 tricks give entry 0 and 10 tricks entry
        // 3. A position beyond the end of the list selects nothing.
        const int position = 13 - history->GetDeclarerTricks();
        result_->SetSelection(position >= 0 && position < static_cast<int>(result_->GetCount()) ? position
                                                                                                 : wxNOT_FOUND);
        score_->ChangeValue(wxString::Format("%d", history->score));
        lead_->SetSelection(resultentry::LeadIndex(history->GetOpeningLead()));
    } else {
        // A history without a bid takes entry 0 of the contract list, which EnableResultChoices
        // treats as no bid, so declarer, doubling and result are greyed out.
        contract_->SetSelection(0);
        declarer_->SetSelection(0);
        doubling_->SetSelection(wxNOT_FOUND);
        RebuildResultChoice();
        score_->ChangeValue("0");
        lead_->SetSelection(0);
    }
    EnableResultChoices();
}

void VugraphOperatorFrame::UpdateGUI()
{
    Err::Guard("VugraphOperatorFrame::UpdateGUI()", [&] {
        const wxFont font = TheFonts().GetDefaultFont(400);
        SetFont(font);
        // A std::function, because the lambda calls itself by name to reach children at any depth.
        // The font is set window by window, and layout and fit come last because the new font
        // changes the sizes.
        std::function<void(wxWindow*)> apply = [&](wxWindow* window) {
            window->SetFont(font);
            for (wxWindow* child : window->GetChildren())
                apply(child);
        };
        apply(this);
        Refresh();
        Layout();
        Fit();
    });
}

// Runs when the operator picks a contract; choosing from code sends no event, so LoadResult and
// ClearEntry make both calls themselves.
void VugraphOperatorFrame::OnContractChanged()
{
    EnableResultChoices();
    RebuildResultChoice();
}

// Replaces the list with the results possible for the chosen contract and selects the entry
// reported through made. An earlier choice of result is lost, so callers that want another one
// must select it afterwards. Without texts the list stays empty.
void VugraphOperatorFrame::RebuildResultChoice()
{
    int made = -1;
    result_->Clear();
    const std::vector<std::string> texts = resultentry::ConsoleResultTexts(contract_->GetSelection(), &made);
    if (!texts.empty()) {
        result_->Append(ToArray(texts));
        result_->SetSelection(made);
    }
}

void VugraphOperatorFrame::EnableResultChoices()
{
    // Greater than 0 rules out both wxNOT_FOUND, which is -1, and entry 0, which is no bid.
    const bool bid = contract_->GetSelection() > 0;
    declarer_->Enable(bid);
    doubling_->Enable(bid);
    result_->Enable(bid);
}

// Passes on the bare list positions, with wxNOT_FOUND where nothing is chosen; turning them into a
// contract is left to resultentry.
resultentry::EntrySelection VugraphOperatorFrame::GetSelection() const
{
    resultentry::EntrySelection s;
    s.contract = contract_->GetSelection();
    s.declarer = declarer_->GetSelection();
    s.doubling = doubling_->GetSelection();
    s.result = result_->GetSelection();
    s.lead = lead_->GetSelection();
    return s;
}

// The command goes out only if SetWaitForReply returns true, so that call has to come first. A
// non-null command also proves that services_ is set, which the next call relies on.
void VugraphOperatorFrame::Start()
{
    ServerCommand* command = services_ ? services_->GetServerCommand() : nullptr;
    if (command && command->SetWaitForReply())
        command->NewBoard(services_->GetTableNumber(), boardNumber_->GetValue());
}

void VugraphOperatorFrame::CancelBoard()
{
    ServerCommand* command = services_ ? services_->GetServerCommand() : nullptr;
    // Board 0 cancels; the spin control cannot produce it, as its range begins at 1.
    if (command && command->SetWaitForReply())
        command->NewBoard(services_->GetTableNumber(), 0);
}

void VugraphOperatorFrame::Calculate()
{
    const ContractResult result = resultentry::BuildConsoleResult(GetSelection(), loadedBoardNumber_);
    loadedBoardNumber_ = roomBoard_->GetValue();
    // Without a bid the score box is emptied instead of showing 0, which would look like a
    // calculated score.
    if (result.contract.bid.IsBid())
        score_->ChangeValue(wxString::Format("%d", result.score));
    else
        score_->ChangeValue(wxString());
}

// Sends the entry as the result of the chosen board and room. A score typed by the operator takes
// precedence over the calculated one, while contract and tricks still come from the lists; an
// empty box is filled with the calculated score, so the operator sees what is sent.
void VugraphOperatorFrame::SendResult()
{
    ContractResult result = resultentry::BuildConsoleResult(GetSelection(), loadedBoardNumber_);
    if (!result.contract.bid.IsBid())
        return;
    const std::string text = score_->GetValue().utf8_string();
    if (text.empty()) {
        score_->ChangeValue(wxString::Format("%d", result.score));
    } else {
        const std::optional<int> typed = resultentry::ParseLeadingInteger(text);
        // Text that does not begin with a number stops the sending; the focus returns to the box
        // so that it can be corrected at once.
        if (!typed) {
            if (services_)
                services_->ShowMessage("Please enter the score (N/S) as a whole number.", "Warning");
            score_->SetFocus();
            return;
        }
        result.score = *typed;
    }
    ServerCommand* command = services_ ? services_->GetServerCommand() : nullptr;
    if (command)
        command->VugraphHistoryResultSet(roomBoard_->GetValue(), closedTable_->GetValue(), result);
}

void VugraphOperatorFrame::Erase()
{
    // LoadResult and Reset set the ids to -1 when there is no stored result, so the server is not
    // asked to erase something that was not loaded.
    if (loadedBoardId_ < 1 || loadedHistoryId_ < 1 || !services_)
        return;
    if (!services_->AskYesNo("This will erase the result permentally.\nContinue?", "Warning"))
        return;
    if (ServerCommand* command = services_->GetServerCommand())
        command->HistoryErase(loadedBoardId_, loadedHistoryId_);
}

void VugraphOperatorFrame::SendNames()
{
    ServerCommand* command = services_ ? services_->GetServerCommand() : nullptr;
    if (!command)
        return;
    // All four names go out together, indexed by chair value, even if just one of them was edited.
    std::string names[4];
    for (int chair = 0; chair < 4; ++chair)
        names[chair] = SentName(chair);
    command->PlayerNames(services_->GetTableNumber(), names);
}

std::string VugraphOperatorFrame::SentName(int chair) const
{
    // The whole name behind what the box shows: the one the console put in,
    // or the list entry the operator chose (a fill as well), as the
    // operator edited it.
    return LimitedText::ValueOf(names_[chair]).utf8_string();
}

void VugraphOperatorFrame::OnBtnSettimeClick()
{
    if (!services_)
        return;
    const std::optional<int> start = resultentry::ParseStartTime(startTime_->GetValue().utf8_string());
    if (!start) {
        // The message waits until the button's event is finished. Since the services could be
        // replaced or removed in between, they are tested again inside.
        CallAfter([this] {
            const wxString caption = wxString::FromUTF8(TheLanguage().Get("STR_ACTIVITY_TYPE_VUGRAPH"));
            if (services_)
                services_->ShowMessage("Please enter time in correct format", caption);
        });
        return;
    }
    // The server gets the number of seconds left until the start, as decimal text, and not the
    // time of day.
    const long seconds = resultentry::SecondsUntilStart(*start, services_->SecondOfDay());
    if (ServerCommand* command = services_->GetServerCommand())
        command->Timer(std::to_string(seconds));
}

void VugraphOperatorFrame::ClearTimer()
{
    startTime_->ChangeValue(wxString());
    // A value of -1 takes the place of the seconds and clears the timer.
    if (ServerCommand* command = services_ ? services_->GetServerCommand() : nullptr)
        command->Timer("-1");
}

void VugraphOperatorFrame::Finish()
{
    // The command is fetched after the answer, because the question may stay open for a long time
    // and a pointer taken earlier could be out of date.
    if (services_ && services_->AskYesNo("Are you sure you want to FINISH the match?", "Warning"))
        if (ServerCommand* command = services_->GetServerCommand())
            command->MatchFinish();
}

void VugraphOperatorFrame::Restart()
{
    // Asks first, like Finish; a No sends nothing.
    if (services_ && services_->AskYesNo("Are you sure you want to RESTART the match?", "Warning"))
        if (ServerCommand* command = services_->GetServerCommand())
            command->MatchRestart();
}

// Decides key by key what may enter a name box. Skipping the event lets the control handle the
// key; returning without a skip swallows it.
void VugraphOperatorFrame::OnNameChar(wxKeyEvent& event)
{
    // Keys that move or delete bypass the check, so that a name already at its full length can
    // still be corrected.
    switch (event.GetKeyCode()) {
    case WXK_LEFT: case WXK_RIGHT: case WXK_UP: case WXK_DOWN:
    case WXK_PAGEUP: case WXK_PAGEDOWN: case WXK_HOME: case WXK_END:
    case WXK_DELETE: case WXK_BACK:
    case WXK_NUMPAD_LEFT: case WXK_NUMPAD_RIGHT: case WXK_NUMPAD_UP: case WXK_NUMPAD_DOWN:
    case WXK_NUMPAD_PAGEUP: case WXK_NUMPAD_PAGEDOWN: case WXK_NUMPAD_HOME: case WXK_NUMPAD_END:
    case WXK_NUMPAD_DELETE:
        event.Skip();
        return;
    default:
        break;
    }
    auto* box = dynamic_cast<wxComboBox*>(event.GetEventObject());
    if (!box)
        return;
    long from = 0, to = 0;
    // The selected part will be replaced by the new character, so its length goes into the check.
    // With 10 characters of which 3 are selected, the check receives 10 and 3 and can allow for
    // the 3 that disappear.
    box->GetSelection(&from, &to);
    const int length = static_cast<int>(box->GetValue().length());
    // A key without a character counts as 0, and the check decides on that as well.
    const int ch = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey()) : 0;
    if (resultentry::IsNameCharacterAllowed(ch, length, static_cast<int>(to - from)))
        event.Skip();
}
