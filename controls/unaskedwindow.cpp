#include "controls/unaskedwindow.h"

#include "app/gtkkeyboard.h"
#include "app/gtkmaps.h"
#include "app/gtkstacking.h"
#include "controls/unaskedkeys.h"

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
class FirstSecond : public wxTimer {
public:
    explicit FirstSecond(wxTopLevelWindow* window) : window(window) {}

    // The window is about to map: no keyboard until it has been in sight a
    // second.
    void Begin(UnaskedStacking how)
    {
        Stop();
        sight = UnaskedKeys::Sight();
        byProgramClock = false;
        stacking = how;
        refusing = true;
        gtkwindows::AcceptKeyboard(window, false);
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
        refusing = false;
        gtkwindows::AcceptKeyboard(window, true);
    }
    bool Refusing() const { return refusing; }

private:
    void Mapped()
    {
        if (!refusing)
            return;
        sight.InSight(gtkwindows::DisplayTimeNow(window));
        // A desktop that keeps its own order of the floating windows puts
        // one that has no keyboard below the others as it maps it (i3).
        if (stacking == UnaskedStacking::OnTop)
            gtkwindows::Raise(window);
        wxLogVerbose("A window that came by itself is in sight (%s).", window->GetTitle());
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
        refusing = false;
        gtkwindows::AcceptKeyboard(window, true);
        wxLogVerbose("A window that came by itself has been in sight a second (%s).", window->GetTitle());
    }
    void Notify() override { Await(); }

    wxTopLevelWindow* window;
    UnaskedKeys::Sight sight;
    UnaskedStacking stacking = UnaskedStacking::OnTop;
    bool refusing = false;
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

void BringUpUnasked(wxTopLevelWindow* window, UnaskedStacking stacking)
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
        FirstSecondOf(window).Begin(stacking);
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

bool RefusesKeyboardStill(const wxTopLevelWindow* window)
{
    const auto found = FirstSeconds().find(window);
    return found != FirstSeconds().end() && found->second->Refusing();
}
