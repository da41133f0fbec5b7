#include "controls/unaskedboxes.h"

#include "app/desktopstacking.h"
#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/messagedialog.h"
#include "controls/typedkeys.h"
#include "controls/unaskedscope.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/module.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

namespace {

struct State {
    std::vector<MessageDialog*> boxes;
    wxWeakRef<wxWindow> lastTyped;
    std::uint32_t lastKeyStamp = 0;
    wxWeakRef<wxWindow> home;
    std::function<wxWindow*()> fallbackHome;
    // The keyboard is on its way back home: the desktop may give it to a
    // box first (the next in its order as one closes); that is no turn.
    // It ends as the keyboard arrives, or at the user's own click or the
    // start of his window switch.
    bool handingBack = false;
};

State& TheState()
{
    static State state;
    return state;
}

MessageDialog* OpenBoxOf(wxObject* object)
{
    auto* window = dynamic_cast<wxWindow*>(object);
    if (!window)
        return nullptr;
    wxWindow* top = wxGetTopLevelParent(window);
    for (MessageDialog* box : TheState().boxes)
        if (box == top)
            return box;
    return nullptr;
}

// The user types in (or clicks into) the window: while boxes are open, the
// keyboard goes back there when one closes.
void NoteTyping(wxWindow* window)
{
    State& state = TheState();
    state.lastTyped = window;
    if (!state.boxes.empty() && window)
        state.home = window;
}

// The keys with which the desktop's window switch begins.
bool StartsWindowSwitch(const wxKeyEvent& key)
{
    switch (key.GetKeyCode()) {
    case WXK_ALT:
    case WXK_WINDOWS_LEFT:
    case WXK_WINDOWS_RIGHT:
        return true;
    default:
        return false;
    }
}

void StopUrging()
{
    for (MessageDialog* box : TheState().boxes)
        gtkwindows::SetUrgent(box, false);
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
            state.lastKeyStamp = static_cast<std::uint32_t>(key.GetTimestamp());
            if (StartsWindowSwitch(key))
                state.handingBack = false;
            if (!OpenBoxOf(event.GetEventObject()))
                NoteTyping(dynamic_cast<wxWindow*>(event.GetEventObject()));
        } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
            state.handingBack = false;
            if (MessageDialog* box = OpenBoxOf(event.GetEventObject())) {
                box->UserTurnedTo("a click on it");
            } else if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
                       window && window->AcceptsFocus()) {
                NoteTyping(window);
            }
        } else if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive()) {
            // The program has the keyboard again: nothing of it needs the
            // desktop's mark.
            StopUrging();
            if (MessageDialog* box = OpenBoxOf(event.GetEventObject())) {
                if (!state.handingBack)
                    box->DesktopGaveKeyboard();
            } else {
                state.handingBack = false;
                if (unaskedboxes::Holds())
                    unaskedboxes::KeepBoxesOnTop();
            }
        } else if (type == wxEVT_SHOW) {
            if (static_cast<wxShowEvent&>(event).IsShown())
                AboveWhatShows(event);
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
        watching = false;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(TypingWatchModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(TypingWatchModule, wxModule);

}  // namespace

namespace unaskedboxes {

void WatchTyping()
{
    if (watching)
        return;
    watching = true;
    wxEvtHandler::AddFilter(&TheWatch());
    // A box that came by itself gives the keyboard back where the user
    // typed (HandBack), not to the window it opened over.
    SetHandsKeyboardBackItself([](const wxDialog* dialog) {
        const auto* box = dynamic_cast<const MessageDialog*>(dialog);
        return box && box->CameUnasked();
    });
}

void SetFallbackHome(std::function<wxWindow*()> where)
{
    TheState().fallbackHome = std::move(where);
}

std::uint32_t LastKeyStamp()
{
    return TheState().lastKeyStamp;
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

void Opened(MessageDialog* box)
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
        state.handingBack = false;
    }
    state.boxes.push_back(box);
}

void Closed(MessageDialog* box)
{
    State& state = TheState();
    state.boxes.erase(std::remove(state.boxes.begin(), state.boxes.end(), box), state.boxes.end());
}

bool IsOpenBox(const wxWindow* window)
{
    const auto& boxes = TheState().boxes;
    return std::find(boxes.begin(), boxes.end(), window) != boxes.end();
}

const std::vector<MessageDialog*>& OpenBoxes()
{
    return TheState().boxes;
}

bool Holds()
{
    for (MessageDialog* box : TheState().boxes)
        if (box->IsModal())
            return true;
    return false;
}

void KeepBoxesOnTop()
{
    for (MessageDialog* box : TheState().boxes)
        if (box->IsShown())
            gtkwindows::Raise(box);
}

wxWindow* Home()
{
    wxWindow* home = TheState().home.get();
    return home && !home->IsBeingDeleted() ? home : nullptr;
}

void HandBack()
{
    State& state = TheState();
    // Marked before anything else: the desktop gives a box the keyboard as
    // soon as the one closing goes, wherever the keyboard is handed.
    state.handingBack = true;
    const auto usable = [](wxWindow* control) {
        wxWindow* top = control ? wxGetTopLevelParent(control) : nullptr;
        return top && !control->IsBeingDeleted() && top->IsShown() && control->IsShownOnScreen() &&
               !IsOpenBox(top);
    };
    wxWindow* home = Home();
    if (!usable(home)) {
        home = state.fallbackHome ? state.fallbackHome() : nullptr;
        if (!usable(home)) {
            wxLogVerbose("The keyboard has nowhere to go back to.");
            return;
        }
        state.home = home;
    }
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(home));
    state.handingBack = !top || !top->IsActive();
    wxLogVerbose("The keyboard goes back to where the user typed.");
    GiveKeyboardBack(home);
}

void CloseUnanswered()
{
    // The last opened first; each close takes its box off the list.
    const std::vector<MessageDialog*> open = TheState().boxes;
    if (open.empty())
        return;
    wxLogVerbose("The boxes that came by themselves close unanswered: the session that asked is gone.");
    for (auto box = open.rbegin(); box != open.rend(); ++box)
        (*box)->CloseUnanswered();
}

}  // namespace unaskedboxes
