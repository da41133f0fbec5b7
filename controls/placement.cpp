#include "controls/placement.h"
#include "controls/fittocontents.h"

#include "app/gtkframes.h"
#include "app/gtkmaps.h"
#include "app/gtkmoves.h"
#include "app/gtksizes.h"

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <map>

wxPoint CentredWithin(const wxRect& window, const wxRect& parent, const wxRect& area)
{
    const wxRect& around = parent.IsEmpty() ? area : parent;
    const wxPoint centred(around.x + (around.width - window.width) / 2, around.y + (around.height - window.height) / 2);
    return KeptWithin(wxRect(centred, window.GetSize()), area);
}

wxRect ClearOf(const wxRect& window, const wxRect& keepClear, const wxRect& area)
{
    return ClearOf(window, std::vector<wxRect>{keepClear}, area);
}

wxRect ClearOf(const wxRect& window, const std::vector<wxRect>& keepClear, const wxRect& area, int leastHeight)
{
    if (std::none_of(keepClear.begin(), keepClear.end(),
                     [&](const wxRect& rect) { return !rect.IsEmpty() && window.Intersects(rect); }))
        return window;
    // The rooms: the bands between the rectangles' rows, top to bottom.
    std::vector<wxRect> rows;
    for (const wxRect& rect : keepClear)
        if (!rect.IsEmpty())
            rows.push_back(rect);
    std::sort(rows.begin(), rows.end(), [](const wxRect& a, const wxRect& b) { return a.y < b.y; });
    int top = area.y;
    int bestTop = area.y, bestHeight = -1;
    auto room = [&](int from, int to) {
        if (to - from > bestHeight) {
            bestTop = from;
            bestHeight = to - from;
        }
    };
    for (const wxRect& row : rows) {
        room(top, std::max(top, row.y));
        top = std::max(top, row.GetBottom() + 1);
    }
    room(top, std::max(top, area.GetBottom() + 1));
    wxRect placed = window;
    placed.height = std::min(window.height, bestHeight);
    placed.y = std::clamp(window.y, bestTop, bestTop + bestHeight - placed.height);
    placed.x = KeptWithin(placed, area).x;
    if (placed.height < std::min(window.height, leastHeight)) {
        // Lower than the window can be: it keeps the height it needs, as
        // far into the room as the area lets it be.
        placed.height = std::min(window.height, leastHeight);
        placed.SetPosition(KeptWithin(placed, area));
    }
    return placed;
}

wxRect TallestRoomClearOf(const wxRect& menus, const wxRect& area)
{
    // The area as a window: ClearOf puts it into the tallest room, as high
    // as that room.
    return ClearOf(area, menus, area);
}

wxRect CentredBelowMenus(const wxRect& window, const wxRect& parent, const wxRect& menus, const wxRect& area,
                         int leastHeight)
{
    const wxRect centred(CentredWithin(window, parent, area), window.GetSize());
    return ClearOf(centred, std::vector<wxRect>{menus}, area, leastHeight);
}

wxRect TitleAndMenuBarOf(const wxWindow* frame)
{
    const auto* shown = dynamic_cast<const wxFrame*>(frame);
    if (!shown || !shown->IsShownOnScreen() || shown->IsIconized() || !shown->GetMenuBar() ||
        !shown->GetMenuBar()->IsShown())
        return wxRect();
    const wxRect rect = shown->GetScreenRect();
    int clientTop = shown->ClientToScreen(wxPoint(0, 0)).y;
    // Until the toolkit lays the menu bar out (at the frame's first frame
    // after it came: a loaded desktop may have a window open on the frame
    // before that), the client area starts at the top of the frame's own
    // area, where the bar is to be: the bar counts at the height it is to
    // be laid out at.
    wxPoint ownArea;
    if (gtkwindows::ScreenOrigin(shown, ownArea))
        clientTop = std::max(clientTop, ownArea.y + gtkwindows::MenuBarHeight(shown));
    return wxRect(rect.x, rect.y, rect.width, std::max(0, clientTop - rect.y));
}

wxRect OwnersTitleAndMenuBar(const wxWindow* window)
{
    const wxWindow* parent = window ? window->GetParent() : nullptr;
    return parent ? TitleAndMenuBarOf(wxGetTopLevelParent(const_cast<wxWindow*>(parent))) : wxRect();
}

wxRect RoomClearOfOwnersMenus(const wxWindow* window)
{
    const wxWindow* parent = window ? window->GetParent() : nullptr;
    const wxRect area = UsableAreaOf(parent && parent->IsShownOnScreen() ? parent : window);
    return TallestRoomClearOf(OwnersTitleAndMenuBar(window), area);
}

namespace {
// What CentreOnOwnerBelowMenus keeps of a window: where the program put it
// last while it was hidden (placed, or moved by its owner after that), where
// it was placed, and whether its next show puts it there again; and, while
// it stands shortened to the room below its owner's menus, the size it
// wanted then and the size it was given; and the size it had while hidden,
// which is the one it shows with (while the desktop frames it, the toolkit
// may tell a much smaller one for a moment).
struct OwnerPlace {
    wxPoint position;
    wxPoint placed;
    bool again = false;
    wxSize wanted = wxDefaultSize;
    wxSize shortened = wxDefaultSize;
    wxSize hidden = wxDefaultSize;
};

std::map<const wxTopLevelWindow*, OwnerPlace>& OwnerPlaces()
{
    static std::map<const wxTopLevelWindow*, OwnerPlace> places;
    return places;
}

// The window's size (`size`, its present one), no smaller than its least
// size: while the desktop frames it the toolkit may tell a smaller one for a
// moment.
wxSize WholeSize(const wxTopLevelWindow* window, wxSize size)
{
    size.IncTo(window->GetMinSize());
    return size;
}

// Whether the window of that size still has the size it was shortened to.
bool StillShortened(const wxSize& size, const OwnerPlace& kept)
{
    return kept.shortened != wxDefaultSize && size == kept.shortened;
}

// The size the window of that size wants: its whole size, or, while it still
// has the size it was shortened to, the size it had before.
wxSize WantedSize(const wxTopLevelWindow* window, const wxSize& size)
{
    const auto found = OwnerPlaces().find(window);
    if (found == OwnerPlaces().end() || !StillShortened(size, found->second))
        return WholeSize(window, size);
    return WholeSize(window, found->second.wanted);
}

// What the desktop's frame is to add to the window where the toolkit does
// not know it yet (no window of its kind has been framed in this session,
// or the desktop has let one go since, clearing its frame extents, which
// the toolkit takes for those of the whole kind: the toolkit counts the
// window then as its own area alone): as much as it
// adds to `owner`'s top-level window, its title bar above and its border
// around. Nothing where the toolkit knows it or the owner is not framed.
wxSize FrameStillUnknown(const wxTopLevelWindow* window, const wxWindow* owner, const wxSize& size)
{
    if (!owner || !window->HasFlag(wxCAPTION) || size != window->GetClientSize())
        return wxSize();
    wxRect frame;
    wxPoint origin;
    if (!gtkwindows::FrameExtents(wxGetTopLevelParent(const_cast<wxWindow*>(owner)), frame) ||
        !gtkwindows::ScreenOrigin(wxGetTopLevelParent(const_cast<wxWindow*>(owner)), origin))
        return wxSize();
    const int side = origin.x - frame.x;
    const int top = origin.y - frame.y;
    if (side < 0 || top <= 0 || top > frame.height / 2)
        return wxSize();
    return wxSize(2 * side, top + side);
}

// Centred on the window's parent (on the screen when it has none, or none
// that shows) within the usable area, clear of the owner's menus, at the
// size the window of that size wants or shortened to the room below the
// menus; the frame the desktop is to give it counted in.
wxRect WantedPlaceOnOwner(wxTopLevelWindow* window, const wxSize& size)
{
    wxWindow* parent = window->GetParent();
    if (parent && !parent->IsShownOnScreen())
        parent = nullptr;
    const wxRect area = UsableAreaOf(parent ? parent : window);
    const wxRect parentRect = parent ? parent->GetScreenRect() : wxRect();
    const wxSize frame = FrameStillUnknown(window, parent, size);
    wxRect rect = window->GetRect();
    rect.SetSize(WantedSize(window, size) + frame);
    // A window without a least height keeps its height; one the toolkit
    // has not framed yet may lose the frame's, should the toolkit keep the
    // size it was given as its whole size once it knows the frame.
    const int least = window->GetMinSize().y;
    wxRect place = CentredBelowMenus(rect, parentRect, OwnersTitleAndMenuBar(window), area,
                                     least > 0 ? least + frame.y : rect.height - frame.y);
    place.SetSize(place.GetSize() - frame);
    return place;
}

// Gives the window the height of the place: shortened where the place is
// lower than the window wants to be; back at the size it wants where it was
// shortened before and the place has the room (the move is the caller's).
void SizeToPlace(wxTopLevelWindow* window, const wxSize& present, const wxRect& place)
{
    const wxSize wanted = WantedSize(window, present);
    const wxSize size(wanted.x, std::min(wanted.y, place.height));
    OwnerPlace& kept = OwnerPlaces()[window];
    const bool wasShortened = StillShortened(present, kept);
    // Kept before the size changes: the size handler places the window by
    // the size it wants.
    const bool shortened = size.y < wanted.y;
    kept.wanted = shortened ? wanted : wxDefaultSize;
    kept.shortened = shortened ? size : wxDefaultSize;
    if ((shortened || wasShortened) && present != size)
        window->SetSize(size);
}

// The window's handlers, bound once however often it is placed.
void FollowPlace(wxTopLevelWindow* window)
{
    // Only the program's own moves of a hidden window count: once shown,
    // the toolkit also reports moves of the desktop's, some of them places
    // the window never has while the desktop frames it; and as the desktop
    // lets a window go that is hidden, the toolkit tells where it stands
    // less the frame it had (a title bar higher), which taken for the
    // program's would map the window there at its next show.
    window->Bind(wxEVT_MOVE, [window](wxMoveEvent& event) {
        event.Skip();
        auto found = OwnerPlaces().find(window);
        if (found != OwnerPlaces().end() && !window->IsShown() && !gtkwindows::HandlingDisplaysWord(window)) {
            found->second.position = event.GetPosition();
            // A window shown before maps where it was last unless its
            // desktop window goes along.
            gtkwindows::MoveUnmapped(window, event.GetPosition());
        }
    });
    // A hidden window given another size before its owner moved it is
    // centred again at once: the desktop maps it where the toolkit has it
    // then, and a move after the show can come too late for a loaded one.
    window->Bind(wxEVT_SIZE, [window](wxSizeEvent& event) {
        event.Skip();
        auto found = OwnerPlaces().find(window);
        if (found == OwnerPlaces().end() || window->IsShown())
            return;
        found->second.hidden = window->GetSize();
        if (!found->second.again || found->second.position != found->second.placed)
            return;
        const wxPoint position = WantedPlaceOnOwner(window, window->GetSize()).GetPosition();
        found->second.position = position;
        found->second.placed = position;
        if (window->GetPosition() != position)
            window->Move(position);
        // Its desktop window along, also where the size came with the
        // display's word (the move handler leaves that word alone).
        gtkwindows::MoveUnmapped(window, position);
    });
    window->Bind(wxEVT_SHOW, [window](wxShowEvent& event) {
        event.Skip();
        auto found = OwnerPlaces().find(window);
        if (!event.IsShown() || found == OwnerPlaces().end() || !found->second.again)
            return;
        found->second.again = false;
        // The size it shows with: the one it had while hidden.
        wxSize shown = found->second.hidden != wxDefaultSize ? found->second.hidden : window->GetSize();
        // A window that its owner has not moved since it was placed may have
        // been given another size since (a description, a list's width): it
        // is centred again as it is now.
        if (found->second.position == found->second.placed) {
            const wxRect place = WantedPlaceOnOwner(window, shown);
            SizeToPlace(window, shown, place);
            if (StillShortened(place.GetSize(), found->second))
                shown = place.GetSize();
            found->second.position = place.GetPosition();
        }
        const wxPoint placed = found->second.position;
        // At once, so that the desktop has the move right after the map
        // (a loaded one may show the window before the program runs again),
        // and once more when the toolkit is done showing it. While the
        // toolkit tells a much smaller size for a moment, its own move would
        // give the window that size: the desktop alone moves it then.
        // A desktop that frames windows without telling the frames' extents
        // (i3) puts the window's own area where a move asks. While it frames
        // the window just shown, what the toolkit tells of that frame is the
        // one the desktop is still building (at the screen's corner, or at
        // the window's own area): the window's own area goes as far into its
        // frame as its owner's, framed and settled, lies in the owner's.
        wxPoint intoFrame;
        wxWindow* owner = window->GetParent() ? wxGetTopLevelParent(window->GetParent()) : nullptr;
        const bool untold =
            owner && window->HasFlag(wxCAPTION) && gtkwindows::AreaWithinUntoldFrame(owner, intoFrame);
        const auto moveThere = [window, placed, shown, untold, intoFrame] {
            const wxSize now = window->GetSize();
            if (untold)
                gtkwindows::Move(window, placed + intoFrame);
            else if (now.x < shown.x && now.y < shown.y)
                gtkwindows::Move(window, placed);
            else
                MoveOnDesktop(window, placed);
        };
        moveThere();
        window->CallAfter([window, moveThere] {
            if (window->IsShown() && !window->IsBeingDeleted())
                moveThere();
        });
    });
    window->Bind(wxEVT_DESTROY, [window](wxWindowDestroyEvent& event) {
        event.Skip();
        if (event.GetEventObject() == window)
            OwnerPlaces().erase(window);
    });
}
}  // namespace

wxRect FramedRect(const wxTopLevelWindow* window)
{
    if (!window)
        return wxRect();
    const wxWindow* parent = window->GetParent();
    wxRect rect = window->GetRect();
    rect.SetSize(rect.GetSize() +
                 FrameStillUnknown(window, parent && parent->IsShownOnScreen() ? parent : nullptr, rect.GetSize()));
    return rect;
}

void CentreOnOwnerBelowMenus(wxTopLevelWindow* window)
{
    if (!window)
        return;
    const auto [found, added] = OwnerPlaces().try_emplace(window);
    if (added)
        FollowPlace(window);
    // Not placed again by its size handler while it is sized here.
    found->second.again = false;
    const wxRect place = WantedPlaceOnOwner(window, window->GetSize());
    SizeToPlace(window, window->GetSize(), place);
    const wxPoint position = place.GetPosition();
    if (!window->IsShown())
        found->second.hidden = window->GetSize();
    found->second.position = position;
    found->second.placed = position;
    // A shown window moves at once; a hidden one is moved there again once
    // shown.
    found->second.again = !window->IsShown();
    window->Move(position);
}

void CentreOnOwnerBelowMenusBeforeFirstShow(wxTopLevelWindow* window)
{
    if (!window || window->IsShown())
        return;
    wxWindow* parent = window->GetParent();
    const wxSize size = window->GetSize();
    const wxSize frame = FrameStillUnknown(window, parent && parent->IsShownOnScreen() ? parent : nullptr, size);
    // Given as its own area, the size is the one the toolkit maps it with
    // (it no longer holds back the show to shrink the window by the frame).
    if (frame != wxSize())
        window->SetClientSize(size - frame);
    CentreOnOwnerBelowMenus(window);
}

int TitleBarWidth(wxTopLevelWindow* window)
{
    if (!window)
        return 0;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    int width = 0, height = 0;
    window->GetTextExtent(window->GetTitle(), &width, &height, nullptr, nullptr, &font);
    // The title bar's icon and its close, minimise and maximise boxes, a
    // square of the title's height each with room around it, and the
    // margins at both ends.
    return width + 7 * height;
}

void WidenForTitle(wxTopLevelWindow* window)
{
    if (!window)
        return;
    const int wanted = std::min(TitleBarWidth(window), UsableAreaOf(window).width);
    if (window->GetSize().GetWidth() >= wanted)
        return;
    if (wxSizer* sizer = window->GetSizer()) {
        // Widened by its sizer, which the toolkit fits again once the
        // desktop has framed the window.
        const int frame = window->GetSize().GetWidth() - window->GetClientSize().GetWidth();
        sizer->SetMinSize(wxSize(wanted - frame, -1));
        FitToContents(window);
        return;
    }
    window->SetMinSize(wxSize(wanted, window->GetMinSize().GetHeight()));
    window->SetSize(wxSize(wanted, window->GetSize().GetHeight()));
}
