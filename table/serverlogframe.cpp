/*
 * Shows one board of a log at a time, as coloured lines narrowed by the filter text. The choice,
 * the keys and outside callers all pick a board through SelectBoardIndex, which sets boardNumber
 * and calls ShowLog; that rebuilds the view from log, boardNumber and the filter. The controls
 * must exist before SetLog runs, because it writes to them. An ordinary close keeps the frame,
 * with its log and filter, for the next Show.
 */
#include "table/serverlogframe.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/dip.h"
#include "app/fonts.h"
#include "app/language.h"
#include "app/texts.h"
#include "controls/richtextctrl.h"
#include "controls/placement.h"
#include "app/showntext.h"
#include "model/serverlog.h"
#include "table/serverloghost.h"

#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <climits>
#include <locale>
#include <stdexcept>
#include <string>

wxIMPLEMENT_CLASS(ServerLogFrame, wxFrame);

wxBEGIN_EVENT_TABLE(ServerLogFrame, wxFrame)
    EVT_CLOSE(ServerLogFrame::OnClose)
    EVT_WINDOW_DESTROY(ServerLogFrame::OnDestroy)
wxEND_EVENT_TABLE()

namespace {

// Searched from the top, and the first word found decides: a line with both " bid " and " chat "
// gets role 19. The spaces belong to the match, so "display" doesn't count as a play.
const struct {
    const char* word;
    int role;
} kLineKinds[] = {
    {" play ", 18},
    {" bid ", 19},
    {" chat ", 20},
    {" system ", 21},
};
const int kPlainRole = 7;

// Lower case for every script, whatever the program's C locale is (under
// the C locale the toolkit lowers ASCII letters only).
std::wstring LowerText(const wxString& text)
{
    // Built once and kept, since the filter lowers text for each line. Where the system has no
    // such locale the constructor throws, and the classic one is used instead.
    static const std::locale unicode = [] {
        try {
            return std::locale("C.UTF-8");
        } catch (const std::runtime_error&) {
            return std::locale::classic();
        }
    }();
    std::wstring out = text.ToStdWstring();
    // Lowers in place, one character for one, so the length never changes; for empty text the
    // range is empty.
    std::use_facet<std::ctype<wchar_t>>(unicode).tolower(&out[0], &out[0] + out.size());
    return out;
}

}  // namespace

int ServerLogLineRole(const wxString& line)
{
    for (const auto& kind : kLineKinds) {
        if (line.find(kind.word) != wxString::npos)
            return kind.role;
    }
    return kPlainRole;
}

bool ServerLogLineShown(const wxString& line, const wxString& filter)
{
    // An empty filter lets each line through. Otherwise both sides are lowered, so "BID" finds
    // "bid"; spaces typed in the filter count as part of the text.
    return filter.empty() || LowerText(line).find(LowerText(filter)) != std::wstring::npos;
}

ServerLogFrame::ServerLogFrame(wxWindow* parent, std::shared_ptr<ServerLog> shown, std::shared_ptr<ServerLogHost> owner)
    : host(std::move(owner))
{
    Init();
    Create(parent);
    SetLog(std::move(shown));
}

ServerLogFrame::~ServerLogFrame()
{
    // The destroy handlers read members: run them while those still exist.
    SendDestroyEvent();
}

bool ServerLogFrame::Show(bool show)
{
    // The flag is set only when no saved position was found, and is cleared here, so later shows
    // leave the window where the user moved it.
    if (show && placeAtFirstShow && !IsShown()) {
        placeAtFirstShow = false;
        CentreOnOwnerBelowMenusBeforeFirstShow(this);
    }
    return wxFrame::Show(show);
}

void ServerLogFrame::Init()
{
    seatCaption = nullptr;
    for (wxStaticText*& label : names)
        label = nullptr;
    boardCaption = nullptr;
    boardChoice = nullptr;
    filterCaption = nullptr;
    filter = nullptr;
    logView = nullptr;
}

bool ServerLogFrame::Create(wxWindow* parent)
{
    const long style = wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU | wxRESIZE_BORDER | wxFRAME_FLOAT_ON_PARENT |
                       wxFRAME_TOOL_WINDOW;
    if (!wxFrame::Create(parent, ID_FRAME, "Server Log", wxDefaultPosition, DipSize(400, 300), style, "frame"))
        return false;
    CreateControls();
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent))
        SetIcons(top->GetIcons());
    SetName("ServerLog");
    // UpdateTexts and SetFonts both end in Fit, which resizes the frame, so the saved or default
    // size has to be set after them.
    UpdateTexts();
    SetFonts();
    if (host)
        host->FloatOnParent(this, false);
    if (!TheConfig().LoadSizeAndPosition(this)) {
        SetSize(800, 640);
        // At its final size, not at the fitted one.
        CentreOnOwnerBelowMenus(this);
        placeAtFirstShow = true;
    }
    SetupEventHandlers();
    logView->SetAutoScroll(false);
    logView->lineLimit = 0;
    // Focus starts in the filter because the keys that change the board are handled there.
    filter->SetFocus();
    return true;
}

void ServerLogFrame::CreateControls()
{
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(frameSizer);
    auto* panel = new wxPanel(this, ID_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    frameSizer->Add(panel, 1, wxEXPAND);

    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    panel->SetSizer(panelSizer);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    // The second column takes the spare width, which stretches the filter field and the row of
    // names.
    grid->AddGrowableCol(1);
    panelSizer->Add(grid, 0, wxEXPAND);

    seatCaption = new wxStaticText(panel, ID_STATIC, "N/E/S/W", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    grid->Add(seatCaption, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    const char* initial[4] = {"North", "East", "South", "West"};
    for (int chair = 0; chair < 4; ++chair) {
        names[chair] = new wxStaticText(panel, ID_STATIC, initial[chair], wxDefaultPosition, wxDefaultSize, 0,
                                        "staticText");
        row->Add(names[chair], 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, 5);
    }
    // The stretching spacer pushes the board caption and choice to the right edge.
    row->Add(5, 5, 1);
    boardCaption = new wxStaticText(panel, ID_STATIC, "Board", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    row->Add(boardCaption, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // A placeholder entry; SetLog clears the list before it adds the log's boards.
    wxArrayString first;
    first.Add("1");
    boardChoice = new wxChoice(panel, ID_BOARD, wxDefaultPosition, DipSize(50, -1), first, 0, wxDefaultValidator,
                               "choice");
    boardChoice->SetSelection(0);
    row->Add(boardChoice, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    filterCaption = new wxStaticText(panel, ID_STATIC, "Filter", wxDefaultPosition, wxDefaultSize, 0, "staticText");
    grid->Add(filterCaption, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    filter = new wxTextCtrl(panel, ID_FILTER, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            "text");
    grid->Add(filter, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    logView = new RichTextCtrl(panel, ID_LOG, wxEmptyString, wxDefaultPosition, DipSize(100, 100),
                               wxRE_MULTILINE | wxRE_READONLY | wxWANTS_CHARS, wxDefaultValidator, "text");
    panelSizer->Add(logView, 1, wxEXPAND | wxALL, 5);
}

void ServerLogFrame::UpdateTexts()
{
    SetTitle(Tr("FSERVERLOG_TITLE"));
    seatCaption->SetLabel(Tr("L_NESW"));
    boardCaption->SetLabel(Tr("STR_BOARD"));
    filterCaption->SetLabel(Tr("STR_FILTER"));
    Layout();
    Fit();
}

void ServerLogFrame::SetFonts()
{
    const wxFont font = TheFonts().GetDefaultFont(Fonts::DEFAULT_WEIGHT);
    SetFont(font);
    seatCaption->SetFont(font);
    boardCaption->SetFont(font);
    for (wxStaticText* label : names)
        label->SetFont(font);
    const wxFont fixed = Fonts::FixedPitch(TheFonts().GetDefaultFont(Fonts::DEFAULT_WEIGHT), 11);
    logView->SetFont(fixed);
    // ShowLog writes its lines in the default style, so the font goes there as well as on the
    // control.
    wxRichTextAttr style = logView->GetDefaultStyleEx();
    style.SetFont(fixed);
    logView->SetDefaultStyle(style);
    Refresh();
    Layout();
    Fit();
}

void ServerLogFrame::SetupEventHandlers()
{
    Bind(wxEVT_DESTROY, &ServerLogFrame::OnDestroy, this, ID_FRAME);
    boardChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) {
        SelectBoardIndex(boardChoice->GetSelection());
        event.Skip();
    });
    // By key-up the field has taken the key, so ShowLog reads the new text; at key-down it would
    // still read the old.
    filter->Bind(wxEVT_KEY_UP, [this](wxKeyEvent& event) {
        ShowLog();
        event.Skip();
    });
    filter->Bind(wxEVT_KEY_DOWN, &ServerLogFrame::OnFilterKeyDown, this);
}

void ServerLogFrame::OnFilterKeyDown(wxKeyEvent& event)
{
    switch (event.GetKeyCode()) {
    case WXK_PAGEUP:
        SelectPreviousBoard();
        break;
    case WXK_PAGEDOWN:
        SelectNextBoard();
        break;
    case WXK_UP:
        if (event.ControlDown())
            SelectPreviousBoard();
        break;
    case WXK_DOWN:
        if (event.ControlDown())
            SelectNextBoard();
        break;
    default:
        break;
    }
    // Passes the key on to the field; without this, typed characters would never reach it.
    event.Skip();
}

void ServerLogFrame::OnClose(wxCloseEvent& event)
{
    TheConfig().SaveWindowSizeAndPosition(this);
    // A close that can't be vetoed destroys the frame. Otherwise the veto keeps it alive, so
    // pointers to it stay valid, and it is hidden unless the main window is minimised.
    if (event.CanVeto()) {
        if (!host || !host->IsMainWindowMinimised())
            Hide();
        event.Veto();
        return;
    }
    Destroy();
}

void ServerLogFrame::OnDestroy(wxWindowDestroyEvent& event)
{
    // The children's destroy events come up here too; only the frame's own
    // ends its stay-above relation. Bound and in the table alike, it runs
    // at most once for the frame.
    if (event.GetWindow() == this && host && !floatReleased) {
        floatReleased = true;
        host->FloatOnParent(this, false);
    }
    event.Skip();
}

void ServerLogFrame::SetLog(std::shared_ptr<ServerLog> next)
{
    // Compared before the move, which empties next. A different or null log drops the board
    // number, which belonged to the former game.
    if (!log || !next || *next != *log)
        boardNumber = 0;
    log = std::move(next);
    boardChoice->Clear();
    for (int chair = 0; chair < 4; ++chair)
        names[chair]->SetLabel(log ? ShownName(wxString::FromUTF8(log->names[chair])) : wxString());
    if (log && !log->boards.empty()) {
        for (const auto& board : log->boards)
            boardChoice->Append(wxString::Format("%d", board.first));
        boardChoice->Enable();
        // Selecting the last board also fills the view through ShowLog.
        SelectBoardIndex(static_cast<int>(boardChoice->GetCount()) - 1);
    } else {
        boardChoice->Disable();
    }
    Layout();
    Refresh();
}

void ServerLogFrame::SelectBoard(int number)
{
    // Matches the whole entry, so 1 doesn't find "10". A number that isn't listed leaves the
    // present selection alone.
    const int index = boardChoice->FindString(wxString::Format("%d", number), false);
    if (index != wxNOT_FOUND)
        SelectBoardIndex(index);
}

void ServerLogFrame::SelectBoardIndex(int index)
{
    // Also turns away wxNOT_FOUND, which the choice returns when nothing is selected.
    if (index < 0 || index >= static_cast<int>(boardChoice->GetCount()))
        return;
    // Setting the selection from code sends no choice event, so ShowLog is called directly below.
    boardChoice->SetSelection(index);
    long number = 0;
    // Position and board number differ: with boards 3 and 7 listed, index 1 means board 7. The
    // range test guards the narrowing from long to int.
    if (boardChoice->GetString(index).ToLong(&number, 10) && number >= INT_MIN && number <= INT_MAX) {
        boardNumber = static_cast<int>(number);
        ShowLog();
    }
}

void ServerLogFrame::SelectPreviousBoard()
{
    const int index = boardChoice->GetSelection();
    // At the first entry this does nothing; it doesn't wrap round to the last.
    if (boardChoice->GetCount() > 0 && index > 0)
        SelectBoardIndex(index - 1);
}

void ServerLogFrame::SelectNextBoard()
{
    const int index = boardChoice->GetSelection();
    const int last = static_cast<int>(boardChoice->GetCount()) - 1;
    // Without the wxNOT_FOUND test, an index of -1 would pass as below last and select the first
    // entry.
    if (boardChoice->GetCount() > 0 && index != wxNOT_FOUND && index < last)
        SelectBoardIndex(index + 1);
}

void ServerLogFrame::ShowLog()
{
    // Holds back repainting while the lines are written. Each Freeze needs its Thaw, so a return
    // added in between would leave the view frozen.
    logView->Freeze();
    logView->Clear();
    const wxString typed = filter->GetValue();
    if (log) {
        // Uses find because indexing would add an empty board to the log, which the controller
        // shares. A number with no entry leaves the view empty.
        const auto board = log->boards.find(boardNumber);
        if (board != log->boards.end()) {
            for (const std::string& text : board->second) {
                const wxString line = wxString::FromUTF8(text);
                // Tested before the colour begins, so that each BeginTextColour meets its
                // EndTextColour. The filter and the role look at the whole line, so a match may
                // lie in a part that is cut from the display.
                if (!ServerLogLineShown(line, typed))
                    continue;
                logView->BeginTextColour(GetRoleTextColour(ServerLogLineRole(line)));
                // A line of the server's full size is cut before the view
                // lays it out (a run of tabs costs the square of its length).
                logView->WriteText(ShownMessage(line));
                logView->Newline();
                logView->EndTextColour();
            }
        }
    }
    logView->Thaw();
}
