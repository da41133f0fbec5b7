/*
 * Runs a scrolled five-column grid whose first row heads the four seats. Create builds the window,
 * then CreateControls makes the scrolled area, grid, headers and timer and decides from the parent
 * whether the panel is docked. The setters for record and view chair store their value and call
 * the derived list's Rebuild, which can read the record through Record. Relayout sizes the grid,
 * scrolls to the end while follow is set, and renews the headers. Scroll events and the resume
 * timer steer that shared follow flag.
 */
#include "table/btbasepanel.h"

#include "app/colours.h"
#include "app/showntext.h"
#include "app/config.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/unitlines.h"
#include "model/clientuser.h"
#include "model/history.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

constexpr int SCROLL_STEP = 10;

wxString SeatName(int chair)
{
    return wxString::FromUTF8(TheLanguage().GetChairName(chair));
}

}  // namespace

BTBasePanel::BTBasePanel()
{
    Init();
}

BTBasePanel::~BTBasePanel()
{
    // The timer is no child window, so the toolkit does not delete it with the panel.
    if (resumeTimer)
        resumeTimer->Stop();
    delete resumeTimer;
}

// Leaves controller, resumeTimer and the cached header font alone. It drops the control pointers
// without destroying the controls, so it belongs before Create; run later, the panel would lose
// its grid and headers.
void BTBasePanel::Init()
{
    for (auto& header : headers)
        header = nullptr;
    scrolled = nullptr;
    grid = nullptr;
    showing = false;
    history = nullptr;
    viewChair = Chair(Chair::NORTH);
    docked = false;
    scrollingEnabled = false;
    follow = true;
    resumeDelay = RESUME_DELAY;
    for (int c = 0; c < 4; ++c)
        playerNames[c] = SeatName(c);
}

bool BTBasePanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                         const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, style, name))
        return false;
    Bind(wxEVT_SIZE, &BTBasePanel::OnSize, this);
    Bind(wxEVT_PAINT, &BTBasePanel::OnPaint, this);
    Bind(wxEVT_TIMER, &BTBasePanel::OnTimer, this, ID_RESUME_TIMER);
    // CreateControls and Clear are virtual and are called here, not in the constructor, where a
    // derived list's versions would not run yet. ApplyAppearance comes last because it needs the
    // docked flag and the child windows.
    CreateControls();
    Clear();
    ApplyAppearance();
    return true;
}

void BTBasePanel::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    scrolled = new wxScrolled<wxPanel>(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL, "panel");
    // A font of its own (the same): the toolkit's paint of the list asks for
    // it on every card, and a font from the theme is a style lookup each time.
    scrolled->SetOwnFont(scrolled->GetFont());
    scrolled->SetSizer(inner);
    scrolled->Bind(wxEVT_SCROLLWIN_TOP, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_BOTTOM, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_LINEUP, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_LINEDOWN, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_PAGEUP, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_PAGEDOWN, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_THUMBTRACK, &BTBasePanel::OnScroll, this);
    scrolled->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &BTBasePanel::OnScroll, this);

    grid = new wxFlexGridSizer(5, 0, 0);
    for (int column = 1; column <= 4; ++column)
        grid->AddGrowableCol(column);
    // An empty cell takes column 0 of the header row. Without it the headers would land in columns
    // 0 to 3 and the first cell of the next row would complete the header row.
    grid->Add(0, 0);
    for (auto& header : headers) {
        header = new LabelCtrl(scrolled, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, LabelCtrl::CENTRE,
                               "label");
        grid->Add(header, 0, wxEXPAND);
    }
    outer->Add(scrolled, 1, wxEXPAND | wxALL, 2);
    inner->Add(grid, 0, wxEXPAND | wxALL, 2);

    docked = dynamic_cast<TablePanel*>(GetParent()) != nullptr;
    scrollingEnabled = docked;
    if (docked) {
        inner->AddStretchSpacer();
        scrolled->EnableScrolling(true, true);
        scrolled->SetScrollRate(0, SCROLL_STEP);
    } else {
        scrolled->EnableScrolling(false, false);
        scrolled->SetScrollRate(0, 0);
    }
    SetSizer(outer);
    Layout();
    if (!resumeTimer)
        resumeTimer = new wxTimer(this, ID_RESUME_TIMER);
}

void BTBasePanel::Clear()
{
    UpdateHeaders();
}

// ---- record and columns ---------------------------------------------------------

CHistory* BTBasePanel::Record() const
{
    // Nothing to show gives null, a set record wins, and otherwise the controller is asked on each
    // call, so the live record's pointer is not stored here.
    if (!showing)
        return nullptr;
    if (history)
        return history;
    return controller ? controller->GetHistory() : nullptr;
}

bool BTBasePanel::IsLiveRecord() const
{
    const CHistory* record = Record();
    return record && record->inUse;
}

const ClientUser* BTBasePanel::User() const
{
    return controller ? controller->GetUser() : nullptr;
}

void BTBasePanel::SetHistory(CHistory* record)
{
    showing = true;
    // The pointer is only borrowed, so the record must stay alive until SetHistory or ClearHistory
    // replaces it.
    history = record;
    Rebuild();
}

void BTBasePanel::ClearHistory()
{
    showing = false;
    history = nullptr;
    Rebuild();
}

void BTBasePanel::SetViewChair(const Chair& chair)
{
    viewChair = chair;
    Rebuild();
}

int BTBasePanel::ColumnOfSeat(const Chair& viewChair, const Chair& chair)
{
    // Column 0 belongs to the seat before the view chair. With North as view chair, first is West,
    // so West, North, East and South get columns 0 to 3. A view chair that is no seat gives the
    // same order.
    const Chair first = viewChair.isPlayer() ? viewChair.Previous() : Chair(Chair::WEST);
    const Chair column = chair - first;
    return column.isPlayer() ? column.GetValue() : 0;
}

Chair BTBasePanel::SeatOfColumn(const Chair& viewChair, int column)
{
    const Chair first = viewChair.isPlayer() ? viewChair.Previous() : Chair(Chair::WEST);
    // The double modulo also brings negative columns into 0 to 3, since % keeps the sign in C++:
    // -1 becomes (-1 + 4) % 4 = 3, and 5 becomes 1.
    return first + Chair(((column % 4) + 4) % 4);
}

void BTBasePanel::SetPlayerName(const wxString& name, const Chair& chair)
{
    if (!chair.isPlayer())
        return;
    playerNames[chair.GetValue()] = name.empty() ? SeatName(chair.GetValue()) : ShownName(name);
    Relayout();
}

// ---- headers, layout, appearance -------------------------------------------------

void BTBasePanel::UpdateHeaders()
{
    if (!headers[0])
        return;
    // Each card and each call comes here: the toolkit is asked to measure
    // only when the panel's font is another one.
    const wxFont source = GetFont();
    // Compares the identity of the shared font data, not its attributes. headerFontSource holds a
    // reference to that data, so the address cannot be reused by another font while it serves as
    // the cache key.
    if (!headerFont.IsOk() || source.GetRefData() != headerFontSource.GetRefData()) {
        headerFontSource = source;
        headerFont = source;
        headerFont.SetWeight(wxFONTWEIGHT_BOLD);
        wxClientDC dc(this);
        dc.SetFont(headerFont);
        headerBoldWidth = dc.GetTextExtent(wxString('E', 40)).x;
    }
    const wxFont& font = headerFont;
    // One test decides for all four headers. If 40 bold letters do not fit, each shows just the
    // first letter of the translated seat name, even where a player name is set; equal widths
    // count as not fitting.
    const bool wide = HeadersFitNames(headerBoldWidth, GetClientSize().x);
    for (int column = 0; column < 4; ++column) {
        const Chair seat = SeatOfColumn(viewChair, column);
        wxString text = playerNames[seat.GetValue()];
        if (!wide)
            text = SeatName(seat.GetValue()).Left(1).Upper();
        headers[column]->SetFont(font);
        if (headers[column]->GetLabel() != text)
            headers[column]->SetLabel(text);
    }
}

wxString BTBasePanel::GetHeaderText(int column) const
{
    return column >= 0 && column < 4 && headers[column] ? headers[column]->GetLabel() : wxString();
}

void BTBasePanel::Relayout()
{
    if (!scrolled || !grid)
        return;
    // Not frozen: nothing here paints (the toolkit paints when the event
    // loop runs again), and freezing the list freezes each of its cells.
    const int clientWidth = scrolled->GetClientSize().x;
    scrolled->Layout();
    // Takes the new virtual size from the sizer, which can show or hide the scrollbar. ScrollToEnd
    // works from that size, so it has to come later.
    scrolled->FitInside();
    scrolled->Refresh(false);
    if (GetParent() && !docked)
        GetParent()->SetClientSize(GetClientSize().x, grid->GetSize().y + 20);
    if (follow)
        ScrollToEnd();
    if (scrolled->GetClientSize().x != clientWidth)
        Refresh(true);
    UpdateHeaders();
}

void BTBasePanel::ScrollToEnd()
{
    if (!scrollingEnabled || !scrolled)
        return;
    int x = 0;
    int step = 1;
    scrolled->GetScrollPixelsPerUnit(&x, &step);
    if (step <= 0)
        return;
    // Rounds up to whole scroll units so that a partly filled last unit is reached: 205 pixels at
    // a step of 10 give (205 + 9) / 10 = 21. The -1 below leaves the horizontal position as it is.
    const int end = (scrolled->GetVirtualSize().y + step - 1) / step;
    scrolled->Scroll(-1, end);
}

bool BTBasePanel::SetFont(const wxFont& font)
{
    // The scrolled area has a font of its own since CreateControls, so it must be told separately.
    // The headers are renewed after the panel's font is set, because their bold font is derived
    // from it.
    if (scrolled)
        scrolled->SetFont(font);
    const bool changed = wxPanel::SetFont(font);
    UpdateHeaders();
    return changed;
}

wxSize BTBasePanel::GetMinSize() const
{
    if (docked || !grid)
        return wxSize(-1, -1);
    const wxSize size = grid->GetMinSize();
    return wxSize(size.x, size.y + 10);
}

void BTBasePanel::ApplyAppearance()
{
    wxColour background = GetBackgroundColour();
    wxColour text = GetForegroundColour();
    if (docked) {
        background = GetTableHighlightColour();
        text = GetTableTextColour();
    }
    SetBackgroundColour(background);
    SetForegroundColour(text);
    if (scrolled) {
        scrolled->SetBackgroundColour(background);
        scrolled->SetForegroundColour(text);
        for (wxWindow* child : scrolled->GetChildren()) {
            child->SetBackgroundColour(background);
            child->SetForegroundColour(text);
        }
    }
    if (GetParent())
        SetFont(TheFonts().GetRelativeFont(GetParent(), 0, 400));
    SetSize(FromDIP(TheConfig().GetReviewPanelSize().x), GetSize().y);
    Relayout();
    Refresh();
}

// ---- painting -----------------------------------------------------------------------

void BTBasePanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Paint(dc);
}

void BTBasePanel::Paint(wxDC& dc)
{
    const wxWindow* parent = GetParent();
    // The parent's colour goes underneath, so the area outside the rounded corners blends into the
    // parent.
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    if (!docked)
        return;
    // Corners and outline in window units: the toolkit draws them with the
    // display's pixels.
    dc.SetBrush(wxBrush(GetTableHighlightColour()));
    dc.SetPen(wxPen(GetTableBackgroundColour(), 1));
    UnitLines lines(dc);
    dc.DrawRoundedRectangle(wxPoint(0, 0), GetClientSize(), 4);
}

void BTBasePanel::OnSize(wxSizeEvent& event)
{
    if (grid)
        UpdateHeaders();
    event.Skip();
}

// ---- following the newest row --------------------------------------------------------

void BTBasePanel::StartFollowing()
{
    follow = true;
    ScrollToEnd();
    if (resumeTimer)
        resumeTimer->Stop();
}

// Each call restarts the timer, so the delay of 5 * 1000 ms counts from the latest scroll away.
// With a delay of 0 or less no timer runs, and following resumes only through StartFollowing.
void BTBasePanel::StopFollowing()
{
    follow = false;
    if (!resumeTimer)
        return;
    if (resumeDelay > 0)
        resumeTimer->Start(resumeDelay * 1000, wxTIMER_CONTINUOUS);
    else
        resumeTimer->Stop();
}

void BTBasePanel::OnScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_BOTTOM) {
        StartFollowing();
    } else if (type == wxEVT_SCROLLWIN_TOP || type == wxEVT_SCROLLWIN_LINEUP || type == wxEVT_SCROLLWIN_PAGEUP ||
               type == wxEVT_SCROLLWIN_THUMBTRACK) {
        StopFollowing();
    } else if (scrolled) {
        // One line or page down, or the thumb released: following again only
        // once the end is reached.
        const int position = scrolled->GetScrollPos(wxVERTICAL);
        // All three values are in scroll units: position 30 with a thumb of 20 in a range of 50 is
        // the end (50 >= 50), position 29 is not.
        const int thumb = scrolled->GetScrollThumb(wxVERTICAL);
        const int range = scrolled->GetScrollRange(wxVERTICAL);
        if (position + thumb >= range)
            StartFollowing();
        else
            StopFollowing();
    }
    // Skipping passes the event on to the toolkit, which does the actual scrolling.
    event.Skip();
}

// Sets only the flag, so the list does not jump now but scrolls at the next Relayout. The timer is
// continuous and is therefore stopped at its first tick.
void BTBasePanel::OnTimer(wxTimerEvent&)
{
    follow = true;
    if (resumeTimer)
        resumeTimer->Stop();
}
