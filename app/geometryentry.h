#pragma once
// One window's geometry as the settings file stores it under the window's
// name in "FormSettings/" ("x;y;width;height;flags"), and where a restore
// puts a window from it on the displays (one of a given size at the origin,
// or the rectangle that holds all of them). Plain wx base code:
// no GUI header, so the fuzz target of the settings file reaches it.
#include <wx/gdicmn.h>
#include <wx/string.h>

// One stored entry; -1 marks a field that is not stored.
struct GeometryEntry {
    static constexpr long MAXIMIZED = 0x2000;

    long x = -1;
    long y = -1;
    long width = -1;
    long height = -1;
    long flags = 0;

    // Splits at ';' and reads at most five decimal fields; a missing field or
    // one that is no number keeps its default. Every field is held to what a
    // screen can hold (settingnumbers.h): x and y within the screen
    // coordinates, and a width or height outside 0 to the screen's extent is
    // not stored (-1).
    // `name` (the window's) only names the entry in a log line.
    static GeometryEntry Parse(const wxString& text, const wxString& name = wxString());
    wxString Format() const;
    bool HasPosition() const { return !(x == -1 && y == -1); }
    bool IsMaximized() const { return (flags & MAXIMIZED) != 0; }
};

// Where LoadPosition puts a window of `windowSize` now at `present`.
// `displays` holds every display (several side by side, above or left of
// the primary one); a size stands for one display at the origin.
wxPoint ClampPosition(const GeometryEntry& entry, const wxSize& windowSize, const wxPoint& present,
                      const wxRect& displays);
wxPoint ClampPosition(const GeometryEntry& entry, const wxSize& windowSize, const wxPoint& present,
                      const wxSize& display);
// Position and size LoadSizeAndPosition gives a window now at `present`;
// -1 in width or height leaves that dimension to the toolkit.
wxRect ClampSizeAndPosition(const GeometryEntry& entry, const wxPoint& present, const wxRect& displays);
wxRect ClampSizeAndPosition(const GeometryEntry& entry, const wxPoint& present, const wxSize& display);

