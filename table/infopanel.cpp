/*
 * Builds and paints a rounded box with a title and a grid of text cells, and runs a countdown in
 * the last row's value cell. Create must come first, because it makes the labels and the timer
 * that the setters and SetCountdown use. SetCountdown then stores the length and starts the
 * stopwatch and the timer; each tick works out the time left from those two and writes it through
 * SetValue. UpdateAppearance gives the box and its child windows the table's current font and
 * colours.
 */
#include "table/infopanel.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "app/language.h"
#include "controls/controlservices.h"
#include "controls/labelctrl.h"
#include "controls/unitlines.h"
#include "table/infotexts.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(InfoPanel, wxPanel);

InfoPanel::InfoPanel() : clock(&SteadyClock()), stopwatch(SteadyClock())
{
}

InfoPanel::~InfoPanel()
{
    if (timer)
        timer->Stop();
}

bool InfoPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // wxAutoBufferedPaintDC in OnPaint needs this background style. Nothing erases the window
    // beforehand, so OnPaint has to fill the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    // The order matters: CreateControls installs the sizer that the next line dereferences, and it
    // creates the windows that UpdateAppearance styles and lays out.
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Bind(wxEVT_PAINT, &InfoPanel::OnPaint, this);
    Bind(wxEVT_TIMER, &InfoPanel::OnTimer, this, ID_COUNTDOWN);
    UpdateAppearance();
    return true;
}

void InfoPanel::CreateControls()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(5, 5, 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    row->Add(column, 1, wxALL, 2);
    titlePanel = new wxPanel(this, ID_TITLE);
    titleLabel = new LabelCtrl(titlePanel, wxID_STATIC, "Title", wxDefaultPosition, wxDefaultSize, 0, "label");
    auto* titleSizer = new wxBoxSizer(wxHORIZONTAL);
    titleSizer->Add(titleLabel, 1, wxLEFT | wxRIGHT, 2);
    titlePanel->SetSizer(titleSizer);
    column->Add(titlePanel, 0, wxEXPAND | wxBOTTOM, 1);
    auto* grid = new wxFlexGridSizer(4, 2, 1, 1);
    grid->AddGrowableCol(1);
    // The grid fills row by row, so even indexes are captions and odd ones values: row r uses
    // cells 2r and 2r + 1, and the countdown in row 2 lands in cell 5.
    for (int i = 0; i < 2 * ROWS; ++i) {
        cellPanels[i] = new wxPanel(this, ID_FIRST_CELL + i);
        cellLabels[i] = new LabelCtrl(cellPanels[i], wxID_STATIC, "Value", wxDefaultPosition, wxDefaultSize, 0,
                                      "label");
        auto* cellSizer = new wxBoxSizer(wxHORIZONTAL);
        cellSizer->Add(cellLabels[i], 1, wxLEFT | wxRIGHT, 2);
        cellPanels[i]->SetSizer(cellSizer);
        grid->Add(cellPanels[i], 0, wxEXPAND);
        cellLabels[i]->SetLabel(wxString());
    }
    titleLabel->SetLabel(wxString());
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    SetSizer(row);
    // The timer sends its events to this panel under ID_COUNTDOWN, the same id that Create binds
    // to OnTimer.
    timer = std::make_unique<wxTimer>(this, ID_COUNTDOWN);
}

void InfoPanel::UpdateAppearance()
{
    // The font is derived from the parent's, so the parent must have its new font before this
    // runs.
    const wxFont font = TheFonts().GetRelativeFont(GetParent(), 0, 400);
    const wxColour text = GetTableTextColour();
    const wxColour background = GetTableHighlightColour();
    SetFont(font);
    SetForegroundColour(text);
    SetBackgroundColour(background);
    std::vector<wxWindow*> windows{titlePanel, titleLabel};
    for (int i = 0; i < 2 * ROWS; ++i) {
        windows.push_back(cellPanels[i]);
        windows.push_back(cellLabels[i]);
    }
    for (wxWindow* window : windows) {
        if (!window)
            continue;
        window->SetFont(font);
        window->SetForegroundColour(text);
        window->SetBackgroundColour(background);
    }
    // A new font changes the text sizes, so the cells are laid out again before the repaint.
    Layout();
    Refresh(false);
}

void InfoPanel::SetClock(Clock& value)
{
    // The stopwatch is replaced by a new one on the given clock, so call this before SetCountdown,
    // not during a countdown. The clock is held by address and must outlive its use here.
    clock = &value;
    stopwatch = Stopwatch(value);
}

// ---- texts --------------------------------------------------------------------------

wxString InfoPanel::GetTitle() const
{
    return titleLabel ? titleLabel->GetLabel() : wxString();
}

wxString InfoPanel::GetCaption(int row) const
{
    return row >= 0 && row < ROWS && cellLabels[2 * row] ? cellLabels[2 * row]->GetLabel() : wxString();
}

wxString InfoPanel::GetValue(int row) const
{
    return row >= 0 && row < ROWS && cellLabels[2 * row + 1] ? cellLabels[2 * row + 1]->GetLabel() : wxString();
}

void InfoPanel::SetTitleText(const wxString& text)
{
    if (titleLabel && titleLabel->GetLabel() != text)
        titleLabel->SetLabel(text);
}

void InfoPanel::SetCaption(int row, const wxString& text)
{
    // Rows out of range are ignored. Comparing first avoids a needless repaint when the text is
    // unchanged.
    if (row >= 0 && row < ROWS && cellLabels[2 * row]->GetLabel() != text)
        cellLabels[2 * row]->SetLabel(text);
}

void InfoPanel::SetValue(int row, const wxString& text)
{
    if (row >= 0 && row < ROWS && cellLabels[2 * row + 1]->GetLabel() != text)
        cellLabels[2 * row + 1]->SetLabel(text);
}

// ---- countdown ------------------------------------------------------------------------

void InfoPanel::SetCountdown(int seconds)
{
    // Zero and negative lengths are the way to cancel a countdown; -1 marks that none is set.
    if (seconds < 1) {
        if (timer)
            timer->Stop();
        countdownSeconds = -1;
        stopwatch.Pause();
        return;
    }
    stopwatch.Start();
    // Set before CountdownText is called, which computes from this field and the stopwatch.
    countdownSeconds = seconds;
    SetValue(2, CountdownText());
    // Starting a wxTimer that is already running restarts it, so a new countdown simply replaces
    // the previous one.
    timer->Start(1000, wxTIMER_CONTINUOUS);
}

wxString InfoPanel::CountdownText() const
{
    const std::int64_t left = CountdownLeft(countdownSeconds, stopwatch.Time());
    return wxString::FromUTF8(TheLanguage().FormatTimeLeft(left));
}

void InfoPanel::OnTimer(wxTimerEvent&)
{
    // The countdown ends at zero or below, showing the zero time: a tick
    // late by a second would otherwise count on into negative times.
    const std::int64_t left = CountdownLeft(countdownSeconds, stopwatch.Time());
    // The time left is measured afresh on each tick instead of being counted down by one, so late
    // or dropped ticks do not add up to an error.
    if (left <= 0) {
        if (timer)
            timer->Stop();
        SetValue(2, wxString::FromUTF8(TheLanguage().FormatTimeLeft(0)));
        return;
    }
    SetValue(2, CountdownText());
}

// ---- painting --------------------------------------------------------------------------

void InfoPanel::OnPaint(wxPaintEvent&)
{
    // The paint DC is created before the size check because a wxWidgets paint handler has to
    // create one even when it draws nothing.
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const wxWindow* parent = GetParent();
    // The parent's colour fills the corners outside the rounded outline, so the box seems to sit
    // directly on the table.
    dc.SetBackground(wxBrush(parent ? parent->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    // Corners and outline in window units: the toolkit draws them with the
    // display's pixels.
    dc.SetBrush(wxBrush(GetTableHighlightColour()));
    dc.SetPen(wxPen(GetTableBackgroundColour(), 1));
    UnitLines lines(dc);
    dc.DrawRoundedRectangle(wxPoint(0, 0), size, 4);
}
