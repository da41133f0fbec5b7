#include "controls/wheelscroll.h"

#include <wx/event.h>
#include <wx/scrolwin.h>
#include <wx/window.h>

#include <algorithm>

namespace {

// The nearest scrolled window that holds the control, within its top-level
// window; null when none does.
wxScrollHelper* ScrolledAround(wxWindow* control)
{
    for (wxWindow* window = control->GetParent(); window; window = window->GetParent()) {
        if (auto* scrolled = dynamic_cast<wxScrollHelper*>(window))
            return scrolled;
        if (window->IsTopLevel())
            break;
    }
    return nullptr;
}

}  // namespace

void ScrollParentOnWheel(wxWindow& control)
{
    // The rotation of a smooth wheel comes in parts of a notch: the rest is
    // kept for the next turn.
    control.Bind(wxEVT_MOUSEWHEEL, [&control, rest = 0](wxMouseEvent& event) mutable {
        // Not skipped: the control itself never sees the wheel.
        wxScrollHelper* scrolled = ScrolledAround(&control);
        const int delta = event.GetWheelDelta();
        if (!scrolled || delta <= 0)
            return;
        const bool vertical = event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL;
        rest += event.GetWheelRotation();
        const int notches = rest / delta;
        rest -= notches * delta;
        if (notches == 0)
            return;
        int unitX = 0;
        int unitY = 0;
        scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
        const int unit = vertical ? unitY : unitX;
        if (unit <= 0)
            return;
        // About three lines of text a notch, as the wheel moves a list.
        const int lines = event.GetLinesPerAction() > 0 ? event.GetLinesPerAction() : 3;
        const int pixels = lines * control.GetCharHeight();
        const int units = std::max(1, pixels / unit) * notches;
        int x = 0;
        int y = 0;
        scrolled->GetViewStart(&x, &y);
        // Turning the wheel away from the user (a positive rotation) moves up.
        if (vertical)
            y = std::max(0, y - units);
        else
            x = std::max(0, x + units);
        scrolled->Scroll(x, y);
    });
}
