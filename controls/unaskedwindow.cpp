#include "controls/unaskedwindow.h"

#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedkeys.h"

#include <wx/eventfilter.h>
#include <wx/app.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

// The one waiting call at each window's next map.
const int sightRequester = 0;

// The span of a window's first second: a second, or the longer one a test
// asks for in TOLVENMARK_FIRST_SECOND_MS (up to a minute), so that what it
// does there surely falls within it on a loaded machine.
std::int32_t FirstSecondMs()
{
    static const std::int32_t span = [] {
        const char* text = std::getenv("TOLVENMARK_FIRST_SECOND_MS");
        std::int32_t value = 0;
        if (!text || !*text)
            return UnaskedKeys::Sight::SETTLE_MS;
        const char* end = text + std::strlen(text);
        const auto [ptr, ec] = std::from_chars(text, end, value);
        if (ec != std::errc() || ptr != end || value < UnaskedKeys::Sight::SETTLE_MS || value > 60000)
            return UnaskedKeys::Sight::SETTLE_MS;
        return value;
    }();
    return span;
}

// A window's first second in sight, for which the desktop gives it no
// keyboard; one for each window the door brought up, kept for its life.
// The user's press on the window meanwhile is his turn to it: it takes the
// keyboard then (a click on a call in the bidding box, then his arrow keys).
class FirstSecond : public wxTimer, private wxEventFilter {
public:
    explicit FirstSecond(wxTopLevelWindow* window) : window(window) {}
    ~FirstSecond() override { Watch(false); }

    // The desktop made the window active while it takes no keyboard (i3
    // shows it so at the user's window switch, without giving it the
    // keys): by the boxes' rule his switch is his turn to it, and it takes
    // the keyboard; anything else gives the keyboard back to where he
    // types, and the desktop shows that window active again. Either way
    // the window shown active is the one that has his keys.
    void DesktopActivated()
    {
        if (!refusing || handBackPending)
            return;
        if (unaskedboxes::DesktopTurnedTo(window)) {
            TakeAtUsersTurn("his window switch");
            return;
        }
        wxLogVerbose("The desktop made a window that came by itself active (%s): no turn of the user's.",
                     window->GetTitle());
        // Once the desktop's word has been handled, not inside it.
        handBackPending = true;
        wxWeakRef<wxTopLevelWindow> weak(window);
        wxTheApp->CallAfter([this, weak] {
            if (!weak)
                return;
            handBackPending = false;
            if (refusing)
                unaskedboxes::HandBackFrom(window);
        });
    }

    // The window is about to map: raised once mapped where it is to be on
    // top; when `refuse`, no keyboard until it has been in sight a second.
    void Begin(UnaskedStacking how, bool refuse)
    {
        Stop();
        sight = UnaskedKeys::Sight(FirstSecondMs());
        byProgramClock = false;
        stacking = how;
        refusing = refuse;
        if (refuse) {
            Watch(true);
            gtkwindows::AcceptKeyboard(window, false);
        }
        wxWeakRef<wxTopLevelWindow> weak(window);
        if (!gtkwindows::AfterNextMap(window, &sightRequester, [this, weak] {
                if (weak)
                    Mapped();
            }))
            Mapped();
    }
    // The window went before its second was over: shown again by the
    // user's word, it takes the keyboard as any window does.
    void End()
    {
        Stop();
        if (!refusing)
            return;
        Accept();
    }

private:
    void Mapped()
    {
        // A desktop that keeps its own order of the floating windows puts
        // one that has no keyboard below the others as it maps it (i3).
        if (stacking == UnaskedStacking::OnTop)
            gtkwindows::Raise(window);
        wxLogVerbose("A window that came by itself is in sight (%s).", window->GetTitle());
        if (!refusing)
            return;
        sight.InSight(gtkwindows::DisplayTimeNow(window));
        Await();
    }
    void Await()
    {
        if (!refusing)
            return;
        const std::int32_t left = sight.MsUntilLongInSight(gtkwindows::DisplayTimeNow(window));
        if (left > 0) {
            StartOnce(left);
            return;
        }
        // A display that tells no time: the second by the program's clock.
        if (left < 0 && !byProgramClock) {
            byProgramClock = true;
            StartOnce(FirstSecondMs());
            return;
        }
        Accept();
        wxLogVerbose("A window that came by itself has been in sight a second (%s).", window->GetTitle());
    }
    void Notify() override { Await(); }
    void Accept()
    {
        refusing = false;
        Watch(false);
        gtkwindows::AcceptKeyboard(window, true);
    }
    // While it refuses the keyboard the window waits for the user's turn
    // under the boxes' rule, which hears his keys and presses and the
    // desktop's doings; also its press watch.
    void Watch(bool on)
    {
        WatchPresses(on);
        if (on == awaitingTurn)
            return;
        awaitingTurn = on;
        unaskedboxes::AwaitTurn(window, on);
    }
    void WatchPresses(bool on)
    {
        if (on == watching)
            return;
        watching = on;
        if (on)
            wxEvtHandler::AddFilter(this);
        else
            wxEvtHandler::RemoveFilter(this);
    }
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_LEFT_DOWN && type != wxEVT_RIGHT_DOWN && type != wxEVT_MIDDLE_DOWN &&
            type != wxEVT_LEFT_DCLICK)
            return Event_Skip;
        auto* pressed = dynamic_cast<wxWindow*>(event.GetEventObject());
        if (!refusing || !pressed || wxGetTopLevelParent(pressed) != window)
            return Event_Skip;
        TakeAtUsersTurn("his press on it");
        return Event_Skip;
    }
    // The user turned to the window in its first second: it takes the
    // keyboard at once.
    void TakeAtUsersTurn(const char* how)
    {
        Stop();
        Accept();
        // At the display's time now: the program may have handed the
        // keyboard on itself since his action.
        gtkwindows::TakeKeyboard(window, gtkwindows::DisplayTimeNow(window));
        wxLogVerbose("The user turned to a window that came by itself by %s (%s): it takes the keyboard.", how,
                     window->GetTitle());
    }

    wxTopLevelWindow* window;
    UnaskedKeys::Sight sight;
    UnaskedStacking stacking = UnaskedStacking::OnTop;
    bool refusing = false;
    bool watching = false;
    bool awaitingTurn = false;
    bool handBackPending = false;
    bool byProgramClock = false;
};

std::map<const wxTopLevelWindow*, std::unique_ptr<FirstSecond>>& FirstSeconds()
{
    static std::map<const wxTopLevelWindow*, std::unique_ptr<FirstSecond>> seconds;
    return seconds;
}

FirstSecond& FirstSecondOf(wxTopLevelWindow* window)
{
    auto& seconds = FirstSeconds();
    auto found = seconds.find(window);
    if (found != seconds.end())
        return *found->second;
    FirstSecond& made = *seconds.emplace(window, std::make_unique<FirstSecond>(window)).first->second;
    window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
        event.Skip();
        if (event.IsShown())
            return;
        if (auto at = FirstSeconds().find(window); at != FirstSeconds().end())
            at->second->End();
    });
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            FirstSeconds().erase(window);
    });
    return made;
}

// The desktop's activation of a window of the program that takes no
// keyboard (app/gtkkeyboard.h): the door's own in their first second.
void OnDesktopActivated(wxWindow* window)
{
    auto* top = dynamic_cast<wxTopLevelWindow*>(window);
    if (!top || !top->IsShown() || top->IsActive())
        return;
    if (auto found = FirstSeconds().find(top); found != FirstSeconds().end())
        found->second->DesktopActivated();
}

}  // namespace

void BringUpUnasked(wxTopLevelWindow* window, UnaskedStacking stacking, UnaskedKeyboard keyboard)
{
    if (!window || window->IsBeingDeleted())
        return;
    // What the user does and what the desktop does, which the rule of
    // turns reads, heard from the first window on.
    unaskedboxes::WatchTyping();
    gtkwindows::WatchDesktopActivations(OnDesktopActivated);
    // A window hidden in the pass that showed it is taken for shown again
    // once the desktop's word that it mapped it comes: it is shown anew.
    if (window->IsShown() && !gtkwindows::IsVisible(window))
        window->Hide();
    if (window->IsIconized() || !window->IsShown()) {
        // Raised once the desktop has mapped it, not before: a tiling
        // desktop (i3) takes a raise of a tiled window it has just taken
        // in for a request to activate it.
        FirstSecondOf(window).Begin(stacking, keyboard == UnaskedKeyboard::AfterASecondInSight);
        if (window->IsIconized())
            window->Iconize(false);
        else
            window->ShowWithoutActivating();
        return;
    }
    // The toolkit's Raise also activates the window (it presents it); the
    // desktop's raise only restacks it.
    if (stacking == UnaskedStacking::OnTop)
        gtkwindows::Raise(window);
}

void AcceptKeyboardAtUsersWord(wxTopLevelWindow* window)
{
    if (auto found = FirstSeconds().find(window); found != FirstSeconds().end())
        found->second->End();
}
