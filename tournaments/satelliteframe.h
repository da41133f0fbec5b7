#pragma once
// What the satellite windows of the main window share: they float above the
// main window while their "&Top" box is ticked, hide instead of closing when
// a close can be refused (but stay while the main window is minimised), and
// keep the "&Top" box in their top right corner.
#include "controls/windowplacement.h"

class wxCheckBox;
class wxCloseEvent;
class wxFrame;
class wxWindow;

// The main window as every satellite window needs it: its placement.
class SatelliteHost : public virtual WindowPlacement {};

namespace satellite {

// A refusable close hides the window (unless the main window is minimised);
// any other close releases it from its parent and destroys it.
void Close(wxFrame& frame, wxCloseEvent& event, SatelliteHost* host);
// Moves the box to the frame's top right corner and redraws it.
void PlaceTopCheckBox(const wxFrame& frame, wxCheckBox& box);

}  // namespace satellite
