#pragma once
// InfoPanel: the base of the table's two information panels (game
// information and score): a rounded box with a title line over three
// caption/value rows, and the round countdown that the score panel shows
// (a one-second timer over a stopwatch). A value is set only when its text
// changes, so an update with the same texts does not flicker.
#include "protocol/clock.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <memory>

class LabelCtrl;
class TableController;

class InfoPanel : public wxPanel {
public:
    enum { ID_TITLE = 10000, ID_FIRST_CELL = 10011, ID_COUNTDOWN = 26777 };
    static constexpr int ROWS = 3;

    InfoPanel();
    ~InfoPanel() override;
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    // Fonts and colours again (after a settings change).
    virtual void UpdateAppearance();
    void SetController(TableController* controller) { this->controller = controller; }
    // The clock of the countdown's stopwatch (tests set the time by hand).
    void SetClock(Clock& clock);

    // Starts the round countdown of that many seconds in row 3; below 1 it
    // stops (the shown text stays).
    void SetCountdown(int seconds);
    // The time left, as "1:30" (with "-" once it is past).
    wxString CountdownText() const;
    // Seconds of the running countdown, -1 when stopped.
    int GetCountdownSeconds() const { return countdownSeconds; }
    bool IsCountdownRunning() const { return timer && timer->IsRunning(); }
    void OnTimer(wxTimerEvent& event);

    wxString GetTitle() const;
    // Row 0-2.
    wxString GetCaption(int row) const;
    wxString GetValue(int row) const;

protected:
    void SetTitleText(const wxString& text);
    void SetCaption(int row, const wxString& text);
    void SetValue(int row, const wxString& text);

    TableController* controller = nullptr;
    int countdownSeconds = 0;

private:
    void CreateControls();
    void OnPaint(wxPaintEvent& event);

    wxPanel* titlePanel = nullptr;
    LabelCtrl* titleLabel = nullptr;
    wxPanel* cellPanels[2 * ROWS] = {};
    LabelCtrl* cellLabels[2 * ROWS] = {};
    std::unique_ptr<wxTimer> timer;
    Clock* clock = nullptr;
    Stopwatch stopwatch;
};
