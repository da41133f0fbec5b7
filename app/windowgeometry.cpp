#include "app/windowgeometry.h"

#include "app/gtkmonitors.h"
#include "app/gtkframes.h"
#include "app/gtkframefollow.h"
#include "app/gtkmaps.h"
#include "app/gtkmoves.h"
#include "app/gtksizes.h"
#include "app/settingnumbers.h"

#include <wx/app.h>
#include <wx/confbase.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/log.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>
#include <set>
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

std::vector<wxRect> DisplayArea::GetWorkAreas() const {
    return {wxRect(wxPoint(0, 0), GetPrimaryDisplaySize())};
}

wxRect DisplayArea::GetBounds() const {
    return wxRect(wxPoint(0, 0), GetPrimaryDisplaySize());
}

wxRect ScreenDisplayArea::GetWorkArea(const wxPoint& at) const {
    if (wxDisplay::GetCount() == 0) return wxRect();
    int index = wxDisplay::GetFromPoint(at);
    if (index == wxNOT_FOUND) index = 0;
    return wxDisplay(static_cast<unsigned>(index)).GetClientArea();
}

std::vector<wxRect> ScreenDisplayArea::GetWorkAreas() const {
    std::vector<wxRect> areas;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        areas.push_back(wxDisplay(i).GetClientArea());
    return areas;
}

wxRect ScreenDisplayArea::GetBounds() const {
    wxRect bounds;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i)
        bounds = bounds.IsEmpty() ? wxDisplay(i).GetGeometry() : bounds.Union(wxDisplay(i).GetGeometry());
    return bounds;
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

wxRect FittedWithinAreas(const wxRect& window, const std::vector<wxRect>& areas, int margin) {
    // The displays' edges cut the plane into cells, each wholly on some
    // usable area or wholly on none; every rectangle of whole cells that are
    // all on an area is room the window may take. Of the window fitted into
    // each such room, the one that loses the least of its size and then
    // moves the least is kept: a window already on the areas loses and moves
    // nothing.
    std::vector<int> xs, ys;
    for (const wxRect& area : areas) {
        if (area.IsEmpty()) continue;
        xs.push_back(area.x);
        xs.push_back(area.x + area.width);
        ys.push_back(area.y);
        ys.push_back(area.y + area.height);
    }
    if (xs.empty()) return window;
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const size_t columns = xs.size() - 1;
    const size_t rows = ys.size() - 1;
    // bare[r][c]: how many cells of the first r rows and c columns lie on
    // no area, so that a rectangle of cells is checked at once.
    std::vector<std::vector<int>> bare(rows + 1, std::vector<int>(columns + 1, 0));
    for (size_t r = 0; r < rows; ++r) {
        for (size_t c = 0; c < columns; ++c) {
            const wxRect cell(xs[c], ys[r], xs[c + 1] - xs[c], ys[r + 1] - ys[r]);
            const bool covered = std::any_of(areas.begin(), areas.end(), [&](const wxRect& area) {
                return !area.IsEmpty() && area.Contains(cell);
            });
            bare[r + 1][c + 1] = (covered ? 0 : 1) + bare[r][c + 1] + bare[r + 1][c] - bare[r][c];
        }
    }
    const auto lost = [&](const wxRect& fitted) {
        return std::max(window.width, 0) - std::max(fitted.width, 0) + std::max(window.height, 0) -
               std::max(fitted.height, 0);
    };
    const auto moved = [&](const wxRect& fitted) {
        return std::abs(fitted.x - window.x) + std::abs(fitted.y - window.y);
    };
    wxRect best = window;
    bool found = false;
    for (size_t top = 0; top < rows; ++top) {
        for (size_t bottom = top + 1; bottom <= rows; ++bottom) {
            for (size_t left = 0; left < columns; ++left) {
                for (size_t right = left + 1; right <= columns; ++right) {
                    const int bareCells = bare[bottom][right] - bare[top][right] - bare[bottom][left] + bare[top][left];
                    if (bareCells != 0) break;  // wider rooms from this left edge hold the same bare cell
                    const wxRect room(xs[left], ys[top], xs[right] - xs[left] - margin,
                                      ys[bottom] - ys[top] - margin);
                    if (room.IsEmpty()) continue;
                    const wxRect fitted = FittedWithin(window, room);
                    if (!found || lost(fitted) < lost(best) ||
                        (lost(fitted) == lost(best) && moved(fitted) < moved(best))) {
                        best = fitted;
                        found = true;
                    }
                }
            }
        }
    }
    return best;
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
// On a scaled desktop the window manager's frame is drawn in device pixels
// that round away from the logical ones: one logical pixel is kept free at
// the right and bottom, so that the whole frame stays on the screen.
int RoundingMargin(const wxWindow* window) {
    return window && window->GetContentScaleFactor() > 1.0 ? 1 : 0;
}

// The displays a test gave (SetKeptDisplays), or none: the real ones.
const DisplayArea* keptDisplays = nullptr;

std::vector<wxRect> KeptWorkAreas() {
    return keptDisplays ? keptDisplays->GetWorkAreas() : ScreenDisplayArea().GetWorkAreas();
}
}  // namespace

void SetKeptDisplays(const DisplayArea* displays) {
    keptDisplays = displays;
}

wxRect FittedOnDisplays(const wxWindow* window, const wxRect& rect) {
    return FittedWithinAreas(rect, KeptWorkAreas(), RoundingMargin(window));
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

void MoveOnDesktop(wxTopLevelWindow* window, const wxPoint& framePosition) {
    // The toolkit's own move does nothing where it believes the window
    // stands already.
    if (!window) return;
    // The place of the frame. A desktop that tells no frame's extents (i3)
    // puts the window's own area where the move asks: it is asked for the
    // place of that area, as the frame stands around it now. Else each
    // move would put the frame that much higher and further left, and a
    // window kept on the screen would creep across it.
    wxPoint position = framePosition;
    wxPoint area;
    if (gtkwindows::AreaWithinUntoldFrame(window, area)) position += area;
    // Where the toolkit's record differs, its own move brings the record up
    // to date as well (windows placed on this one are centred by it).
    if (!window->GetHandle() || window->GetPosition() != position)
        window->Move(position);
    else
        gtkwindows::Move(window, position);
}

namespace {
// The window's rectangle fitted within the usable areas of the displays
// (across several where it lies so), its minimum size included; false where
// the window is not to be kept there. `standing` is where the window stands
// as the caller knows it.
bool FittedOnScreen(wxTopLevelWindow* window, const wxRect& standing, wxRect& fitted) {
    const std::vector<wxRect> areas = KeptWorkAreas();
    if (std::none_of(areas.begin(), areas.end(), [](const wxRect& area) { return !area.IsEmpty(); }))
        return false;
    const int margin = RoundingMargin(window);
    fitted = FittedWithinAreas(standing, areas, margin);
    // A minimum larger than the screen holds would keep the window from
    // fitting. The window has asked the desktop for that minimum already
    // (and the toolkit may not know its real size yet): it asks again for a
    // size that fits, at least the new minimum.
    const wxSize minimum = window->GetMinSize();
    wxSize wanted = standing.GetSize();
    wanted.IncTo(minimum);
    const wxRect room = FittedWithinAreas(wxRect(standing.GetPosition(), wanted), areas, margin);
    if (minimum.x > room.width || minimum.y > room.height) {
        window->SetMinSize(wxSize(std::min(minimum.x, room.width), std::min(minimum.y, room.height)));
        fitted = room;
    }
    return true;
}

// A window smaller than its own least size (as far as the screen holds it)
// is one the desktop has yet to give its size: where it is loaded it maps a
// window tiny first.
bool GivenItsSize(const wxTopLevelWindow* window) {
    const wxSize size = window->GetSize();
    wxSize least = window->GetMinSize();
    least.DecTo(UsableAreaOf(window).GetSize());
    return size.x >= least.x && size.y >= least.y;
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
    if (!GivenItsSize(window)) return;
    const wxRect rect = window->GetRect();
    // Once framed, where the window stands is asked of the desktop itself.
    // The window's own area at the screen's corner, with the frame around it
    // partly off the screen, is the window as the display made it, before
    // the desktop put it in its frame where it belongs: a move that kept the
    // frame on the screen would put the window in the corner in place of
    // where the desktop is about to put it. The corner is asked first: once
    // there, the frame asked next is that first one or the one the desktop
    // has put the window in since.
    // Shown again, the window stands in no frame until the desktop frames it
    // anew: its own area is no place to fit. It is looked at again as the
    // desktop frames it.
    if (window->HasFlag(wxCAPTION) && gtkwindows::FramePending(window)) return;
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
bool holdingFrameExtents = true;
}  // namespace

void SetHoldingFrameExtents(bool hold) {
    holdingFrameExtents = hold;
}

namespace {
// A shown window that changed its size or place, kept on the screen once
// the desktop has it where the toolkit has it: while the desktop still
// places a window just shown, its frame stands for a moment where the
// window will not stay, and a window fitted there would stay there. False
// where the window was not looked at for that reason (or is not kept).
bool KeepResizedOnScreen(wxTopLevelWindow* window) {
    wxRect frame;
    if (!KeptOnScreen(window) || !gtkwindows::FrameExtents(window, frame) ||
        frame.GetPosition() != window->GetPosition())
        return false;
    KeepOnScreen(window);
    return true;
}

// Sees every window that is shown and keeps the top-level ones on the
// screen: at once, and again whenever the program changes the size of one
// while shown (a window may grow after its show), directly or through its
// least size. A size the desktop gives is kept on the screen only while the
// window settles after its show (the desktop gives a window just shown its
// size late where it is loaded: mapped tiny first) and where it answers a
// least size the program raised past the window's size (the desktop grows
// the window to it, however large). Any other size the desktop gives is
// the user's (a border dragged, the desktop's own resize) and stays as
// given, across displays or beyond them.
class ScreenKeeper : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type == wxEVT_SHOW) {
            auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
            if (!window) return Event_Skip;
            if (static_cast<wxShowEvent&>(event).IsShown()) {
                settling[window] = false;
                sizes[window] = window->GetSize();
                given[window] = window->GetSize();
                gtkwindows::AfterNextMap(window, this, [this, window] {
                    const auto found = settling.find(window);
                    if (found == settling.end() || LeftToTheUser(window)) return;
                    found->second = true;
                    FollowFrame(window);
                    // Once the size the desktop gave with the map has come,
                    // in the frame the desktop has put the window in.
                    window->CallAfter([this, window] {
                        if (settling.count(window) == 0 || LeftToTheUser(window)) return;
                        KeepOnScreen(window);
                        Settle(window);
                    });
                });
                FitJustShownToScreen(window);
                // Where the window stands is the desktop's once it has mapped
                // it (in a frame); before that, the map looks at it.
                window->CallAfter([this, window] {
                    if (!MappedSinceShown(window) || LeftToTheUser(window)) return;
                    KeepOnScreen(window);
                });
            } else {
                // The extents the desktop clears as it lets a window go
                // never become those of the next window of its kind.
                if (holdingFrameExtents) gtkwindows::HoldFrameExtents(window);
                Forget(window);
            }
        } else if (type == wxEVT_SIZE || type == wxEVT_MOVE) {
            // A settling window, or one its least size grew, is looked at
            // again as the desktop places it (it may give the size before
            // the place); a size the program gives, at any time.
            auto* window = dynamic_cast<wxTopLevelWindow*>(event.GetEventObject());
            if (window && window->IsShown()) {
                const bool programs = type == wxEVT_SIZE && gtkwindows::SizeSetByProgram(window);
                if (programs) Given(window);
                if (type == wxEVT_SIZE) FollowLeastSize(window);
                if (programs || settling.count(window) != 0 || grown.count(window) != 0)
                    window->CallAfter([this, window, programs] {
                        if (!MappedSinceShown(window) || (!programs && LeftToTheUser(window)) ||
                            !KeepResizedOnScreen(window))
                            return;
                        Settle(window);
                        grown.erase(window);
                    });
            }
        } else if (type == wxEVT_DESTROY) {
            Forget(static_cast<wxWindow*>(event.GetEventObject()));
        }
        return Event_Skip;
    }

private:
    // The size the desktop has just given a shown window, where the size
    // the window had before fell short of the least size it has now: the
    // desktop's answer to a least size the program raised (a console whose
    // tools need more room), so the program's size, given through its least
    // size. The window is kept on the screen as for a size the program sets
    // once the desktop has it where the toolkit has it. A size the desktop
    // gives a window that had its least size already is the user's.
    void FollowLeastSize(const wxTopLevelWindow* window) {
        const wxSize size = window->GetSize();
        const auto known = sizes.find(window);
        // While the window settles after its show, the sizes the desktop
        // gives it are kept on the screen as it settles (it may be mapped
        // tiny first, below any least size).
        if (known != sizes.end() && settling.count(window) == 0 && !gtkwindows::SizeSetByProgram(window)) {
            const wxSize before = known->second;
            const wxSize least = window->GetMinSize();
            if ((least.x > before.x && size.x > before.x) || (least.y > before.y && size.y > before.y))
                grown.insert(window);
        }
        sizes[window] = size;
    }

    // Looks at the window just mapped again at each of its frames where the
    // toolkit's record of its size is not the size of the desktop's frame,
    // until the toolkit has the frame: the toolkit takes a frame the desktop
    // told late (held back while the desktop framed the window again, or
    // the first of the session's first window) for a part of the size the
    // program gave, and changes the window's size by it with no size event.
    void FollowFrame(wxTopLevelWindow* window) {
        framing.insert(window);
        gtkframefollow::AfterEachFrame(window, [this, window] {
            if (framing.count(window) == 0) return false;
            wxRect frame;
            if (gtkwindows::FrameExtentsHeld(window) || (window->HasFlag(wxCAPTION) && gtkwindows::FramePending(window)) ||
                !gtkwindows::FrameExtents(window, frame))
                return true;
            const wxSize beyond = frame.GetSize() - window->GetSize();
            const int margin = RoundingMargin(window);
            // Looked at once more where the toolkit has the frame.
            const bool framed = std::abs(beyond.x) <= margin && std::abs(beyond.y) <= margin &&
                                gtkwindows::LaidOutAtDisplaysSize(window) && !gtkwindows::SizeSetByProgram(window);
            window->CallAfter([this, window, framed] {
                if (framing.count(window) == 0 || LeftToTheUser(window)) return;
                if (framed) framing.erase(window);
                KeepOnScreen(window);
            });
            return !framed;
        });
    }

    // False for a shown window the desktop is yet to map.
    bool MappedSinceShown(const wxWindow* window) const {
        const auto found = settling.find(window);
        return found == settling.end() || found->second;
    }

    // Whether the desktop has given the window's own area more room, either
    // way, than the program gave the whole window (at least its least size):
    // the user's size, however late the program reads it (a border dragged
    // before the program has followed the desktop's first frame). Whatever
    // the desktop does with the program's size, with a map or a frame told
    // late, gives no more than that: the toolkit takes the program's size
    // for the window's own area at most. A window with the user's size is
    // settled and no longer followed: the keeper fits only what the program
    // sized.
    bool LeftToTheUser(const wxTopLevelWindow* window) {
        const auto found = given.find(window);
        wxSize own;
        if (found == given.end() || !gtkwindows::DisplaysSize(window, own)) return false;
        wxSize programs = found->second;
        programs.IncTo(window->GetMinSize());
        if (own.x <= programs.x && own.y <= programs.y) return false;
        settling.erase(window);
        framing.erase(window);
        grown.erase(window);
        return true;
    }

    // Records a size the program gives the shown window. While the window
    // settles after its show, the largest the program gave since the show
    // counts: the display tells the size the window was shown at (mapped
    // at it) also after the program has fitted it to the screen, and that
    // size is the program's, not the user's.
    void Given(const wxTopLevelWindow* window) {
        const auto found = given.find(window);
        if (found == given.end() || settling.count(window) == 0)
            given[window] = window->GetSize();
        else
            found->second.IncTo(window->GetSize());
    }

    void Forget(const wxWindow* window) {
        settling.erase(window);
        sizes.erase(window);
        given.erase(window);
        grown.erase(window);
        framing.erase(window);
    }

    // Settled once the desktop has mapped the window at its size (not
    // tiny) and has it where the toolkit has it, looked at there.
    void Settle(const wxTopLevelWindow* window) {
        const auto found = settling.find(window);
        if (found != settling.end() && found->second && GivenItsSize(window)) settling.erase(found);
    }

    // The top-level windows shown that the desktop has yet to map at their
    // size, and whether it has mapped them.
    std::map<const wxWindow*, bool> settling;
    // The size of each shown top-level window as last seen.
    std::map<const wxWindow*, wxSize> sizes;
    // The size the program last gave each shown top-level window (the one
    // it was shown with, or set while shown; while it settles, the largest
    // of those since its show).
    std::map<const wxWindow*, wxSize> given;
    // The shown windows the desktop has grown to their least size, until
    // looked at where the desktop has them.
    std::set<const wxWindow*> grown;
    // The shown windows whose frame is followed until the toolkit has it.
    std::set<const wxWindow*> framing;
};
}  // namespace

namespace {
// Whenever the displays change (one switched off, added, moved), every
// shown top-level window is kept on those there are now: one on a display
// gone comes whole onto one that is there, one across two that are there
// stays across them.
void KeepOnScreenAsDisplaysChange() {
    gtkmonitors::WhenMonitorsChange([] {
        wxDisplay::InvalidateCache();
        for (wxWindow* window : wxTopLevelWindows)
            KeepOnScreen(dynamic_cast<wxTopLevelWindow*>(window));
    });
}
}  // namespace

void KeepWindowsOnScreen() {
    static ScreenKeeper keeper;
    static bool installed = false;
    if (installed) return;
    installed = true;
    wxEvtHandler::AddFilter(&keeper);
    gtkwindows::KeepAskedPlacesAtFirstShow();
    KeepOnScreenAsDisplaysChange();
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
    wxPoint to = ClampPosition(entry, size, window->GetPosition(), display.GetBounds());
    // Whatever screens the entry was saved on, the window comes back on the
    // usable areas of those that are there now: across two of them where it
    // was so, onto one that is there where it was on one gone since.
    to = FittedWithinAreas(wxRect(to, size), display.GetWorkAreas()).GetPosition();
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
    wxRect to = ClampSizeAndPosition(entry, window->GetPosition(), display.GetBounds());
    // Whatever screens (and scale) the entry was saved on, the window comes
    // back on the usable areas of those that are there now, at most their
    // size: across two of them where it was so, onto one that is there where
    // it was on one gone since.
    const wxSize present = window->GetSize();
    const wxRect measured(to.GetPosition(), wxSize(to.width == -1 ? present.x : to.width,
                                                   to.height == -1 ? present.y : to.height));
    const wxRect fitted = FittedWithinAreas(measured, display.GetWorkAreas());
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
