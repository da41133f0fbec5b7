#pragma once
// BTBasePanel: the base of the auction list (BiddingPanel) and the trick
// list (TricksPanel). It owns a header row with the four players and a grid
// of five columns (column 0 for row labels or spacers, columns 1-4 the seats)
// in a scrolled area, keeps the newest row in view unless the user scrolled
// away (following resumes 5 s later, or at once when he scrolls back to the
// end), and knows whether it is docked in the table view or floats in a
// frame of its own.
//
// Columns: from left to right the view chair's right-hand neighbour, the view
// chair, its left-hand neighbour and its partner. The table view passes the
// chair drawn at the top of the table, so the user's own seat is the last
// column.
//
// A list derives from this base by building its cells after the base's
// CreateControls (children of GetScrolledArea(), added to GetGrid() five per
// row), and implementing Clear (after the base's), Rebuild and OnFrameClose.
// Rebuild fills the list from Record(): the record set with SetHistory, the
// live record of the user's table for SetHistory(nullptr), none after
// ClearHistory.
#include "model/chair.h"

#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <string>
#include <vector>

class CHistory;
class ClientUser;
class LabelCtrl;
class TableController;
class wxFlexGridSizer;
class wxScrollWinEvent;

class BTBasePanel : public wxPanel {
public:
    enum { ID_RESUME_TIMER = 3547 };
    // Seconds after scrolling away until the list follows the newest row again.
    static constexpr int RESUME_DELAY = 5;

    BTBasePanel();
    ~BTBasePanel() override;

    // Creates the window, its controls (CreateControls, then Clear) and applies
    // the appearance.
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name);

    // ---- what a list supplies ------------------------------------------------
    virtual void CreateControls();
    // The base only redraws the headers.
    virtual void Clear();
    virtual void Rebuild() = 0;
    // The list's floating frame was closed or docked again.
    virtual void OnFrameClose() = 0;
    virtual void Paint(wxDC& dc);
    // The texts the list shows, cell by cell (for tests and the table trace).
    virtual std::vector<std::string> GetCellTexts() const { return {}; }

    bool SetFont(const wxFont& font) override;
    wxSize GetMinSize() const override;

    // ---- what the table view calls -------------------------------------------
    // The live record and the logged-in user come from the controller.
    void SetController(TableController* controller) { this->controller = controller; }
    TableController* GetController() const { return controller; }
    // The record to show (null: the live record of the table), then Rebuild.
    void SetHistory(CHistory* record);
    // Shows no record, then Rebuild.
    void ClearHistory();
    // The chair of the second column, then Rebuild.
    void SetViewChair(const Chair& chair);
    Chair GetViewChair() const { return viewChair; }
    // The name shown over a seat's column; empty: the translated seat name.
    void SetPlayerName(const wxString& name, const Chair& chair);
    void ApplyAppearance();
    // Lays the grid out again (with window updates frozen), grows a floating
    // frame to the grid, scrolls to the newest row while following, and
    // redraws the headers.
    void Relayout();
    // The same, under the name the trick list uses.
    void UpdateLayout() { Relayout(); }
    void UpdateHeaders();

    // ---- state ----------------------------------------------------------------
    // Column 0-3 of a seat (0 for a chair that is no seat).
    int ColumnOf(const Chair& chair) const { return ColumnOfSeat(viewChair, chair); }
    static int ColumnOfSeat(const Chair& viewChair, const Chair& chair);
    // The seat shown in a column 0-3.
    static Chair SeatOfColumn(const Chair& viewChair, int column);
    // Whether a header text of 40 "E"s in the header font fits the width.
    static bool HeadersFitNames(int textWidth, int panelWidth) { return textWidth < panelWidth; }
    bool IsDocked() const { return docked; }
    bool IsFollowing() const { return follow; }
    wxString GetHeaderText(int column) const;
    wxScrolled<wxPanel>* GetScrolledArea() const { return scrolled; }
    wxFlexGridSizer* GetGrid() const { return grid; }
    bool IsResumeTimerRunning() const { return resumeTimer && resumeTimer->IsRunning(); }

    void OnScroll(wxScrollWinEvent& event);
    void OnTimer(wxTimerEvent& event);

protected:
    // The shown record, or null.
    CHistory* Record() const;
    // Whether the shown record is the live record of the board being played.
    bool IsLiveRecord() const;
    // The logged-in user (null without one).
    const ClientUser* User() const;
    // Base construction state; the lists run it again in their constructors.
    void Init();

    TableController* controller = nullptr;
    // Set by SetHistory; history null then means the live record.
    bool showing = false;
    CHistory* history = nullptr;
    Chair viewChair = Chair(Chair::NORTH);
    bool docked = false;
    bool scrollingEnabled = false;
    wxString playerNames[4];

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void StartFollowing();
    void StopFollowing();
    void ScrollToEnd();

    LabelCtrl* headers[4] = {};
    // The headers' bold font and the width of 40 letters in it, measured
    // again only when the panel's font changes (the font it was made from).
    wxFont headerFontSource;
    wxFont headerFont;
    int headerBoldWidth = 0;
    wxScrolled<wxPanel>* scrolled = nullptr;
    wxFlexGridSizer* grid = nullptr;
    bool follow = true;
    int resumeDelay = RESUME_DELAY;
    wxTimer* resumeTimer = nullptr;
};
