#include "app/windowgeometry.h"

#include "app/gtkwindows.h"
#include "app/settingnumbers.h"

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <charconv>
#include <string>

namespace {
wxString KeyOf(const wxString& name) {
    return FORM_SETTINGS_GROUP + name;
}

}  // namespace

wxRect DisplayArea::GetWorkArea(const wxPoint&) const {
    return wxRect(wxPoint(0, 0), GetPrimaryDisplaySize());
}

wxSize ScreenDisplayArea::GetPrimaryDisplaySize() const {
    if (wxDisplay::GetCount() == 0) return wxSize(0, 0);
    return wxDisplay(0u).GetGeometry().GetSize();
}

wxRect ScreenDisplayArea::GetWorkArea(const wxPoint& at) const {
    if (wxDisplay::GetCount() == 0) return wxRect();
    int index = wxDisplay::GetFromPoint(at);
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

wxPoint KeptWithin(const wxRect& window, const wxRect& area) {
    // The right and bottom edges first, so that a window larger than the
    // area keeps its top-left corner (and title bar) on the screen.
    const int x = std::max(std::min(window.x, area.GetRight() + 1 - window.width), area.x);
    const int y = std::max(std::min(window.y, area.GetBottom() + 1 - window.height), area.y);
    return wxPoint(x, y);
}

wxRect FittedWithin(const wxRect& window, const wxRect& area) {
    if (area.IsEmpty()) return window;
    wxRect fitted = window;
    if (fitted.width > area.width) fitted.width = area.width;
    if (fitted.height > area.height) fitted.height = area.height;
    // A dimension left to the toolkit counts as nothing when moving.
    const wxRect measured(fitted.GetPosition(), wxSize(std::max(fitted.width, 0), std::max(fitted.height, 0)));
    fitted.SetPosition(KeptWithin(measured, area));
    return fitted;
}

namespace {
// Where the floating lists of the table wait while they count as hidden.
const wxPoint kParked(-8000, -8000);
}  // namespace

wxRect UsableAreaOf(const wxWindow* window) {
    if (!window) return ScreenDisplayArea().GetWorkArea(wxPoint(0, 0));
    const wxRect rect = window->GetScreenRect();
    wxRect area = ScreenDisplayArea().GetWorkArea(rect.GetPosition() + wxSize(rect.width / 2, rect.height / 2));
    if (!area.IsEmpty() && window->GetContentScaleFactor() > 1.0) {
        area.width -= 1;
        area.height -= 1;
    }
    return area;
}

namespace {
// Gives the window its new place; the desktop is asked to move it also
// where the toolkit believes it stands there already. A window that keeps
// its size is only moved: the toolkit's record of its size may be one the
// window has not yet been given.
void PutAt(wxTopLevelWindow* window, const wxRect& place, const wxRect& standing) {
    if (place.GetSize() != standing.GetSize()) window->SetSize(place);
    if (place.GetPosition() != standing.GetPosition()) MoveOnDesktop(window, place.GetPosition());
}
}  // namespace

bool DesktopFramePosition(const wxTopLevelWindow* window, wxPoint& position) {
    wxRect frame;
    if (!gtkwindows::FrameExtents(window, frame)) return false;
    position = frame.GetPosition();
    return true;
}

void MoveOnDesktop(wxTopLevelWindow* window, const wxPoint& position) {
    // The toolkit's own move does nothing where it believes the window
    // stands already.
    if (!window) return;
    // Where the toolkit's record differs, its own move brings the record up
    // to date as well (windows placed on this one are centred by it).
    if (!window->GetHandle() || window->GetPosition() != position)
        window->Move(position);
    else
        gtkwindows::Move(window, position);
}

namespace {
// The window's rectangle fitted within the usable area of its display, its
// minimum size included; false where the window is not to be kept there.
// `standing` is where the window stands as the caller knows it.
bool FittedOnScreen(wxTopLevelWindow* window, const wxRect& standing, wxRect& fitted) {
    const wxRect area = UsableAreaOf(window);
    if (area.IsEmpty()) return false;
    fitted = FittedWithin(standing, area);
    // A minimum larger than the screen would keep the window from fitting.
    // The window has asked the desktop for that minimum already (and the
    // toolkit may not know its real size yet): it asks again for a size
    // that fits, at least the new minimum.
    const wxSize minimum = window->GetMinSize();
    if (minimum.x > area.width || minimum.y > area.height) {
        const wxSize capped(std::min(minimum.x, area.width), std::min(minimum.y, area.height));
        window->SetMinSize(capped);
        const wxSize wanted(std::max(standing.width, capped.x), std::max(standing.height, capped.y));
        fitted = FittedWithin(wxRect(standing.GetPosition(), wanted), area);
    }
    return true;
}

bool KeptOnScreen(const wxTopLevelWindow* window) {
    return window && window->IsShown() && !window->IsMaximized() && !window->IsIconized() && !window->IsFullScreen() &&
           window->GetPosition() != kParked;
}
}  // namespace

void FitJustShownToScreen(wxTopLevelWindow* window) {
    if (!KeptOnScreen(window)) return;
    // While the desktop frames a window just shown, neither the toolkit's
    // record nor the desktop knows for a moment where the window will stand
    // (the toolkit reports the screen's corner less the frame, the desktop
    // the corner): a window just shown is only fitted to the screen's size.
    const wxRect rect = window->GetRect();
    wxRect fitted;
    if (FittedOnScreen(window, rect, fitted) && fitted.GetSize() != rect.GetSize())
        window->SetSize(fitted.GetSize());
}

void KeepOnScreen(wxTopLevelWindow* window) {
    if (!KeptOnScreen(window)) return;
    // A window smaller than its own least size (as far as the screen holds
    // it) is one the desktop has yet to give its size: where it is loaded
    // it maps a window tiny first.
    const wxRect rect = window->GetRect();
    wxSize least = window->GetMinSize();
    least.DecTo(UsableAreaOf(window).GetSize());
    if (rect.width < least.x || rect.height < least.y) return;
    // Once framed, where the window stands is asked of the desktop itself.
    // The window's own area at the screen's corner, with the frame around it
    // partly off the screen, is the window as the display made it, before
    // the desktop put it in its frame where it belongs: a move that kept the
    // frame on the screen would put the window in the corner in place of
    // where the desktop is about to put it. The corner is asked first: once
    // there, the frame asked next is that first one or the one the desktop
    // has put the window in since.
    wxPoint origin;
    const bool atCorner = gtkwindows::ScreenOrigin(window, origin) && origin == wxPoint(0, 0);
    wxRect standing = rect;
    wxRect frame;
    if (gtkwindows::FrameExtents(window, frame)) {
        if (atCorner && (frame.x < 0 || frame.y < 0)) return;
        standing.SetPosition(frame.GetPosition());
    }
    wxRect fitted;
    if (FittedOnScreen(window, standing, fitted) && fitted != standing) PutAt(window, fitted, standing);
}

namespace {
// A shown window that changed its size, kept on the screen once the desktop
// has it where the toolkit has it: while the desktop still places a window
// just shown, its frame stands for a moment where the window will not stay,
// and a window fitted there would stay there.
void KeepResizedOnScreen(wxTopLevelWindow* window) {
    wxRect frame;
    if (!KeptOnScreen(window) || !gtkwindows::FrameExtents(window, frame) ||
        frame.GetPosition() != window->GetPosition())
        return;
    KeepOnScreen(window);
}

// Sees every window that is shown and keeps the top-level ones on the
// screen: at once, and again whenever one changes its size while shown
// (the desktop gives a window just shown its size late where it is loaded,
// and a window may grow after that).
class ScreenKeeper : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown()) {
            if (auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject())) {
                FitJustShownToScreen(window);
                window->CallAfter([window] { KeepOnScreen(window); });
            }
        } else if (type == wxEVT_SIZE) {
            auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
            if (window && window->IsShown()) window->CallAfter([window] { KeepResizedOnScreen(window); });
        }
        return Event_Skip;
    }
};
}  // namespace

void KeepWindowsOnScreen() {
    static ScreenKeeper keeper;
    static bool installed = false;
    if (installed) return;
    installed = true;
    wxEvtHandler::AddFilter(&keeper);
    gtkwindows::KeepAskedPlacesAtFirstShow();
}

WindowGeometry::WindowGeometry(wxConfigBase& configIn, const DisplayArea& displayIn)
    : config(configIn), display(displayIn) {}

bool WindowGeometry::ReadEntry(const wxString& name, GeometryEntry& entry) const {
    wxString text;
    if (!config.Read(KeyOf(name), &text)) return false;
    entry = GeometryEntry::Parse(text, name);
    return true;
}

void WindowGeometry::WriteEntry(const wxString& name, const GeometryEntry& entry) {
    config.Write(KeyOf(name), entry.Format());
    config.Flush();
}

bool WindowGeometry::LoadPosition(wxTopLevelWindow* window, const wxString& name) {
    if (!window) return false;
    const wxSize size = window->GetSize();
    restoring = true;
    GeometryEntry entry;
    if (!ReadEntry(name, entry)) {
        restoring = false;
        return false;
    }
    wxPoint to = ClampPosition(entry, size, window->GetPosition(), display.GetPrimaryDisplaySize());
    // Whatever screen the entry was saved on, the window comes back inside
    // the usable area of one that is there now.
    to = FittedWithin(wxRect(to, size), display.GetWorkArea(to)).GetPosition();
    window->Move(to);
    restoring = false;
    return true;
}

bool WindowGeometry::LoadWindowPosition(wxTopLevelWindow* window) {
    if (!window) return false;
    return LoadPosition(window, window->GetName());
}

bool WindowGeometry::LoadSizeAndPosition(wxTopLevelWindow* window, const wxString& name) {
    if (!window) return false;
    GeometryEntry entry;
    if (!ReadEntry(name, entry)) return false;
    wxRect to = ClampSizeAndPosition(entry, window->GetPosition(), display.GetPrimaryDisplaySize());
    // Whatever screen (and scale) the entry was saved on, the window comes
    // back inside the usable area of one that is there now, at most its size.
    const wxRect area = display.GetWorkArea(to.GetPosition());
    const wxSize present = window->GetSize();
    const wxRect measured(to.GetPosition(), wxSize(to.width == -1 ? present.x : to.width,
                                                   to.height == -1 ? present.y : to.height));
    const wxRect fitted = FittedWithin(measured, area);
    to = wxRect(fitted.GetPosition(), wxSize(to.width == -1 ? -1 : fitted.width, to.height == -1 ? -1 : fitted.height));
    if (to.width == -1 && to.height == -1) {
        window->Move(to.GetPosition());
    } else {
        window->SetSize(to.x, to.y, to.width, to.height);
    }
    return true;
}

bool WindowGeometry::LoadSizeAndPosition(wxTopLevelWindow* window) {
    if (!window) {
        wxLogDebug("[CConfig::LoadSizeAndPosition] w");
        return false;
    }
    return LoadSizeAndPosition(window, window->GetName());
}

bool WindowGeometry::LoadMaximized(wxTopLevelWindow* window) {
    if (!window) return false;
    GeometryEntry entry;
    return ReadEntry(window->GetName(), entry) && entry.IsMaximized();
}

bool WindowGeometry::RestoreMaximized(wxTopLevelWindow* window) {
    if (!LoadMaximized(window)) return false;
    window->Maximize(true);
    return true;
}

void WindowGeometry::SavePosition(wxTopLevelWindow* window, const wxString& name) {
    if (restoring || !window) return;
    GeometryEntry entry;
    if (!window->IsMaximized()) {
        const wxPoint at = window->GetPosition();
        entry.x = at.x;
        entry.y = at.y;
    } else {
        GeometryEntry stored;
        if (ReadEntry(name, stored)) {
            entry.x = stored.x;
            entry.y = stored.y;
        }
        entry.flags = window->IsIconized() ? 0 : GeometryEntry::MAXIMIZED;
    }
    WriteEntry(name, entry);
}

void WindowGeometry::SaveWindowPosition(wxTopLevelWindow* window) {
    if (!window) return;
    SavePosition(window, window->GetName());
}

void WindowGeometry::SaveSizeAndPosition(wxTopLevelWindow* window, const wxString& name) {
    if (restoring || !window) return;
    GeometryEntry entry;
    if (!window->IsMaximized() && !window->IsIconized()) {
        const wxRect rect = window->GetRect();
        entry.x = rect.x;
        entry.y = rect.y;
        entry.width = rect.width;
        entry.height = rect.height;
    } else {
        ReadEntry(name, entry);
        if (!window->IsIconized()) entry.flags = GeometryEntry::MAXIMIZED;
    }
    WriteEntry(name, entry);
}

void WindowGeometry::SaveWindowSizeAndPosition(wxTopLevelWindow* window) {
    if (!window) return;
    SaveSizeAndPosition(window, window->GetName());
}

long WindowGeometry::ReadFormSetting(const wxString& key) const {
    long value = -1;
    if (!config.Read(KeyOf(key), &value)) return -1;
    // A position inside a window: one that no screen holds counts as absent.
    return HoldNumber(LAYOUT_VALUE_RANGE, value, -1, key);
}

void WindowGeometry::WriteFormSetting(const wxString& key, long value) {
    if (restoring) return;
    config.Write(KeyOf(key), value);
}
