#include "controls/unaskedwindow.h"

#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/unaskedkeys.h"

#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <map>
#include <memory>

namespace {

// The one waiting call at each window's next map.
const int sightRequester = 0;

// A window's first second in sight, for which the desktop gives it no
// keyboard; one for each window the door brought up, kept for its life.
// The user's press on the window meanwhile is his turn to it: it takes the
// keyboard then (a click on a call in the bidding box, then his arrow keys).
class FirstSecond : public wxTimer, private wxEventFilter {
public:
    explicit FirstSecond(wxTopLevelWindow* window) : window(window) {}
    ~FirstSecond() override { Watch(false); }

    // The window is about to map: raised once mapped where it is to be on
    // top; when `refuse`, no keyboard until it has been in sight a second.
    void Begin(UnaskedStacking how, bool refuse)
    {
        Stop();
        sight = UnaskedKeys::Sight();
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
            StartOnce(UnaskedKeys::Sight::SETTLE_MS);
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
    void Watch(bool on)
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
        Stop();
        Accept();
        // At the display's time now: the program may have handed the
        // keyboard on itself since his press.
        gtkwindows::TakeKeyboard(window, gtkwindows::DisplayTimeNow(window));
        wxLogVerbose("The user pressed on a window that came by itself (%s): it takes the keyboard.",
                     window->GetTitle());
        return Event_Skip;
    }

    wxTopLevelWindow* window;
    UnaskedKeys::Sight sight;
    UnaskedStacking stacking = UnaskedStacking::OnTop;
    bool refusing = false;
    bool watching = false;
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

}  // namespace

void BringUpUnasked(wxTopLevelWindow* window, UnaskedStacking stacking, UnaskedKeyboard keyboard)
{
    if (!window || window->IsBeingDeleted())
        return;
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
