#include "controls/unaskedboxes.h"

#include "app/desktopstacking.h"
#include "app/gtkkeyboard.h"
#include "app/gtkloop.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/unaskeddialog.h"
#include "controls/typedkeys.h"
#include "controls/unaskedkeys.h"
#include "controls/unaskedscope.h"
#include "protocol/askingsession.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/textentry.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace {

struct State {
    std::vector<UnaskedDialog*> boxes;
    wxWeakRef<wxWindow> lastTyped;
    wxWeakRef<wxWindow> home;
    std::function<wxWindow*()> fallbackHome;
    // Whether the user has turned to each box, from what the watch saw.
    UnaskedKeys turns;
    // What waits for no box to hold the program.
    std::vector<std::function<void()>> afterHold;
};

State& TheState()
{
    static State state;
    return state;
}

UnaskedDialog* OpenBoxOf(wxObject* object)
{
    auto* window = dynamic_cast<wxWindow*>(object);
    if (!window)
        return nullptr;
    wxWindow* top = wxGetTopLevelParent(window);
    for (UnaskedDialog* box : TheState().boxes)
        if (box == top)
            return box;
    return nullptr;
}

// The user types in (or clicks into) the window: while boxes are open, the
// keyboard goes back there when one closes.
void NoteTyping(wxWindow* window)
{
    if (!window || OpenBoxOf(window))
        return;
    State& state = TheState();
    state.lastTyped = window;
    if (!state.boxes.empty())
        state.home = window;
}

void StopUrging()
{
    for (UnaskedDialog* box : TheState().boxes)
        gtkwindows::SetUrgent(box, false);
}

void OnKeyboardTaken(gtkwindows::KeyboardTaker by)
{
    if (by == gtkwindows::KeyboardTaker::Desktop)
        TheState().turns.DesktopTookKeyboard();
    else
        TheState().turns.ProgramTookKeyboard();
}

// The box sent the keyboard back where the user types, once the event
// that brought it there has been handled; unless he has turned to a box
// meanwhile (a press on it as it came): the keyboard is that box's now.
bool handBackPending = false;

void HandBackSoon()
{
    if (!wxTheApp || handBackPending)
        return;
    handBackPending = true;
    const unsigned turnsBefore = TheState().turns.TurnsTaken();
    wxTheApp->CallAfter([turnsBefore] {
        handBackPending = false;
        const State& state = TheState();
        if (state.boxes.empty())
            return;
        if (state.turns.TurnsTaken() != turnsBefore) {
            wxLogVerbose("The user turned to a box that came by itself: the keyboard stays with it.");
            return;
        }
        unaskedboxes::HandBack();
    });
}

// A window of the program other than a box closes or hides while boxes
// stand: where the user typed in it the keyboard has to go elsewhere, and
// the program chooses where, not the desktop (which may choose a box).
void WindowGoes(wxWindow* window)
{
    // A frame or dialog, not a pop-up of one (a tooltip, a list).
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (!top)
        return;
    State& state = TheState();
    state.turns.WindowWent();
    if (state.boxes.empty() || OpenBoxOf(window))
        return;
    wxWindow* home = state.home.get();
    if (home && wxGetTopLevelParent(home) == window) {
        // A dialog gives the keyboard back to the window it was opened
        // from; any other window to the fallback home.
        auto* dialog = dynamic_cast<wxDialog*>(top);
        wxTopLevelWindow* opener = dialog ? KeyboardGoesBackTo(dialog) : nullptr;
        state.home = opener && opener->IsShown() && !OpenBoxOf(opener) ? ControlTakingKeysOf(opener) : nullptr;
    }
    // Only where the keyboard was in it: the user in another program keeps it.
    if (!top->IsActive())
        return;
    wxLogVerbose("The window the user typed in goes while boxes that came by themselves stand.");
    HandBackSoon();
}

// The desktop gave the box the keyboard, or shows it active where it
// could not give it any (the box takes none in its first moment in
// sight): the user's turn to it when the rule says so, and the box takes
// the keyboard; else the keyboard goes back where he types, and the
// desktop shows that window active again.
void DesktopGaveKeyboard(UnaskedDialog* box)
{
    State& state = TheState();
    if (state.turns.Turned(box))
        return;
    UnaskedKeys::Activation how;
    how.whileDesktopHeldKeyboard = gtkwindows::KeyboardCameByDesktopKey(box);
    how.pressOnIt = gtkwindows::ButtonDownOn(box);
    if (state.turns.Activated(box, how)) {
        box->UserTurnedTo(how.pressOnIt ? "a press on its title bar" : "the desktop's window switch");
        return;
    }
    wxLogVerbose("The desktop gave the message box that came by itself the keyboard: no turn of the user's.");
    HandBackSoon();
}

// The desktop would make a box that takes no keyboard yet the active
// window (at the user's window switch, or by itself): it asks the box to
// take the keyboard, and some desktops (i3) show it active all the same.
// A box that takes the keyboard hears of it as the toolkit's activation.
// Either way the window shown active is the one that has his keys.
void OnDesktopActivated(wxWindow* window)
{
    UnaskedDialog* box = OpenBoxOf(window);
    if (box && box->IsShown() && !box->IsActive() && !handBackPending)
        DesktopGaveKeyboard(box);
}

// The one waiting call at each window's next map.
const int mapRequester = 0;

class TypingWatch : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        State& state = TheState();
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN) {
            const auto& key = static_cast<wxKeyEvent&>(event);
            state.turns.UserKey(unaskedboxes::KindOfKey(key));
            // Where the key was typed: while a box holds the toolkit's
            // grab, a key typed in another window reaches the box.
            wxTopLevelWindow* typedIn = TopLevelTypedIn();
            if (typedIn && !OpenBoxOf(typedIn))
                NoteTyping(ControlTakingKeysOf(typedIn));
            else if (!typedIn)
                NoteTyping(dynamic_cast<wxWindow*>(event.GetEventObject()));
        } else if (type == wxEVT_KEY_UP) {
            state.turns.UserKeyUp(unaskedboxes::KindOfKey(static_cast<wxKeyEvent&>(event)));
        } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
            // The window pressed: a press in another window while a box holds
            // the toolkit's grab comes as the box's click watch instead
            // (unaskedboxes::ClickedElsewhere).
            wxObject* at = event.GetEventObject();
            if (UnaskedDialog* box = OpenBoxOf(at)) {
                if (state.turns.UserPress(box))
                    box->UserTurnedTo("a click on it");
            } else {
                state.turns.UserPress(nullptr);
                auto* window = dynamic_cast<wxWindow*>(at);
                if (window && window->AcceptsFocus())
                    NoteTyping(window);
            }
        } else if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive()) {
            // The program has the keyboard again: nothing of it needs the
            // desktop's mark.
            StopUrging();
            if (UnaskedDialog* box = OpenBoxOf(event.GetEventObject())) {
                DesktopGaveKeyboard(box);
            } else if (unaskedboxes::Holds()) {
                unaskedboxes::KeepBoxesOnTop();
            }
        } else if (type == wxEVT_SHOW) {
            if (static_cast<wxShowEvent&>(event).IsShown())
                AboveWhatShows(event);
            else if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()); window && window->IsTopLevel())
                WindowGoes(window);
        } else if (type == wxEVT_DESTROY) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            if (window && window->IsTopLevel() && window->IsShown())
                WindowGoes(window);
        } else if (unaskedboxes::Holds() && !OpenBoxOf(event.GetEventObject())) {
            // The program's commands wait for the box: a key the box passed
            // on reaches no shortcut, menu key or button. (The close box of
            // another window the toolkit's grab already holds.)
            if ((type == wxEVT_MENU || type == wxEVT_BUTTON) && gtkwindows::HandlingKey()) {
                wxLogVerbose("A command waits for the message box that came by itself.");
                return Event_Processed;
            }
        }
        return Event_Skip;
    }

private:
    // A window of the program shown while boxes stand: one that holds the
    // program stays above it, and so does every open box above a window
    // that comes by itself.
    static void AboveWhatShows(wxEvent& event)
    {
        if (TheState().boxes.empty())
            return;
        auto* top = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
        if (!top || OpenBoxOf(top) || (!unaskedboxes::Holds() && !UnaskedScope::Active()))
            return;
        if (!gtkwindows::AfterNextMap(top, &mapRequester, [] { unaskedboxes::KeepBoxesOnTop(); }))
            unaskedboxes::KeepBoxesOnTop();
    }
};

TypingWatch& TheWatch()
{
    static TypingWatch watch;
    return watch;
}

bool watching = false;

// The watch ends with the program, before the toolkit is gone.
class TypingWatchModule : public wxModule {
public:
    bool OnInit() override { return true; }
    void OnExit() override
    {
        if (watching)
            wxEvtHandler::RemoveFilter(&TheWatch());
        askingsession::SetLoop(nullptr);
        watching = false;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(TypingWatchModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(TypingWatchModule, wxModule);

}  // namespace

namespace unaskedboxes {

namespace {
bool Usable(wxWindow* control);
}

void WatchTyping()
{
    if (watching)
        return;
    watching = true;
    wxEvtHandler::AddFilter(&TheWatch());
    gtkwindows::WatchKeyboardTakers(OnKeyboardTaken);
    gtkwindows::WatchDesktopActivations(OnDesktopActivated);
    // The code after a box's modal run answers the box's ended session
    // until the loop next dispatches, outside any scope too.
    askingsession::SetLoop(gtkwindows::AtNextDispatch);
    // A box that came by itself gives the keyboard back where the user
    // typed (HandBack), not to the window it opened over.
    SetHandsKeyboardBackItself([](const wxDialog* dialog) {
        const auto* box = dynamic_cast<const UnaskedDialog*>(dialog);
        return box && box->CameUnasked();
    });
}

void SetFallbackHome(std::function<wxWindow*()> where)
{
    TheState().fallbackHome = std::move(where);
}

bool ProgramHasKeyboard()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* top = dynamic_cast<wxTopLevelWindow*>(window);
        if (top && top->IsShown() && top->IsActive())
            return true;
    }
    return false;
}

void Opened(UnaskedDialog* box)
{
    State& state = TheState();
    if (std::find(state.boxes.begin(), state.boxes.end(), box) != state.boxes.end())
        return;
    if (state.boxes.empty()) {
        // Where the user types: the control taking the keys of the window
        // that has the keyboard; where none of the program's has it, the
        // control he last typed in.
        wxWindow* home = nullptr;
        for (wxWindow* window : wxTopLevelWindows) {
            auto* top = dynamic_cast<wxTopLevelWindow*>(window);
            if (top && top != box && top->IsShown() && top->IsActive())
                home = ControlTakingKeysOf(top);
        }
        if (!home && state.lastTyped && !state.lastTyped->IsBeingDeleted())
            home = state.lastTyped.get();
        state.home = home;
    }
    state.boxes.push_back(box);
    state.turns.Opened(box);
}

void Closed(UnaskedDialog* box)
{
    State& state = TheState();
    const auto found = std::find(state.boxes.begin(), state.boxes.end(), box);
    if (found == state.boxes.end())
        return;
    state.boxes.erase(found);
    state.turns.Closed(box);
    // The desktop hands the keyboard on as the box goes: no turn.
    state.turns.WindowWent();
    if (!state.afterHold.empty() && !Holds() && wxTheApp)
        wxTheApp->CallAfter([] {
            if (Holds())
                return;
            std::vector<std::function<void()>> waiting;
            waiting.swap(TheState().afterHold);
            for (auto& then : waiting)
                then();
        });
}

bool IsOpenBox(const wxWindow* window)
{
    const auto& boxes = TheState().boxes;
    return std::find(boxes.begin(), boxes.end(), window) != boxes.end();
}

const std::vector<UnaskedDialog*>& OpenBoxes()
{
    return TheState().boxes;
}

bool Holds()
{
    for (UnaskedDialog* box : TheState().boxes)
        if (box->IsModal())
            return true;
    return false;
}

void AfterHold(std::function<void()> then)
{
    if (!then)
        return;
    if (Holds()) {
        wxLogVerbose("A question waits for the message box that came by itself.");
        TheState().afterHold.push_back(std::move(then));
    } else if (wxTheApp) {
        wxTheApp->CallAfter(std::move(then));
    }
}

bool Turned(const UnaskedDialog* box)
{
    return TheState().turns.Turned(box);
}

namespace {
// The keyboard back to `home`, where the user typed.
void GoBackTo(wxWindow* home)
{
    if (!home) {
        wxLogVerbose("The keyboard has nowhere to go back to.");
        return;
    }
    wxLogVerbose("The keyboard goes back to where the user typed.");
    // Where a modal run holds his window (a chooser or a confirmation over
    // it), the window on top of that run takes it back, in sight: his
    // window raised would cover it and leave it the input.
    if (gtkwindows::PresentTopOfModalRun(wxGetTopLevelParent(home)))
        wxLogVerbose("The window on top of the modal run over it takes the keyboard back.");
    else
        GiveKeyboardBack(home);
    // The window raised with the keyboard stays below the boxes (a desktop
    // that keeps no owned window above its owner would let it cover them).
    KeepBoxesOnTop();
}
}  // namespace

void AwaitTurn(const wxWindow* window, bool awaiting)
{
    if (awaiting)
        TheState().turns.Opened(window);
    else
        TheState().turns.Closed(window);
}

bool DesktopTurnedTo(const wxWindow* window)
{
    UnaskedKeys::Activation how;
    how.whileDesktopHeldKeyboard = gtkwindows::KeyboardCameByDesktopKey(window);
    how.pressOnIt = gtkwindows::ButtonDownOn(window);
    return TheState().turns.Activated(window, how);
}

void HandBackFrom(const wxWindow* from)
{
    State& state = TheState();
    wxWindow* home = nullptr;
    if (!state.boxes.empty()) {
        home = KeysGoTo();
    } else {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* top = dynamic_cast<wxTopLevelWindow*>(window);
            if (top && top != from && top->IsShown() && top->IsActive())
                home = ControlTakingKeysOf(top);
        }
        if (!Usable(home))
            home = state.lastTyped.get();
        if (!Usable(home) || wxGetTopLevelParent(home) == from)
            home = state.fallbackHome ? state.fallbackHome() : nullptr;
        if (!Usable(home))
            home = nullptr;
    }
    GoBackTo(home);
}

UnaskedKeys::Kind KindOfKey(const wxKeyEvent& key)
{
    switch (key.GetKeyCode()) {
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
        return UnaskedKeys::Kind::SwitchStart;
    case WXK_SHIFT:
    case WXK_CONTROL:
    case WXK_WINDOWS_MENU:
    case WXK_CAPITAL:
    case WXK_NUMLOCK:
    case WXK_SCROLL:
        return UnaskedKeys::Kind::Modifier;
    default:
        return UnaskedKeys::Kind::Typing;
    }
}

UnaskedKeys::Verdict KeyFor(const UnaskedDialog* box, UnaskedKeys::Kind kind, bool inBox)
{
    return TheState().turns.Key(box, kind, inBox);
}

void ClickedElsewhere(wxWindow* clicked)
{
    State& state = TheState();
    UnaskedDialog* box = clicked ? OpenBoxOf(clicked) : nullptr;
    // A press on a box that waits behind the one that holds is no turn: it
    // takes no input until that one is answered.
    state.turns.UserPress(nullptr);
    if (clicked && !box) {
        // A click into a text entry puts the caret there, as it would
        // without the box; elsewhere the window's own control takes the keys.
        if (dynamic_cast<wxTextEntry*>(clicked) && clicked->IsEnabled() && clicked->AcceptsFocus()) {
            clicked->SetFocus();
            NoteTyping(clicked);
        } else if (auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(clicked))) {
            NoteTyping(ControlTakingKeysOf(top));
        }
    }
    KeepBoxesOnTop();
}

void KeepBoxesOnTop()
{
    // Those that do not hold the program first, then those that do in the
    // order their runs began: the innermost run, which takes the input,
    // ends on top.
    for (bool holding : {false, true})
        for (UnaskedDialog* box : TheState().boxes)
            if (box->IsShown() && box->IsModal() == holding)
                gtkwindows::Raise(box);
}

wxWindow* Home()
{
    wxWindow* home = TheState().home.get();
    return home && !home->IsBeingDeleted() ? home : nullptr;
}

namespace {

bool Usable(wxWindow* control)
{
    wxWindow* top = control ? wxGetTopLevelParent(control) : nullptr;
    return top && !control->IsBeingDeleted() && top->IsShown() && control->IsShownOnScreen() && !IsOpenBox(top);
}

}  // namespace

wxWindow* KeysGoTo()
{
    State& state = TheState();
    wxWindow* home = Home();
    if (Usable(home))
        return home;
    home = state.fallbackHome ? state.fallbackHome() : nullptr;
    if (!Usable(home))
        return nullptr;
    state.home = home;
    return home;
}

void HandBack()
{
    GoBackTo(KeysGoTo());
}

void CloseUnanswered()
{
    // The last opened first; each close takes its box off the list.
    const std::vector<UnaskedDialog*> open = TheState().boxes;
    if (open.empty())
        return;
    wxLogVerbose("The boxes that came by themselves close unanswered: the session that asked is gone.");
    for (auto box = open.rbegin(); box != open.rend(); ++box)
        (*box)->CloseUnanswered();
}

}  // namespace unaskedboxes
