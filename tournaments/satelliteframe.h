#pragma once
// SatelliteFrame: the base of the main window's satellite windows (tables,
// board results, competition results, vugraph console, director console,
// contacts). The main window makes each once, hidden, and keeps it for the
// whole run; what they share lives here, once:
// - a close that can be refused is refused and hides the window, except
//   that a window stays in view while the main window is minimised; a close
//   that cannot be refused (the program ends) releases the window from
//   floating above the main window and destroys it;
// - its size and position are saved under its window name when it moves,
//   is resized or is closed while shown, and RestoreGeometry brings them
//   back at creation; until its first show without them, its place is the
//   program's to choose (PlacedByProgram), from then on the user's;
// - its "&Top" box keeps it above the main window while ticked; a box in the
//   top right corner (outside the sizers) follows the frame's width and is
//   redrawn where it is placed, as the frame is sized, never from a paint
//   (under GTK a child's refresh from its parent's paint asks for the
//   parent's next paint: a loop at the display's rate); a tick
//   or a clear leaves the window active and the keyboard where it was (a
//   click on the box does not take it);
// - a click on its background leaves the keyboard where it was;
// - a function key, given as the command of a hidden Close button, closes
//   it as the title bar's close box does;
// - a window hidden again before the display had mapped it stays hidden:
//   the toolkit counts the late map as a show, and the window would then
//   never come back on the next Show.
// A window with an event table of its own lists the shared handlers
// (OnSatellite...) in it; any other binds them all with BindSatelliteEvents.
// Each says through GetSatelliteHost how it reaches the main window. Failures inside the
// move, size and close handlers are reported under the window's class name
// ("TablesFrame::OnMove( wxMoveEvent& event )").
#include <wx/frame.h>

#include "controls/windowplacement.h"

class wxCheckBox;

// The main window as every satellite window needs it: keeping a window above
// it, and whether it is minimised.
using SatelliteHost = WindowPlacement;

class SatelliteFrame : public wxFrame {
public:
    // Where the window keeps its "&Top" box.
    enum class TopPlace {
        IN_SIZER,  // laid out with the other controls
        CORNER,    // moved to the top right corner as the frame's width changes
    };

    wxCheckBox* GetTopCheckBox() const { return topCheck; }

    bool Show(bool show = true) override;

    // Whether the window stands where the program put it and may be placed
    // again before it shows: it has no stored place and was never shown
    // (once shown it stays where it was left, or where the user moved it).
    bool PlacedByProgram() const { return !placeStored && !shownOnce; }

protected:
    SatelliteFrame();

    // How the window reaches the main window; null while it has no host
    // (then nothing floats and the main window counts as not minimised).
    // Not called once the window is being destroyed.
    virtual SatelliteHost* GetSatelliteHost() = 0;
    // The "&Top" box was ticked or cleared by the user, before the window
    // floats or is released.
    virtual void OnTopChanged(bool on);
    // A close that cannot be refused, after the release and before the
    // window is destroyed: nothing may reach the main window from here on.
    virtual void OnClosingForGood();

    // The main window's icons (the parent's top-level window's).
    void TakeParentIcons();
    // The window's "&Top" box (none for a window that always floats).
    void SetTopCheckBox(wxCheckBox* box, TopPlace place);
    // Moves a corner box to x = frame width - box width - 20, y = 10 and
    // redraws it; a box in a sizer stays where the sizer put it.
    void PlaceTopCheckBox();
    // The key closes the window: its accelerator's command and the hidden
    // Close button (both `closeId`) ask for a close that can be refused.
    void SetCloseKey(int key, int closeId);
    // Keeps the window above the main window (or releases it) through the host.
    void FloatOnMainWindow(bool on);
    // Restores the size and position stored under the window name; false
    // when none is stored (the window keeps its own).
    bool RestoreGeometry();
    // Saves the size and position under the window name while it is shown.
    void SaveGeometry();

    // Binds the shared handlers to moves, resizes, closes and the "&Top"
    // box.
    void BindSatelliteEvents();
    // The shared handlers; move and size pass the event on.
    void OnSatelliteMove(wxMoveEvent& event);
    void OnSatelliteSize(wxSizeEvent& event);
    void OnSatelliteClose(wxCloseEvent& event);
    void OnSatelliteTop(wxCommandEvent& event);
    // The window's own destruction drops its stay-above style without
    // reaching the host, which may be gone by then.
    void OnSatelliteDestroy(wxWindowDestroyEvent& event);

private:
    // "<class>::<handler>" for error reports.
    wxString Place(const char* handler) const;
    // A show the program did not ask for (a late map) is taken back.
    void OnSatelliteShown(wxShowEvent& event);

    wxCheckBox* topCheck = nullptr;
    bool wantShown = false;
    bool placeStored = false;
    bool shownOnce = false;
    TopPlace topPlace = TopPlace::IN_SIZER;
};
