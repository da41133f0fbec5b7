#include "controls/unaskeddialog.h"

#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/placement.h"
#include "controls/typedkeys.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <cstdlib>

namespace {

// The one waiting call at each dialog's next map.
const int sightRequester = 0;

}  // namespace

UnaskedDialog::UnaskedDialog(bool cameUnasked)
    : unasked(cameUnasked), askedIn(askingsession::OwnerOfNewQuestions()), sightTimer(this)
{
    if (unasked)
        unaskedboxes::WatchTyping();
    Bind(wxEVT_CHAR_HOOK, &UnaskedDialog::OnCharHook, this);
    Bind(wxEVT_TIMER, &UnaskedDialog::OnSightTimer, this, sightTimer.GetId());
}

UnaskedDialog::~UnaskedDialog()
{
    unaskedboxes::Closed(this);
}

bool UnaskedDialog::Show(bool show)
{
    if (show && SessionEnded() && !IsShown()) {
        wxLogVerbose("A box of a session that has ended does not open.");
        // A modeless one goes at once, its callback never called.
        if (!modalRunning && !IsBeingDeleted())
            Destroy();
        return false;
    }
    if (show && unasked && !sight && !IsShown()) {
        PrepareUnaskedShow();
        // The desktop is told not to give it the keyboard as it maps it.
        ShowWithoutActivating();
        AfterUnaskedShow();
        return true;
    }
    return wxDialog::Show(show);
}

int UnaskedDialog::ShowModal()
{
    if (!unasked)
        return wxDialog::ShowModal();
    if (SessionEnded()) {
        wxLogVerbose("A box of a session that has ended does not open.");
        askingsession::EndedSessionsAnswerFollows();
        SetReturnCode(UnansweredCode());
        return UnansweredCode();
    }
    WX_HOOK_MODAL_DIALOG();
    if (wxWindow* captured = wxWindow::GetCapture())
        captured->ReleaseMouse();
    const wxBusyCursorSuspender busy;
    modalRunning = true;
    Show(true);
    // A click in another window of the program raises that window at the
    // desktop's word: the boxes come back above it.
    gtkwindows::HoldInput(this, true, [] { unaskedboxes::ClickedElsewhere(WindowPressedNow()); });
    if (modalRunning) {
        // What the loop dispatches is not the doing of the code that opened
        // the box: it answers for itself, whatever session that code answers.
        const askingsession::ProgramsOwn loopsOwn;
        wxGUIEventLoop loop;
        modalLoop = &loop;
        loop.Run();
        modalLoop = nullptr;
    }
    gtkwindows::HoldInput(this, false);
    FinishUnasked();
    // The code that ran it goes on as its answer: for a session that has
    // ended, one that goes nowhere.
    if (SessionEnded())
        askingsession::EndedSessionsAnswerFollows();
    return GetReturnCode();
}

void UnaskedDialog::ShowWindowModal()
{
    if (!unasked) {
        wxDialog::ShowWindowModal();
        return;
    }
    SetReturnCode(ShowModal());
    const askingsession::Answering answering(askedIn);
    SendWindowModalDialogEvent(wxEVT_WINDOW_MODAL_DIALOG_CLOSED);
}

void UnaskedDialog::EndModal(int code)
{
    if (!unasked) {
        wxDialog::EndModal(code);
        return;
    }
    if (!modalRunning)
        return;
    SetReturnCode(code);
    modalRunning = false;
    if (modalLoop)
        modalLoop->ScheduleExit(code);
    Hide();
}

bool UnaskedDialog::IsModal() const
{
    return unasked ? modalRunning : wxDialog::IsModal();
}

void UnaskedDialog::Raise()
{
    // Presenting it would make it the active window on a desktop that then
    // marks it so while the keyboard stays where the user types (i3).
    if (sight && !finished && !unaskedboxes::Turned(this)) {
        gtkwindows::Raise(this);
        return;
    }
    wxDialog::Raise();
}

void UnaskedDialog::SetFocus()
{
    // The toolkit presents a window that is not active to focus a control
    // of it: the desktop would make the box the active one (i3 then marks
    // it so while the keys stay where the user types).
    if (unasked && sight && !finished && !unaskedboxes::Turned(this)) {
        wxWindow* control = GetDefaultItem();
        for (wxWindow* child : GetChildren())
            if (!(control && control->IsShown() && control->IsEnabled()) && child->IsShown() && child->IsEnabled() &&
                child->AcceptsFocus())
                control = child;
        gtkwindows::FocusOnceActive(control);
        return;
    }
    wxDialog::SetFocus();
}

void UnaskedDialog::PrepareUnaskedShow()
{
    unaskedboxes::Opened(this);
    wxWindow* home = unaskedboxes::Home();
    programHadKeyboard = unaskedboxes::ProgramHasKeyboard();
    sight = std::make_unique<UnaskedKeys::Sight>();
    // Until it has been in sight a second the desktop gives it no keyboard:
    // it may show under the pointer where the user left it.
    gtkwindows::AcceptKeyboard(this, false);
    // Answerable while a modal dialog of the user's stands: its run holds
    // the program's other windows, never this one, nor passes this one's
    // keys and clicks to that dialog's buttons.
    gtkwindows::KeepOutsideModalRuns(this);
    // Owned by the main window (whatever window had the keyboard as it
    // opened), it stands above the program's windows while it holds the
    // program (controls/unaskedboxes.h) and goes with the main window.
    if (wxWindow* owner = MainOwner(GetParent()); owner && owner != this)
        gtkwindows::SetTransientFor(this, owner);
    // Within the screen's usable area, below the owner's title and menus,
    // its frame included: the title bar and borders a desktop draws without
    // telling their extents (i3) are not in the toolkit's size.
    const wxRect area = RoomClearOfOwnersMenus(this);
    wxRect placed = FramedRect(this);
    // Clear of the control the user types in where the screen has the room.
    if (home && home->IsShownOnScreen()) {
        const wxRect clear = ClearOf(placed, home->GetScreenRect(), area);
        if (clear.height >= placed.height)
            placed = clear;
    }
    // Clear of the other boxes standing: each one's title in sight.
    placed.SetPosition(CascadedFrom(placed, area));
    placedAt = placed.GetPosition();
    if (placed.GetPosition() != GetPosition())
        Move(placed.GetPosition());
}

wxWindow* UnaskedDialog::MainOwner(wxWindow* parent)
{
    // The application's top window where shown, else the parent's own.
    wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (main && main->IsShown())
        return main;
    return parent ? wxGetTopLevelParent(parent) : nullptr;
}

wxPoint UnaskedDialog::CascadedFrom(const wxRect& rect, const wxRect& area) const
{
    const int step = FromDIP(32);
    wxPoint at = rect.GetPosition();
    const auto coveredAt = [&](const wxPoint& p) {
        for (UnaskedDialog* other : unaskedboxes::OpenBoxes()) {
            if (other == this || !other->IsShown())
                continue;
            // Where it was put as it came, as this one is now: the toolkit's
            // record of a framed window's place is the frame's on some
            // desktops and its own area's on others (i3), and changes
            // between the two as the desktop frames it.
            const wxPoint o = other->placedAt ? *other->placedAt : other->GetPosition();
            if (std::abs(o.x - p.x) < step && std::abs(o.y - p.y) < step)
                return true;
        }
        return false;
    };
    for (int tries = 0; tries < 16 && coveredAt(at); ++tries) {
        at += wxPoint(step, step);
        // Back to the area's corner where the next step would leave it.
        if (at.x + rect.width > area.GetRight() + 1)
            at.x = area.x;
        if (at.y + rect.height > area.GetBottom() + 1)
            at.y = area.y;
    }
    return at;
}

void UnaskedDialog::AfterUnaskedShow()
{
    auto* answer = dynamic_cast<wxButton*>(GetDefaultItem());
    for (wxWindow* child : GetChildren()) {
        auto* button = dynamic_cast<wxButton*>(child);
        if (!answer && button && button->IsShown())
            answer = button;
    }
    const wxRect at = answer ? answer->GetRect() : wxRect();
    wxLogVerbose("A message box came by itself (its default button at %d,%d in its area); "
                 "it waits until the user turns to it.",
                 at.x + at.width / 2, at.y + at.height / 2);
    // Another program has the keyboard: the desktop marks the box for the
    // user, who comes to it when he likes.
    if (!programHadKeyboard)
        gtkwindows::SetUrgent(this, true);
    wxWeakRef<UnaskedDialog> weak(this);
    if (!gtkwindows::AfterNextMap(this, &sightRequester, [weak] {
            if (weak)
                weak->InSight();
        }))
        InSight();
}

void UnaskedDialog::InSight()
{
    if (!sight || finished)
        return;
    sight->InSight(gtkwindows::DisplayTimeNow(this));
    // In front of the program's windows from the moment it shows (a desktop
    // may show a window that takes no keyboard below the others), the boxes
    // that hold the program in front of it.
    unaskedboxes::KeepBoxesOnTop();
    wxLogVerbose("The message box that came by itself is in sight.");
    AwaitSight();
}

void UnaskedDialog::AwaitSight()
{
    if (!sight || finished || unaskedboxes::Turned(this))
        return;
    const std::int32_t left = sight->MsUntilLongInSight(gtkwindows::DisplayTimeNow(this));
    if (left > 0) {
        sightTimer.StartOnce(left);
        return;
    }
    if (left < 0)
        return;
    wxLogVerbose("The message box that came by itself has been in sight a second.");
    // From now on the desktop may give it the keyboard (the user's window
    // switch can bring it); whether that is a turn is his action's to say.
    gtkwindows::AcceptKeyboard(this, true);
    wxLogVerbose("The message box that came by itself waits for the user to turn to it.");
}

void UnaskedDialog::OnSightTimer(wxTimerEvent&)
{
    AwaitSight();
}

bool UnaskedDialog::TakesKeys() const
{
    if (!unasked)
        return true;
    return sight && !finished && unaskedboxes::Turned(this);
}

void UnaskedDialog::UserTurnedTo(const char* how)
{
    if (!sight || finished)
        return;
    sightTimer.Stop();
    gtkwindows::SetUrgent(this, false);
    gtkwindows::AcceptKeyboard(this, true);
    // At the display's time now, not that of his press: the program may
    // have handed the keyboard on itself since (a focus the display dates
    // later than the press would win over it).
    gtkwindows::TakeKeyboard(this, gtkwindows::DisplayTimeNow(this));
    wxLogVerbose("The user turned to the message box that came by itself (%s).", how);
    wxLogVerbose("The message box that came by itself takes keys now.");
}

void UnaskedDialog::OnCharHook(wxKeyEvent& event)
{
    if (!sight || finished) {
        event.Skip();
        return;
    }
    // Where the key was typed: a modal box holds the toolkit's grab, so the
    // keys typed in any window of the program reach it.
    wxTopLevelWindow* typedIn = TopLevelTypedIn();
    const bool inBox = !typedIn || typedIn == this;
    const auto verdict = unaskedboxes::KeyFor(this, unaskedboxes::KindOfKey(event), inBox);
    if (verdict == UnaskedKeys::Verdict::Box) {
        event.Skip();
        return;
    }
    // A key typed in another window goes to its control as typed there; in
    // another box that came by itself, that box's own rule judges it.
    if (!inBox) {
        PassKeyOn(ControlTakingKeysOf(typedIn), event);
        return;
    }
    // Typed in a box the user has not turned to: the key goes to where he
    // types (his window gone: the main window's message entry) and, unless
    // it is a modifier alone, the keyboard with it.
    PassKeyOn(unaskedboxes::KeysGoTo(), event);
    if (verdict == UnaskedKeys::Verdict::PassOnAndHandBack) {
        wxLogVerbose("A key typed in the message box that came by itself goes where the user types.");
        unaskedboxes::HandBack();
    }
}

void UnaskedDialog::FinishUnasked()
{
    if (!sight || finished)
        return;
    finished = true;
    sightTimer.Stop();
    const bool hadKeyboard = unaskedboxes::Turned(this) || IsActive();
    unaskedboxes::Closed(this);
    // Whichever way it was answered, the keys go where the user last
    // clicked into or typed outside the boxes.
    if (hadKeyboard)
        unaskedboxes::HandBack();
}

void UnaskedDialog::CloseUnanswered()
{
    if (!unasked || finished || IsBeingDeleted())
        return;
    if (IsModal()) {
        EndModal(UnansweredCode());
        return;
    }
    // (A modal box whose run has ended is hidden, and goes with its run.)
    if (!IsShown())
        return;
    // Gone at once, its callback never called; the keyboard goes back where
    // the user typed when the box had it.
    Destroy();
    FinishUnasked();
}
