#include "controls/unaskedboxes.h"

#include "controls/messagedialog.h"
#include "controls/typedkeys.h"

#include <wx/event.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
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
    // The keyboard is on its way back home: the desktop may give it to a
    // box first (the next in its order as one closes); that is no turn.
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

class TypingWatch : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        State& state = TheState();
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_KEY_DOWN) {
            state.lastKeyStamp = static_cast<std::uint32_t>(event.GetTimestamp());
            if (!OpenBoxOf(event.GetEventObject()))
                NoteTyping(dynamic_cast<wxWindow*>(event.GetEventObject()));
        } else if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN) {
            if (MessageDialog* box = OpenBoxOf(event.GetEventObject())) {
                box->UserTurnedTo("a click on it");
            } else if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
                       window && window->AcceptsFocus()) {
                NoteTyping(window);
            }
        } else if (type == wxEVT_ACTIVATE && static_cast<wxActivateEvent&>(event).GetActive()) {
            if (MessageDialog* box = OpenBoxOf(event.GetEventObject())) {
                if (!state.handingBack)
                    box->DesktopGaveKeyboard();
            } else {
                state.handingBack = false;
            }
        }
        return Event_Skip;
    }
};

}  // namespace

namespace unaskedboxes {

void WatchTyping()
{
    static TypingWatch watch;
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    wxEvtHandler::AddFilter(&watch);
}

std::uint32_t LastKeyStamp()
{
    return TheState().lastKeyStamp;
}

bool HandingBack()
{
    return TheState().handingBack;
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

wxWindow* Home()
{
    wxWindow* home = TheState().home.get();
    return home && !home->IsBeingDeleted() ? home : nullptr;
}

void HandBack()
{
    State& state = TheState();
    wxWindow* home = Home();
    if (!home)
        return;
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(home));
    if (!top || !top->IsShown())
        return;
    state.handingBack = !top->IsActive();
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
