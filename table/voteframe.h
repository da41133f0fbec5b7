#pragma once
// VoteFrame: the small window that puts one question to the user and hands
// the answer to its delegate: Yes (1), No (0), a radio choice (its value,
// confirmed with OK) or Close (-1, closed without an answer). After an answer
// it closes itself, which destroys it (closed by the desktop without an
// answer, it answers -1); the owner binds its destroy event to
// learn that it is gone. A verdict replaces the question and leaves only
// Close. An optional countdown warns in its status line before the time runs
// out; nothing is sent when it does.
//
// Used by the votes at the table and by the play invitations.
#include "protocol/votecontrollerservices.h"

#include <wx/frame.h>

#include <memory>

class LabelCtrl;
class wxBoxSizer;
class wxButton;
class wxPanel;
class wxTimer;
class wxTimerEvent;

// Receives the answer to a vote window's question.
class VoteDelegate {
public:
    virtual void OnVoteAnswered(const Vote& vote, int answer) = 0;

protected:
    ~VoteDelegate() = default;
};

// What the owner sets before showing the window: who gets the answer and the
// record handed back with it.
struct VoteHandler {
    VoteDelegate* delegate = nullptr;
    Vote vote;
};

class VoteFrame : public wxFrame, public VoteHandler {
public:
    enum {
        ID_PANEL = 10001,
        ID_CLOSE = 5001,
        ID_OK = 5100,
        ID_YES = 5103,
        ID_NO = 5104,
        ID_MESSAGE = 5105,
        ID_STATUS = 5106,
        ID_CHOICE_BASE = 11000,
    };
    static constexpr long STYLE = wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxFRAME_NO_TASKBAR;

    VoteFrame(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
              long style);
    ~VoteFrame() override;

    // The question with Yes and No.
    void SetQuestion(const wxString& text);
    void SetQuestionAndLabels(const wxString& text, const wxString& yes, const wxString& no);
    // A radio choice (confirmed with OK) in place of Yes and No.
    void AddChoice(int value, const wxString& text);
    // A text with only Close.
    void ShowInfo(const wxString& text);
    // Replaces the question by the text; only Close is left; the countdown stops.
    void ShowVerdict(const wxString& text);
    // Seconds to answer; the status line warns below `threshold` seconds.
    void StartCountdown(int seconds, int threshold);

    wxString GetQuestion() const;
    wxString GetStatus() const;
    wxButton* GetButton(int id) const;
    int GetSecondsLeft() const { return secondsLeft; }
    // One countdown step (the timer's, also for tests).
    void CountDown();

private:
    void CreateControls();
    void UpdateTexts();
    void Relayout();
    void OnButton(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);

    wxPanel* panel = nullptr;
    LabelCtrl* message = nullptr;
    wxBoxSizer* choices = nullptr;
    LabelCtrl* status = nullptr;
    wxButton* yesButton = nullptr;
    wxButton* noButton = nullptr;
    wxButton* okButton = nullptr;
    wxButton* closeButton = nullptr;
    int answer = 0;
    bool answered = false;
    std::unique_ptr<wxTimer> timer;
    wxString verdict;
    int secondsLeft = 0;
    int threshold = 0;

    wxDECLARE_CLASS(VoteFrame);
    wxDECLARE_EVENT_TABLE();
};
