#include "tournaments/satelliteframe.h"

#include <wx/checkbox.h>
#include <wx/frame.h>

namespace satellite {

void Close(wxFrame& frame, wxCloseEvent& event, SatelliteHost* host)
{
    if (event.CanVeto()) {
        event.Veto();
        if (!host || !host->IsMainWindowMinimised())
            frame.Hide();
        return;
    }
    if (host)
        host->FloatOnParent(&frame, false);
    frame.Destroy();
}

void PlaceTopCheckBox(const wxFrame& frame, wxCheckBox& box)
{
    box.Move(frame.GetSize().GetWidth() - box.GetSize().GetWidth() - 20, 10);
    box.Refresh(false);
}

}  // namespace satellite
