#pragma once
// UserLeaveTableOpinionDialog: asks whether a player who left the table
// before the end of the round is to be reported. Not reporting is the
// default button; the report button becomes usable only after a countdown
// (its caption shows the seconds left). Ends with 1 (report) or 0 (no
// report); closed by its close box it ends with the cancel code. Made
// while the server's question is handled (an UnaskedScope lives), it comes
// by itself: it waits for the user to turn to it (controls/unaskeddialog.h).
#include "app/dip.h"
#include "controls/unaskeddialog.h"

#include <memory>

class LabelCtrl;
class wxButton;
class wxTimer;
class wxTimerEvent;

class UserLeaveTableOpinionDialog : public UnaskedDialog {
public:
    enum { ID_REPORT = 10002, ID_DONT_REPORT = 10003, ID_LABEL = 5105 };
    // What the dialog ends with (also the answer sent to the server).
    enum Answer { DONT_REPORT = 0, REPORT = 1 };

    UserLeaveTableOpinionDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = DipSize(400, 300),
                                long style = wxCAPTION | wxCLOSE_BOX);
    ~UserLeaveTableOpinionDialog() override;

    // Fills in the departed player's name and starts the countdown.
    void Setup(const wxString& name, int seconds);
    void StartCountdown(int seconds);
    // One second of the countdown (the timer's, also for tests).
    void Tick();

    wxString GetQuestion() const;
    wxButton* GetReportButton() const { return reportButton; }
    wxButton* GetDontReportButton() const { return dontReportButton; }
    int GetCountdown() const { return countdown; }
    bool IsCountingDown() const;

private:
    void CreateControls();
    void UpdateTexts();
    void OnTimer(wxTimerEvent& event);
    void OnReport(wxCommandEvent& event);
    void OnDontReport(wxCommandEvent& event);

    LabelCtrl* question = nullptr;
    LabelCtrl* explanation = nullptr;
    wxButton* reportButton = nullptr;
    wxButton* dontReportButton = nullptr;
    int countdown = -1;
    std::unique_ptr<wxTimer> timer;

    wxDECLARE_EVENT_TABLE();
};
