#pragma once
// Where a new top-level window of ours appears: centred on the window it
// belongs to (on the screen when it has none), then moved as little as
// needed to lie wholly within the usable area of the display that shows it,
// its title bar and borders included, so no part of it is out of reach.
#include "app/windowgeometry.h"

#include <wx/gdicmn.h>

#include <vector>

class wxTopLevelWindow;

// `window` and `area` in screen pixels; `parent` is an empty rectangle when
// there is none. The result is the window's new top-left corner.
wxPoint CentredWithin(const wxRect& window, const wxRect& parent, const wxRect& area);


// Where a window goes so that it leaves `keepClear` (a control the user
// types in, say) uncovered: unchanged when it does not cover it; otherwise
// moved, keeping its column, into the larger of the room above and below
// that rectangle within the area, and made no taller than that room.
wxRect ClearOf(const wxRect& window, const wxRect& keepClear, const wxRect& area);
// The same with several rectangles (a menu bar and an input line, say): the
// rooms are the bands of the area above, between and below them; the window
// goes into the tallest (the upper one of equal rooms), moved as little as
// it needs. Empty rectangles count for nothing. It is shortened to the room
// but not below `leastHeight`: a window that needs more than the room keeps
// that height (its own where that is lower) and only stays within the area.
wxRect ClearOf(const wxRect& window, const std::vector<wxRect>& keepClear, const wxRect& area,
               int leastHeight = 0);

// The place of a window that opens on its owner: centred on `parent`
// within the area (as CentredWithin), then out of the owner's title and
// menu bar `menus` (empty for none) into the room of the area below them
// (above them where that room is taller), shortened to that room but not
// below `leastHeight`: a window that needs more than the room keeps that
// height and only stays within the area.
wxRect CentredBelowMenus(const wxRect& window, const wxRect& parent, const wxRect& menus, const wxRect& area,
                         int leastHeight);
// That room: the tallest band of the area that the menus leave (the whole
// area where they are empty or outside it).
wxRect TallestRoomClearOf(const wxRect& menus, const wxRect& area);

// The title and menu bar of the frame `window` belongs to (its parent's
// top-level window), from the frame's top to its client area, while that
// frame shows a menu bar; an empty rectangle otherwise.
wxRect OwnersTitleAndMenuBar(const wxWindow* window);
// The title and menu bar of `frame` itself, as above.
wxRect TitleAndMenuBarOf(const wxWindow* frame);
// The room of the usable area a window placed on its owner has: the area
// without its owner's title and menu bar.
wxRect RoomClearOfOwnersMenus(const wxWindow* window);

// Where the window's frame is to stand on the screen, its title bar and
// borders included: the toolkit's rectangle of the window, grown by what the
// desktop's frame is to add where the toolkit does not count it (a desktop
// that tells no frame's extents, i3, or one that has framed no window of the
// kind yet), as much as the frame of the window's owner adds. A window
// moved to the rectangle's corner has its frame there.
wxRect FramedRect(const wxTopLevelWindow* window);

// Moves `window` as CentredBelowMenus says, measuring its parent and the
// display it shows on: centred on its owner, clear of the owner's title and
// menu bar, within the usable area. It is shortened where the room below
// the menus is lower than the window and its least size allows; a window
// shortened so comes back to its whole size at a later placement where the
// room allows it (unless it was given another size since: that size is
// then the one it wants).
// A desktop may put a window where it likes when it first shows it (a loaded
// one does): once shown, the window is moved again where the program put it
// last while it was hidden (moved by its owner after it was placed here), or,
// when its owner left it where it was placed, centred again at the size it
// has as it is shown (it may have been sized again after it was placed).
// A window placed again and again (one that is kept and reused) has this
// done by one set of handlers.
void CentreOnOwnerBelowMenus(wxTopLevelWindow* window);
// CentreOnOwnerBelowMenus for a window about to be shown the first time
// that was made and sized before the toolkit knew the frame of its kind
// (while its owner was hidden, say). The toolkit then holds the size given
// for the window's own area and maps it so, in a frame larger than the
// size given, which it shrinks only after the show: the window's size is
// given again as its own area, less the frame its owner has, before it is
// placed, so that it maps whole at the size and place it keeps.
void CentreOnOwnerBelowMenusBeforeFirstShow(wxTopLevelWindow* window);
// (A window the program brings up by itself goes through controls/unaskedwindow.h.)

// Widens a window that fits its contents so that its title shows whole in
// the title bar beside the bar's buttons (the title measured bold, as title
// bars write it), within the usable area.
void WidenForTitle(wxTopLevelWindow* window);
// The width that needs: the title's width with room for the buttons.
int TitleBarWidth(wxTopLevelWindow* window);
