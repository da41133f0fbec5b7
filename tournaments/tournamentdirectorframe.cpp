/*
 * Builds and runs a tournament director's console: a column with the "Top" box, scrolling groups
 * of buttons and a call sheet, plus four input windows that stay hidden until a button shows them.
 * Button presses arrive in one handler, which either sends a server command, asks the host or
 * controller to open something, or shows an input whose callback does the sending later.
 * SetController must be called before the buttons have an effect, since host and server command
 * are looked up through the controller at each use. The round clock runs on its own: a stopwatch
 * measures, a timer only refreshes the label. Much of the rest keeps the layout usable: FitTools
 * divides the height between groups and call sheet after a change of size or font, and OnSize
 * brings back a console that the desktop framed too small.
 */
#include "tournaments/tournamentdirectorframe.h"

#include "app/dip.h"
#include "app/err.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "app/windowgeometry.h"
#include "controls/inputframe.h"
#include "controls/placement.h"
#include "controls/scrollbars.h"
#include "controls/wheelscroll.h"
#include "model/clientuser.h"
#include "model/table.h"
#include "model/tournament.h"
#include "protocol/servercommand.h"
#include "tournaments/callsheetpanel.h"
#include "tournaments/namevalidator.h"
#include "tournaments/tournamentcontroller.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// The height of a window manager's title bar that the console assumes
// before it is framed, in pixels at 96 dpi.
constexpr int TITLE_BAR = 40;

// Chat channels of a broadcast.
constexpr int CHANNEL_ALL = 8;
constexpr int CHANNEL_SPECTATORS = 10;

// Each row holds the position in the choice, the criterion exchanged with the server and the text
// key. The positions must count up from 0 in list order, because FillNextRoundCriteria appends the
// rows in that order and OnCriterion uses the selected position as an index into the list.
const std::vector<NextRoundCriterion> kNewerCriteria = {
    {0, 2, "NEXTROUND_TIME_FINISHED"},
    {1, 3, "NEXTROUND_BOARDS_FINISHED"},
    {2, 4, "NEXTROUND_TIME_AND_BOARDS_FINISHED"},
    {3, 5, "NEXTROUND_TIME_OR_BOARDS_FINISHED"},
    {4, 0, "NEXTROUND_ON_BUTTON"},
};
// Without the time-or-boards row, "on button" moves up from position 4 to 3 but keeps criterion 0.
// Positions therefore mean different things in the two lists and must not be carried from one to
// the other.
const std::vector<NextRoundCriterion> kOlderCriteria = {
    {0, 2, "NEXTROUND_TIME_FINISHED"},
    {1, 3, "NEXTROUND_BOARDS_FINISHED"},
    {2, 4, "NEXTROUND_TIME_AND_BOARDS_FINISHED"},
    {3, 0, "NEXTROUND_ON_BUTTON"},
};

}  // namespace

// The comparison is strict: a server of exactly CRITERIA_VERSION still gets the older list, and so
// does version 0, which FillNextRoundCriteria passes when there is no server command.
const std::vector<NextRoundCriterion>& NextRoundCriteria(int serverVersion)
{
    return serverVersion > TournamentDirectorFrame::CRITERIA_VERSION ? kNewerCriteria : kOlderCriteria;
}

// Accepts an optional sign followed by one to nine digits and nothing else: "+5" gives 5 and "-5"
// gives -5, while "", "-", " 5" and "5m" fail. On failure minutes is left untouched, so the caller
// must look at the result first.
bool ParseBreakMinutes(const std::string& text, int& minutes)
{
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+'))
        at = 1;
    // Catches an empty text and a lone sign. The limit of nine digits, leading zeros included,
    // keeps the sum below within int: at most 999999999, before the range check has been reached.
    if (at == text.size() || text.size() - at > 9)
        return false;
    int value = 0;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // The server is sent seconds.
    if (value > INT_MAX / 60)
        return false;
    // At most 35791394 gets here, and 35791394 * 60 = 2147483640 still fits an int, so SetBreak
    // can multiply by 60 with either sign.
    minutes = negative ? -value : value;
    return true;
}

wxIMPLEMENT_CLASS(TournamentDirectorFrame, wxFrame);

// The buttons share OnButton, which tells them apart by id, so a new button needs both a row here
// and a case there. Timer ticks are not in this table: CreateControls binds them.
wxBEGIN_EVENT_TABLE(TournamentDirectorFrame, wxFrame)
    EVT_MOVE(TournamentDirectorFrame::OnSatelliteMove)
    EVT_SIZE(TournamentDirectorFrame::OnSize)
    EVT_CLOSE(TournamentDirectorFrame::OnSatelliteClose)
    EVT_WINDOW_DESTROY(TournamentDirectorFrame::OnSatelliteDestroy)
    EVT_CHECKBOX(TournamentDirectorFrame::ID_TOP, TournamentDirectorFrame::OnSatelliteTop)
    EVT_BUTTON(TournamentDirectorFrame::ID_ADD, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_EDIT_PLAYER, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_BROADCAST_SPECTATORS, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_BROADCAST, TournamentDirectorFrame::OnButton)
    EVT_CHOICE(TournamentDirectorFrame::ID_CRITERION, TournamentDirectorFrame::OnCriterion)
    EVT_BUTTON(TournamentDirectorFrame::ID_SET_PAUSE, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_PLUS_30S, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_PLUS_1M, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_PLUS_2M, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_PLUS_5M, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_SET_TIMER, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_NEXT_ROUND, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_GAME_RESULT, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_SHOW_LOG, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_SKIP_BOARD, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_UNDO, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_JOIN_VIDEO, TournamentDirectorFrame::OnButton)
    EVT_BUTTON(TournamentDirectorFrame::ID_LOBBY, TournamentDirectorFrame::OnButton)
wxEND_EVENT_TABLE()

TournamentDirectorFrame::TournamentDirectorFrame(wxWindow* parent, wxWindowID id, const wxString& title,
                                                 const wxPoint& pos, const wxSize& size, long style)
    : timer(this)
{
    // The native window has to exist before children can be made. The calls after it depend on
    // their order: UpdateGUI and UpdateTexts use the controls that CreateControls makes.
    Create(parent, id, title, pos, size, style, "TournamentDirectorFrameV3");
    CreateControls();
    UpdateGUI();
    TakeParentIcons();
    UpdateTexts();
    CreateDialogs();
    if (!RestoreGeometry()) {
        // As high as the groups and the call sheet's rows need, and no lower
        // than 640 where the screen allows it; as wide as the buttons need.
        const wxSize contents = ContentsSize();
        // Contents 500 high give a console of 640 and contents of 700 give 700; a usable height of
        // 600 would cut both to 600. A usable height of 0 or less counts as unknown and limits
        // nothing.
        const int usable = UsableAreaOf(this).height;
        const int height = std::max(640, contents.y);
        SetSize(wxSize(std::max(300, contents.x), usable > 0 ? std::min(height, usable) : height));
        // No place stored: on the main window below its menus, lower where
        // the room there is (the groups scroll), and again as the console
        // is first shown, should the main window have moved or been framed
        // since.
        FitTools();
        CentreOnOwnerBelowMenus(this);
    } else if (GetSize().x < ContentsSize().x) {
        // A width stored before the buttons were as wide.
        SetSize(wxSize(ContentsSize().x, GetSize().y));
    }
    // Whichever way the size came about, restored, widened or computed, the groups' share of the
    // height has to follow the final one.
    FitTools();
}

TournamentDirectorFrame::~TournamentDirectorFrame()
{
    // No tick may reach OnTimer while the window is being taken down.
    timer.Stop();
}

// The host belongs to the controller, so the pointers held here are good only as long as the
// controller lives. Passing null detaches the console: the button handler and the input callbacks
// then do nothing.
void TournamentDirectorFrame::SetController(TournamentController* owner)
{
    controller = owner;
    callSheet->SetHost(owner ? &owner->GetHost() : nullptr);
}

SatelliteHost* TournamentDirectorFrame::GetSatelliteHost()
{
    return controller ? &controller->GetHost() : nullptr;
}

void TournamentDirectorFrame::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    auto* top = new wxCheckBox(this, ID_TOP, "&Top");
    sizer->Add(top, 0, wxALL, 5);
    SetTopCheckBox(top, TopPlace::IN_SIZER);

    // The groups above the call sheet scroll when the console is too low for
    // them and the call sheet's rows.
    tools = new wxScrolledWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL);
    tools->SetScrollRate(0, 8);
    // A console lower than its groups shows that more lies below.
    KeepScrollBarsInSight(*tools);
    auto* toolsSizer = new wxBoxSizer(wxVERTICAL);
    tools->SetSizer(toolsSizer);
    // With proportion 0 the groups get just the minimum height that FitTools sets, and the call
    // sheet, added below with proportion 1, takes what is left.
    sizer->Add(tools, 0, wxEXPAND);

    // The buttons two by two, so that every group shows whole on a small
    // screen beside the call sheet's rows.
    const auto twoColumns = [](wxStaticBoxSizer* box) {
        auto* grid = new wxFlexGridSizer(2, 2, 2);
        // Both columns take an equal share of the spare width.
        grid->AddGrowableCol(0, 1);
        grid->AddGrowableCol(1, 1);
        box->Add(grid, 0, wxEXPAND | wxALL, 2);
        return grid;
    };

    tournamentGroup = new wxStaticBox(tools, wxID_ANY, "Tournament");
    auto* tournamentBox = new wxStaticBoxSizer(tournamentGroup, wxVERTICAL);
    toolsSizer->Add(tournamentBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // The controls are children of their static box rather than of the scrolled window, as
    // wxWidgets advises for a wxStaticBoxSizer.
    addButton = new wxButton(tournamentGroup, ID_ADD, "&Add");
    editButton = new wxButton(tournamentGroup, ID_EDIT_PLAYER, "Edit &Player...");
    spectatorsButton = new wxButton(tournamentGroup, ID_BROADCAST_SPECTATORS, "&Broadcast to spectators...");
    broadcastButton = new wxButton(tournamentGroup, ID_BROADCAST, "&Broadcast...");
    wxFlexGridSizer* tournamentGrid = twoColumns(tournamentBox);
    for (wxButton* button : {addButton, editButton, spectatorsButton, broadcastButton})
        tournamentGrid->Add(button, 0, wxEXPAND);

    progressGroup = new wxStaticBox(tools, wxID_ANY, "Progress");
    auto* progressBox = new wxStaticBoxSizer(progressGroup, wxHORIZONTAL);
    toolsSizer->Add(progressBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    criterionChoice = new wxChoice(progressGroup, ID_CRITERION);
    // Each new selection is sent at once: the wheel scrolls the console.
    ScrollParentOnWheel(*criterionChoice);
    pauseButton = new wxButton(progressGroup, ID_SET_PAUSE, "Set Pause");
    progressBox->Add(criterionChoice, 1, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    progressBox->Add(pauseButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);

    timerGroup = new wxStaticBox(tools, wxID_ANY, "Timer");
    auto* timerBox = new wxStaticBoxSizer(timerGroup, wxVERTICAL);
    toolsSizer->Add(timerBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    // Without automatic resizing the label keeps the full width its sizer gives it, so the time
    // stays centred when its text changes each second.
    timerLabel = new wxStaticText(timerGroup, wxID_ANY, "00:00", wxDefaultPosition, wxDefaultSize,
                                  wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    timerBox->Add(timerLabel, 0, wxEXPAND | wxALL, 2);
    auto* plus = new wxBoxSizer(wxHORIZONTAL);
    const std::pair<int, const char*> steps[] = {
        {ID_PLUS_30S, "+30s"}, {ID_PLUS_1M, "+1m"}, {ID_PLUS_2M, "+2m"}, {ID_PLUS_5M, "+5m"}};
    for (const auto& step : steps)
        plus->Add(new wxButton(timerGroup, step.first, step.second, wxDefaultPosition, DipSize(50, -1)), 1,
                  wxALL, 1);
    timerBox->Add(plus, 0, wxEXPAND | wxLEFT | wxRIGHT, 1);
    setTimerButton = new wxButton(timerGroup, ID_SET_TIMER, "Set Timer");
    nextRoundButton = new wxButton(timerGroup, ID_NEXT_ROUND, "&Next Round");
    wxFlexGridSizer* roundGrid = twoColumns(timerBox);
    roundGrid->Add(setTimerButton, 0, wxEXPAND);
    roundGrid->Add(nextRoundButton, 0, wxEXPAND);

    tableGroup = new wxStaticBox(tools, wxID_ANY, "Table");
    auto* tableBox = new wxStaticBoxSizer(tableGroup, wxVERTICAL);
    toolsSizer->Add(tableBox, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    gameResultButton = new wxButton(tableGroup, ID_GAME_RESULT, "Game Result");
    showLogButton = new wxButton(tableGroup, ID_SHOW_LOG, "Show Log");
    skipBoardButton = new wxButton(tableGroup, ID_SKIP_BOARD, "&Skip Board");
    undoButton = new wxButton(tableGroup, ID_UNDO, "&Undo");
    joinVideoButton = new wxButton(tableGroup, ID_JOIN_VIDEO, "Join Video");
    lobbyButton = new wxButton(tableGroup, ID_LOBBY, "Lobby");
    wxFlexGridSizer* tableGrid = twoColumns(tableBox);
    for (wxButton* button : {gameResultButton, showLogButton, skipBoardButton, undoButton, joinVideoButton, lobbyButton})
        tableGrid->Add(button, 0, wxEXPAND);

    callSheetGroup = new wxStaticBox(this, wxID_ANY, "Callsheet");
    auto* callSheetBox = new wxStaticBoxSizer(callSheetGroup, wxVERTICAL);
    sizer->Add(callSheetBox, 1, wxEXPAND | wxALL, 5);
    callSheet = new CallSheetPanel(callSheetGroup, CallSheetPanel::ID_PANEL);
    callSheetBox->Add(callSheet, 1, wxEXPAND | wxALL, 5);

    Bind(wxEVT_TIMER, &TournamentDirectorFrame::OnTimer, this);
    // A wxStopWatch runs from its construction. Reset and paused, it stays at 0 until
    // SetRoundTimer starts it.
    stopwatch.Start(0);
    stopwatch.Pause();
}

// Makes a hidden input window owned by the console; the caller adds the callback. It is kept on
// closing because the console holds on to the pointer and OnButton shows the same window again at
// the next press.
InputFrame* TournamentDirectorFrame::CreateInput(const std::string& captionKey, const std::string& promptKey,
                                                 int maxLength)
{
    auto* input = new InputFrame(this, Tr(captionKey), Tr(promptKey), wxEmptyString, maxLength);
    input->keepOnClose = true;
    input->Hide();
    return input;
}

// Makes the inputs once, after the console has its controls. The two broadcast windows differ only
// in caption, channel and height on the screen, hence the table; its first column says which
// member receives the new window.
void TournamentDirectorFrame::CreateDialogs()
{
    editInput = CreateInput("DLG_PARTICIPANT_EDIT", "DLG_PARTICIPANT_EDIT_PROMPT", NameValidator::NAME_LENGTH);
    editInput->callback = [this](const wxString& text) { EditParticipant(text); };
    const struct {
        InputFrame** input;
        const char* caption;
        int channel;
        int offset;
    } broadcasts[] = {{&broadcastInput, "FTOURNAMENTDIRECTOR_BROADCAST", CHANNEL_ALL, 0},
                      {&spectatorInput, "FTOURNAMENTDIRECTOR_BROADCAST_SPECTATORS", CHANNEL_SPECTATORS, -110}};
    for (const auto& b : broadcasts) {
        InputFrame* input = CreateInput(b.caption, "FDIALOGINPUT_BROADCAST_PROMPT", 2048);
        input->SetWide();
        // GetFromWindow finds no display for a window that lies outside them all, and a wxDisplay
        // must not be built from that result. The width 0 then leads to the primary screen's width
        // below.
        const int display = wxDisplay::GetFromWindow(this) == wxNOT_FOUND
                                ? 0
                                : wxDisplay(static_cast<unsigned>(wxDisplay::GetFromWindow(this))).GetClientArea().width;
        const int width = display > 0 ? display : wxGetDisplaySize().GetWidth();
        input->Move(PlaceBroadcastWindow(input->GetRect(), width, b.offset));
        // Copied because the table is gone by the time the callback runs.
        const int channel = b.channel;
        input->callback = [this, channel](const wxString& text) { Broadcast(channel, text); };
        *b.input = input;
    }
    breakInput = CreateInput("DLG_TOURNAMENT_SET_PAUSE", "DLG_TOURNAMENT_SET_PAUSE_PROMPT", 5);
    breakInput->callback = [this](const wxString& text) { SetBreak(text); };
}

// Keeps the window within the display's width and shifts it vertically by the offset. On a display
// 1920 wide, a window 400 wide at x = 1800 moves to 1520, and one at x = -50 moves to 0. The
// vertical position is not limited.
wxPoint TournamentDirectorFrame::PlaceBroadcastWindow(const wxRect& window, int displayWidth, int offset)
{
    int x = std::max(window.x, 0);
    if (x + window.width > displayWidth)
        x = displayWidth - window.width;
    return wxPoint(x, window.y + offset);
}

// Can be called again to renew the labels; it needs the controls of CreateControls. The criterion
// texts are not set here but in FillNextRoundCriteria.
void TournamentDirectorFrame::UpdateTexts()
{
    SetTitle(Tr("FTOURNAMENTDIRECTOR_TITLE"));
    GetTopCheckBox()->SetLabel(Tr("FTOURNAMENTDIRECTOR_TOP"));
    tournamentGroup->SetLabel(Tr("FTOURNAMENTDIRECTOR_TOURNAMENT"));
    addButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_PARTICIPANT_ADD"));
    editButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_PARTICIPANT_EDIT"));
    spectatorsButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_BROADCAST_SPECTATORS"));
    broadcastButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_BROADCAST"));
    progressGroup->SetLabel(Tr("FTOURNAMENTDIRECTOR_PROGRESS"));
    pauseButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_SET_PAUSE"));
    timerGroup->SetLabel(Tr("FTOURNAMENTDIRECTOR_TIMER"));
    nextRoundButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_NEXTROUND"));
    tableGroup->SetLabel(Tr("FTOURNAMENTDIRECTOR_TABLE"));
    gameResultButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_GAME_RESULT"));
    showLogButton->SetLabel(Tr("BUTTON_SHOW_LOG"));
    skipBoardButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_SKIPBOARD"));
    undoButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_UNDO"));
    joinVideoButton->SetLabel(Tr("FTOURNAMENTDIRECTOR_JOIN_VIDEO"));
    callSheetGroup->SetLabel(Tr("FTOURNAMENTDIRECTOR_CALLSHEET"));
    // New labels change the widths the buttons ask for.
    Layout();
}

void TournamentDirectorFrame::UpdateGUI()
{
    Err::Guard("TournamentDirectorFrame::UpdateGUI()", [&] {
        // Every control but the call sheet's group and panel (which keep
        // their own fonts), however deep; the input windows are windows of
        // their own.
        const wxFont font = TheFonts().GetDefaultFont(400);
        // A std::function, since the lambda has to call itself for the children. The captures by
        // reference hold because it is used only inside this call.
        std::function<void(wxWindow*)> apply = [&](wxWindow* window) {
            window->SetFont(font);
            for (wxWindow* child : window->GetChildren())
                if (child != callSheetGroup && child != callSheet && !child->IsTopLevel())
                    apply(child);
        };
        apply(this);
        // Must follow the walk above, which would otherwise put the default font back on the
        // clock.
        timerLabel->SetFont(TheFonts().GetSizedFont(2, 400));
        Refresh();
        Layout();
        // The new fonts change what the groups need: first the console takes its new size, then
        // FitTools divides that size.
        FitConsoleToContents();
        FitTools();
    });
}

// Gives the groups their natural height when there is room and scrolls them when there is not.
// With 250 needed by the rest and groups 400 high, a client height of 700 leaves room for 450: the
// groups get 400 and the call sheet the other 50. A client height of 500 leaves 250, so the groups
// get 250 and scroll.
void TournamentDirectorFrame::FitTools()
{
    // A size can be set or reported before CreateControls has made the groups.
    if (!tools || !GetSizer())
        return;
    wxSizer* toolsSizer = tools->GetSizer();
    const wxSize natural = toolsSizer->CalcMin();
    // What the rest needs (the "&Top" box, the call sheet with its rows).
    tools->SetMinSize(wxSize(natural.x, 0));
    // This is the rest alone only because the groups' minimum height was just set to 0; the height
    // left from the previous call would otherwise be counted in.
    const int rest = GetSizer()->CalcMin().y;
    const int room = GetClientSize().y - rest;
    // Too low for every group: they scroll, beside a scroll bar in sight.
    const bool scrolls = room < natural.y;
    // GetMetric gives -1 where the platform does not know the value, hence the max with 0 below.
    const int bar = scrolls ? wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, tools) : 0;
    tools->SetMinSize(wxSize(natural.x + std::max(0, bar), std::clamp(room, 0, natural.y)));
    tools->SetVirtualSize(wxSize(-1, natural.y));
    tools->FitInside();
    // The console may not become lower than the call sheet's rows and a
    // little of the groups need, nor narrower than the groups' buttons.
    const wxSize decoration = GetSize() - GetClientSize();
    // Sizers measure the client area but SetMinSize takes the whole window, so the decoration is
    // added. The width is calculated afresh because the groups may now include a scroll bar. With
    // a rest of 250 and groups of 400, the least height at 96 dpi is 310 plus decoration.
    const wxSize least(GetSizer()->CalcMin().x + std::max(0, decoration.x),
                       rest + std::min(natural.y, FromDIP(60)) + std::max(0, decoration.y));
    // OnSize compares reported sizes with this one to recognise a console framed too small.
    SetMinSize(least);
    Layout();
}

wxSize TournamentDirectorFrame::ContentsSize() const
{
    // Every group whole above the call sheet's rows: the frame's column with
    // the groups at their natural size in place of the height FitTools gave
    // them.
    wxSizer* column = GetSizer();
    column->CalcMin();  // each item's own minimum, afresh
    wxSize contents = tools->GetSizer()->CalcMin();
    for (const wxSizerItem* item : column->GetChildren()) {
        // The groups already opened the sum at their natural size; their item here has only the
        // height FitTools gave it. As in a vertical sizer, the other widths are compared and the
        // heights added: groups of 400, a box of 30 and a call sheet of 220 make 650.
        if (item->GetWindow() == tools || !item->IsShown())
            continue;
        const wxSize least = item->GetMinSizeWithBorder();
        contents.x = std::max(contents.x, least.x);
        contents.y += least.y;
    }
    wxSize decoration = GetSize() - GetClientSize();
    // Before the window manager framed its first window the toolkit knows
    // no title bar, and the first show keeps the whole height: room for one.
    if (decoration.y <= 0)
        decoration.y = FromDIP(TITLE_BAR);
    return contents + wxSize(std::max(0, decoration.x), decoration.y);
}

void TournamentDirectorFrame::FitConsoleToContents()
{
    // In the constructor this runs, through UpdateGUI, before RestoreGeometry, so it does not cut
    // a stored height.
    if (!tools || !GetSizer())
        return;
    // Never higher than it is (the groups scroll instead) nor than the
    // display's usable area; never narrower than its buttons.
    const wxSize contents = ContentsSize();
    const wxRect usable = UsableAreaOf(this);
    // A console higher than its contents comes down to them: 800 with contents of 650 becomes 650,
    // while 500 stays 500.
    int height = std::min(contents.y, GetSize().y);
    if (usable.height > 0)
        height = std::min(height, usable.height);
    SetSize(wxSize(std::max(GetSize().x, contents.x), height));
}

void TournamentDirectorFrame::OnSize(wxSizeEvent& event)
{
    OnSatelliteSize(event);
    // Before the default handler lays out: the call sheet keeps its rows.
    Err::Guard("TournamentDirectorFrame::OnSize( wxSizeEvent& event )", [&] {
        FitTools();
        // The groups are fitted in any state, but only an ordinary shown window has a size worth
        // remembering; a maximized one must not become the size to come back to.
        if (!IsShown() || IsMaximized() || IsIconized() || IsFullScreen())
            return;
        // Framed tiny, then at the least size: the size the console had
        // before is asked for again (the user cannot make a window tiny; the
        // desktop holds it to its least size). Any other whole size, the
        // user's own too, is the one to come back to; the least size itself
        // is where the toolkit puts a console framed tiny, which a loaded
        // desktop may report before the tiny frame.
        const wxSize size = event.GetSize();
        // FitTools has just renewed this minimum, so it matches the current fonts and texts.
        const wxSize least = GetMinSize();
        // For example, with a least size of 300 x 350 and a remembered 320 x 700: a report of 100
        // x 30 sets the mark, and the following 300 x 350 makes the console ask for 320 x 700
        // again.
        if (size.x < least.x || size.y < least.y) {
            framedTiny = true;
        } else if (framedTiny) {
            // Cleared before SetSize, which can bring another size event into this handler; a mark
            // still set would ask for the size once more.
            framedTiny = false;
            if (wholeSize.x > 0 && wholeSize.y > 0 && size != wholeSize)
                SetSize(wholeSize);
        } else if (size != least) {
            wholeSize = size;
        }
    });
}

// Sizes set by the program pass through here, so they too become the size OnSize comes back to.
// The result is read back with GetSize because width and height may be the default -1, and the
// window may not have taken what was asked.
void TournamentDirectorFrame::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    SatelliteFrame::DoSetSize(x, y, width, height, sizeFlags);
    wholeSize = GetSize();
}

// Fills the choice from the list that suits the connected server and keeps that list in criteria,
// so row n of the choice is criteria[n]. The two must change together, as OnCriterion relies on
// the match.
void TournamentDirectorFrame::FillNextRoundCriteria()
{
    ServerCommand* command = controller ? controller->GetHost().GetServerCommand() : nullptr;
    criteria = NextRoundCriteria(command ? command->GetServerVersion() : 0);
    // The method runs at each UpdateTournament; without clearing, the rows would pile up.
    criterionChoice->Clear();
    for (const NextRoundCriterion& entry : criteria)
        criterionChoice->Append(Tr(entry.textKey));
}

// Brings the console in line with the current tournament and the server's version; without a
// controller or a tournament it leaves things as they are.
void TournamentDirectorFrame::UpdateTournament()
{
    if (!controller)
        return;
    TournamentHost& host = controller->GetHost();
    std::shared_ptr<Tournament> tournament = host.GetCurrentTournament();
    if (!tournament)
        return;
    ServerCommand* command = host.GetServerCommand();
    const int version = command ? command->GetServerVersion() : 0;
    joinVideoButton->Enable(tournament->video != 0);
    pauseButton->Show(version >= PAUSE_VERSION);
    // Showing or hiding the pause button changes the space left for the choice beside it.
    Layout();
    FillNextRoundCriteria();
    // A criterion that the list does not hold leaves the choice empty. Selecting from code sends
    // no wxEVT_CHOICE, so OnCriterion does not echo the value to the server.
    criterionChoice->SetSelection(wxNOT_FOUND);
    for (const NextRoundCriterion& entry : criteria) {
        if (entry.criterion == tournament->nextRoundCriterion) {
            criterionChoice->SetSelection(entry.choiceIndex);
            break;
        }
    }
}

// Starts the countdown afresh with a positive number of seconds; 0 or less stops it and shows no
// time left.
void TournamentDirectorFrame::SetRoundTimer(int seconds)
{
    if (seconds > 0) {
        // Start also lifts earlier pauses, however many there were, so no Resume is needed.
        stopwatch.Start(0);
        roundSeconds = seconds;
        timer.Start(1000);
    } else {
        roundSeconds = 0;
        timer.Stop();
        stopwatch.Pause();
    }
    UpdateTimerLabel();
}

wxString TournamentDirectorFrame::GetTimerText() const
{
    return timerLabel->GetLabel();
}

void TournamentDirectorFrame::OnTimer(wxTimerEvent&)
{
    // Time left comes from the stopwatch, not from counting ticks, so late or lost ticks do not
    // make the clock drift. Whole seconds are taken off: with 90 seconds set, 2500 ms leave 88.
    const long remaining = roundSeconds - stopwatch.Time() / 1000;
    // The label is still updated after the last tick, so the clock ends at zero.
    if (remaining <= 0)
        timer.Stop();
    UpdateTimerLabel();
}

void TournamentDirectorFrame::UpdateTimerLabel()
{
    // A tick can come late, after the round's end; the clock must not show negative time.
    const long left = std::max(0L, roundSeconds - stopwatch.Time() / 1000);
    timerLabel->SetLabel(wxString::FromUTF8(TheLanguage().FormatTimeLeft(left)));
}

void TournamentDirectorFrame::UpdateCall(const DirectorCall& call)
{
    callSheet->UpdateCall(call);
}

void TournamentDirectorFrame::OnDirectorMoved(const std::string& table, const std::string& director)
{
    callSheet->OnDirectorMoved(table, director);
}

// Runs send only if SetWaitForReply agrees. Otherwise the press is dropped, not queued, and the
// user has to press again.
template <typename Send>
void TournamentDirectorFrame::Awaited(Send send)
{
    ServerCommand* command = controller ? controller->GetHost().GetServerCommand() : nullptr;
    if (command && command->SetWaitForReply())
        send(*command);
}

void TournamentDirectorFrame::OnButton(wxCommandEvent& event)
{
    if (!controller)
        return;
    TournamentHost& host = controller->GetHost();
    ServerCommand* command = host.GetServerCommand();
    // Set Timer and Next Round send the same Timer("0"); they differ in that Next Round goes
    // through Awaited and so can be refused while a reply is pending.
    switch (event.GetId()) {
    case ID_ADD: {
        std::shared_ptr<Tournament> tournament = host.GetCurrentTournament();
        if (tournament && tournament->participantType > 0)
            controller->showParticipantAdd(this);
        break;
    }
    // These four only show their window; the work happens in the callbacks set by CreateDialogs.
    case ID_EDIT_PLAYER: editInput->Show(); break;
    case ID_BROADCAST_SPECTATORS: spectatorInput->Show(); break;
    case ID_BROADCAST: broadcastInput->Show(); break;
    case ID_SET_PAUSE: breakInput->Show(); break;
    case ID_PLUS_30S:
    case ID_PLUS_1M:
    case ID_PLUS_2M:
    case ID_PLUS_5M: {
        // Indexed by the distance from ID_PLUS_30S, so the four ids must be consecutive and in
        // this order: ID_PLUS_2M is 2 further and sends "+120".
        static const char* const steps[] = {"+30", "+60", "+120", "+300"};
        if (command)
            command->Timer(steps[event.GetId() - ID_PLUS_30S]);
        break;
    }
    case ID_SET_TIMER:
        if (command)
            command->Timer("0");
        break;
    case ID_NEXT_ROUND:
        Awaited([](ServerCommand& c) { c.Timer("0"); });
        break;
    case ID_GAME_RESULT: host.ShowViewPlayedGame(); break;
    case ID_SHOW_LOG: host.ShowCurrentBoardLog(); break;
    case ID_SKIP_BOARD: SkipBoard(); break;
    case ID_UNDO: {
        const int table = host.GetTableNumber();
        Awaited([table](ServerCommand& c) { c.Undo(table); });
        break;
    }
    case ID_JOIN_VIDEO: {
        const ClientUser* user = host.GetUser();
        if (command && user && user->chair.GetValue() != -1)
            command->VideoBridgeWatch(true);
        break;
    }
    case ID_LOBBY:
        Awaited([](ServerCommand& c) { c.JoinTableById(LOBBY_TABLE, 0); });
        break;
    default: event.Skip(); break;
    }
}

// Uses the controller without a check: OnButton has made sure of it before calling.
void TournamentDirectorFrame::SkipBoard()
{
    TournamentHost& host = controller->GetHost();
    if (!host.HasTable())
        return;
    const wxString text = TheLanguage().Tr("DLG_NEW_BOARD", host.GetTableLabel());
    if (host.ShowMessageBox(text, Tr("DLG_NEW_BOARD_TITLE"), this, wxYES | wxNO, wxYES) != wxYES)
        return;
    // Command and table number are read after the answer rather than before the question, which
    // can stand on the screen for a while.
    if (ServerCommand* command = host.GetServerCommand())
        command->NewBoard(host.GetTableNumber(), 0);
}

// Sends the choice at once, without a confirming button. No selection gives -1, which the range
// check stops before criteria is indexed.
void TournamentDirectorFrame::OnCriterion(wxCommandEvent&)
{
    const int selected = criterionChoice->GetSelection();
    ServerCommand* command = controller ? controller->GetHost().GetServerCommand() : nullptr;
    if (!command || selected < 0 || selected >= static_cast<int>(criteria.size()))
        return;
    command->TournamentAdminReady(criteria[static_cast<std::size_t>(selected)].criterion);
}

// Blanks around the name are dropped, so "  abc " looks for "abc" and a text of blanks does
// nothing. The input is passed as the parent of what opens next.
void TournamentDirectorFrame::EditParticipant(const wxString& name)
{
    const std::string member = name.Strip(wxString::both).utf8_string();
    if (!member.empty() && controller)
        controller->showParticipantInfoWithMember(member, editInput);
}

// Only an empty text is held back; unlike a participant's name it is not stripped, so blanks are
// sent as typed.
void TournamentDirectorFrame::Broadcast(int channel, const wxString& text)
{
    ServerCommand* command = controller ? controller->GetHost().GetServerCommand() : nullptr;
    if (command && !text.empty())
        command->Chat(channel, text.utf8_string(), std::string());
}

// Text that is not a whole number of minutes is reported back to the user and nothing is sent.
void TournamentDirectorFrame::SetBreak(const wxString& text)
{
    if (!controller)
        return;
    TournamentHost& host = controller->GetHost();
    int minutes = 0;
    if (!ParseBreakMinutes(text.utf8_string(), minutes)) {
        host.SystemMessage(TheLanguage().Tr("MSG_INVALID_INPUT_MINUTES", text).utf8_string());
        return;
    }
    std::shared_ptr<Tournament> tournament = host.GetCurrentTournament();
    ServerCommand* command = host.GetServerCommand();
    // The break goes to the round current when the input is confirmed, not when it was opened. "5"
    // sends 300 seconds and "-5" sends -300.
    if (tournament && command)
        command->PauseSet(tournament->currentRound, minutes * 60, 0);
}
