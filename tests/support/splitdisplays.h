#pragma once
// The program told the monitors of a test's display (MONITORS, see
// tests/support/ondisplay), each wholly usable: openbox on the test's display
// keeps no room for panels. Xvfb shows GTK only the monitor that holds its
// one output, so the program learns the others from here, as the toolkit
// tells it on a desktop of several.
#include "app/windowgeometry.h"
#include "support/desktop.h"

#include <vector>

class SplitDisplays : public DisplayArea {
public:
    explicit SplitDisplays(const std::vector<Desktop::Rect>& monitors)
    {
        for (const Desktop::Rect& monitor : monitors)
            areas.emplace_back(monitor.x, monitor.y, monitor.width, monitor.height);
    }
    wxSize GetPrimaryDisplaySize() const override { return areas.front().GetSize(); }
    std::vector<wxRect> GetWorkAreas() const override { return areas; }
    wxRect GetBounds() const override
    {
        wxRect bounds = areas.front();
        for (const wxRect& area : areas)
            bounds.Union(area);
        return bounds;
    }

private:
    std::vector<wxRect> areas;
};
