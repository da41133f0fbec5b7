#pragma once
// UnaskedDialog: a dialog that comes by itself (made while an UnaskedScope
// lives, or said to come so: a question or a message of the server). It
// stays modal with its default button, yet it answers no key until the user
// turns to it (controls/unaskedkeys.h): a click on it, or his own window
// switch. It shows without taking the keyboard (the desktop marks it for
// the user where another program has the keyboard), owned by the main
// window, clear of the control he types in where the screen allows and of
// the other such boxes standing (each one's title in sight); the keys he
// types there stay there. When it closes, having had the keyboard, the
// keyboard goes back to where he last clicked into or typed outside the
// boxes (controls/unaskedboxes.h). The log says when such a box shows,
// where its default button stands in it, when it is in sight, when he turns
// to it and when it takes keys. While it runs modally it holds the program
// (controls/unaskedboxes.h): the program's commands wait, and it stands
// above the program's other windows.
//
// Such a dialog belongs to the session that asked (protocol/askingsession.h:
// the one answered where it is made). Once that session has ended it does
// not open, a modal run of it returns UnansweredCode at once, and what
// its answer does (a window-modal run's closed event) runs as an answer to
// that session, which writes nothing.
//
// A dialog made otherwise (at the user's word) is the toolkit's own dialog
// in every respect. Tests answer the modal run through the toolkit's
// modal-dialog hooks (wx/testing.h).
#include "controls/unaskedkeys.h"
#include "protocol/askingsession.h"

#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>
#include <optional>

class wxEventLoopBase;

class UnaskedDialog : public wxDialog {
public:
    ~UnaskedDialog() override;

    // Shown (or hidden); one that came by itself shows without the keyboard.
    bool Show(bool show = true) override;
    // One that came by itself runs its modal loop holding the program's
    // input as the toolkit's own modal run does, without telling the
    // desktop it is modal: the desktop would give it the keyboard.
    int ShowModal() override;
    // The modal run, then its closed event as an answer to the session
    // that asked.
    void ShowWindowModal() override;
    void EndModal(int code) override;
    bool IsModal() const override;
    // One that waits for the user to turn to it is raised without being
    // given the keyboard.
    void Raise() override;
    // One that waits for the user to turn to it is not activated either:
    // its control (the default button) is made the one that takes its keys
    // once it has the keyboard.
    void SetFocus() override;

    // The dialog came by itself (see above).
    bool CameUnasked() const { return unasked; }
    // The session that asked for it (one that came by itself).
    askingsession::Id AskedIn() const { return askedIn; }
    // It came by itself, and the session that asked has ended.
    bool SessionEnded() const { return unasked && askingsession::HasEnded(askedIn); }
    // It takes keys now: it came at the user's word, or he has turned to it.
    bool TakesKeys() const;
    // The user turned to the dialog that came by itself (`how`, for the
    // log), as the rule counted it (controls/unaskedkeys.h, told once for
    // each turn): it takes the keyboard.
    void UserTurnedTo(const char* how);
    // One that came by itself closes without an answer (the session that
    // asked is gone): a modal one ends its run with UnansweredCode, a
    // modeless one goes without an answer.
    void CloseUnanswered();

protected:
    // `cameUnasked`: the dialog comes by itself (most take
    // UnaskedScope::Active() as they are made).
    explicit UnaskedDialog(bool cameUnasked);
    // The code a modal run closed unanswered ends with.
    virtual int UnansweredCode() const { return wxID_CANCEL; }
    // It closes: the keyboard goes back where the user typed when it had
    // the keyboard. The modal run ends with it; a modeless one calls it as
    // it goes.
    void FinishUnasked();

private:
    void OnCharHook(wxKeyEvent& event);
    void OnSightTimer(wxTimerEvent& event);
    // About to show: where it stands and what it stays above.
    void PrepareUnaskedShow();
    // It is shown: what the log and the desktop are told.
    void AfterUnaskedShow();
    // The desktop has put it on the screen.
    void InSight();
    // Lets the desktop give it the keyboard once it has been in sight a
    // second.
    void AwaitSight();
    // The window that owns a dialog that came by itself: the main window.
    static wxWindow* MainOwner(wxWindow* parent);
    // The place from `rect` (the box's frame, title bar and borders
    // included) on at which no other open box stands, each box's title in
    // sight; back at the corner of `area` (the screen's) where a step would
    // take the frame past its right or bottom edge.
    wxPoint CascadedFrom(const wxRect& rect, const wxRect& area) const;

    bool unasked = false;
    askingsession::Id askedIn = 0;
    // Where it was put as it came (the place its show asked for).
    std::optional<wxPoint> placedAt;
    // Its time in sight, while it is shown having come by itself.
    std::unique_ptr<UnaskedKeys::Sight> sight;
    bool programHadKeyboard = false;
    bool finished = false;
    wxTimer sightTimer;
    // The modal run of a dialog that came by itself.
    bool modalRunning = false;
    wxEventLoopBase* modalLoop = nullptr;
};
