#pragma once
// Window geometry of the settings store: where each top-level window was and
// how large, saved per window name in "FormSettings/" as the text
// "x;y;width;height;flags" (flags 8192 = maximised) and restored onto the
// visible display, plus the integer layout values of that group (splitter
// positions). The display is reached through DisplayArea so that tests can
// use a fake display of any size.
//
// While a restore moves a window (LoadPosition), the restore guard is set and
// every save is skipped, so that the move and size events it raises do not
// store a half-restored geometry; the settings store also skips its own saves
// while IsRestoring() is true.
#include "app/geometryentry.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class wxConfigBase;
class wxTopLevelWindow;
class wxWindow;

// The displays, in logical pixels (the unit of every window position and
// size the toolkit reports, whatever the desktop's scale).
class DisplayArea {
public:
    virtual ~DisplayArea() = default;
    // The primary display's size.
    virtual wxSize GetPrimaryDisplaySize() const = 0;
    // The usable area (without panels and docks) of the display that holds
    // `at`, the primary display's when none does. By default the whole
    // primary display.
    virtual wxRect GetWorkArea(const wxPoint& at) const;
    // The usable areas of every display: together the room a window may
    // take, across displays too. By default the whole primary display.
    virtual std::vector<wxRect> GetWorkAreas() const;
    // The rectangle that holds every display, whole. By default the
    // primary display at the origin.
    virtual wxRect GetBounds() const;
};

// The real displays.
class ScreenDisplayArea : public DisplayArea {
public:
    wxSize GetPrimaryDisplaySize() const override;
    wxRect GetWorkArea(const wxPoint& at) const override;
    std::vector<wxRect> GetWorkAreas() const override;
    wxRect GetBounds() const override;
};

// The top-left corner nearest to the window's own at which it lies within
// the area; a window larger than the area keeps its top-left corner (title
// bar) inside it.
wxPoint KeptWithin(const wxRect& window, const wxRect& area);

// The window no larger than the area and moved as little as needed to lie
// within it. A width or height of -1 (left to the toolkit) stays -1.
wxRect FittedWithin(const wxRect& window, const wxRect& area);

// The window no larger than it needs to be and moved as little as needed to
// lie on the usable areas, all of it: a window that lies across several of
// them (two displays side by side) is on them and stays as it is; one partly
// on none (past the edge, on a display that has gone, in the hole an
// L-shaped set of displays leaves) comes onto them. `margin` pixels are kept
// free at the right and bottom edges of the room it is fitted into. Where
// there are no areas the window stays as it is. A width or height of -1
// (left to the toolkit) stays -1.
wxRect FittedWithinAreas(const wxRect& window, const std::vector<wxRect>& areas, int margin = 0);

// The usable area of the display under the centre of `window` (the primary
// display's when none is), in logical pixels. On a scaled desktop the
// window manager's frame is drawn in device pixels that round away from the
// logical ones: the area is then one logical pixel narrower and lower, so
// that the whole frame stays on the screen.
wxRect UsableAreaOf(const wxWindow* window);

// The window's rectangle fitted within the usable areas of all displays
// (FittedWithinAreas), with the same rounding of a scaled desktop's frame as
// UsableAreaOf: what the program does with a size or place it gives.
wxRect FittedOnDisplays(const wxWindow* window, const wxRect& rect);

// The displays FittedOnDisplays and the screen keeper go by: the real ones
// (ScreenDisplayArea) unless a test gives others, such as the monitors of
// its display server where the toolkit is shown fewer of them; nullptr
// brings back the real ones. The caller keeps `displays` alive meanwhile.
void SetKeptDisplays(const DisplayArea* displays);

// Where the desktop has the window's frame now (its top-left corner, in
// logical pixels), asked of the desktop rather than of the toolkit's record;
// false where the window has no desktop window yet.
bool DesktopFramePosition(const wxTopLevelWindow* window, wxPoint& position);
// Asks the desktop to move the top-level window's frame to the point, also
// where the toolkit believes it is there already.
void MoveOnDesktop(wxTopLevelWindow* window, const wxPoint& position);

// Keeps a shown top-level window on the usable areas of the displays (across
// several of them, where it lies so), its minimum size included, unless it
// is maximised, minimised or parked far off the screen on purpose (a
// floating list that counts as hidden there): once the desktop has framed
// it, from where the desktop has it. The window is left as it is while the
// desktop has not yet given it its size or put it in its frame (a loaded
// desktop is late).
void KeepOnScreen(wxTopLevelWindow* window);
// The same for a window just shown, which the desktop may not have framed and
// placed yet: it is only fitted to the screen's size, not moved for its place.
void FitJustShownToScreen(wxTopLevelWindow* window);

// From now on every top-level window of the program is kept on the screen
// (KeepOnScreen) when it is shown, whenever the program changes its size
// while shown (its own SetSize, Fit or SetClientSize, or a least size raised
// past the window's size, which the desktop grows it to), and whenever the
// desktop gives it a size until it has shown it at its first size (a
// loaded desktop maps a window tiny first and sizes it late). Any other size
// the desktop gives later is the user's (a border dragged): it stays as
// given; so does one with more room than the program gave the window, also
// while it settles (dragged before a late program has read its first frame).
// A window shown for the first time maps at the place the program asked for
// (gtkwindows::KeepAskedPlacesAtFirstShow). Whenever the displays change
// (one switched off), every shown window is kept on those there are then.
// Called once at start-up.
void KeepWindowsOnScreen();

// Whether the screen keeper holds the frame extents of a window the program
// hides back from the toolkit until the desktop has framed it again
// (gtkwindows::HoldFrameExtents): on, unless a test turns it off to show
// what else keeps a window whole.
void SetHoldingFrameExtents(bool hold);

class WindowGeometry {
public:
    WindowGeometry(wxConfigBase& config, const DisplayArea& display);

    bool LoadPosition(wxTopLevelWindow* window, const wxString& name);
    bool LoadWindowPosition(wxTopLevelWindow* window);
    bool LoadSizeAndPosition(wxTopLevelWindow* window, const wxString& name);
    bool LoadSizeAndPosition(wxTopLevelWindow* window);
    bool LoadMaximized(wxTopLevelWindow* window);
    bool RestoreMaximized(wxTopLevelWindow* window);

    void SavePosition(wxTopLevelWindow* window, const wxString& name);
    void SaveWindowPosition(wxTopLevelWindow* window);
    void SaveSizeAndPosition(wxTopLevelWindow* window, const wxString& name);
    void SaveWindowSizeAndPosition(wxTopLevelWindow* window);

    // Integer layout values of "FormSettings/"; -1 when absent.
    long ReadFormSetting(const wxString& key) const;
    void WriteFormSetting(const wxString& key, long value);

    // The stored entry of a window name, when there is one.
    bool ReadEntry(const wxString& name, GeometryEntry& entry) const;

    bool IsRestoring() const { return restoring; }

private:
    void WriteEntry(const wxString& name, const GeometryEntry& entry);

    wxConfigBase& config;
    const DisplayArea& display;
    bool restoring = false;
};
