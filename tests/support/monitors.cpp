/*
 * Reads a screen layout from the environment and tests whether a rectangle is fully covered by it.
 * The coverage test works on the union of the monitors, so gaps between them count as uncovered.
 */
#include "support/monitors.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

std::vector<Desktop::Rect> SplitMonitors()
{
    std::vector<Desktop::Rect> monitors;
    const char* names = std::getenv("MONITORS");
    if (!names)
        return monitors;
    std::istringstream words(names);
    std::string word;
    while (words >> word) {
        Desktop::Rect monitor;
        char end = 0;
        // The trailing %c converts only if something follows the fourth number: "800x600+0+0"
        // gives 4, "800x600+0+0z" gives 5. One bad word discards the monitors already read as
        // well.
        if (std::sscanf(word.c_str(), "%dx%d+%d+%d%c", &monitor.width, &monitor.height, &monitor.x, &monitor.y,
                        &end) != 4 ||
            monitor.width <= 0 || monitor.height <= 0)
            return {};
        monitors.push_back(monitor);
    }
    return monitors;
}

// With an empty list any non-empty rectangle fails, so a caller must handle SplitMonitors' unsplit
// screen itself.
bool OnMonitors(const Desktop::Rect& rect, const std::vector<Desktop::Rect>& monitors)
{
    // The rectangle's and the monitors' edges cut it into cells, each wholly
    // on a monitor or wholly on none: the middle of each is looked at.
    std::vector<int> xs{rect.x, rect.Right()};
    std::vector<int> ys{rect.y, rect.Bottom()};
    for (const Desktop::Rect& monitor : monitors) {
        for (int x : {monitor.x, monitor.Right()})
            if (x > rect.x && x < rect.Right())
                xs.push_back(x);
        for (int y : {monitor.y, monitor.Bottom()})
            if (y > rect.y && y < rect.Bottom())
                ys.push_back(y);
    }
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        for (size_t j = 0; j + 1 < ys.size(); ++j) {
            // Adjoining monitors give the same edge twice. An empty cell's middle lies on that
            // edge, where the strict comparisons below would call it uncovered.
            if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1])
                continue;
            // Twice the middle, so that it stays whole.
            const long mx = static_cast<long>(xs[i]) + xs[i + 1];
            const long my = static_cast<long>(ys[j]) + ys[j + 1];
            const bool covered = std::any_of(monitors.begin(), monitors.end(), [&](const Desktop::Rect& m) {
                // For a cell from 700 to 800, mx is 1500, inside a monitor spanning 0 to 800 (0 to
                // 1600 doubled).
                return mx > 2L * m.x && mx < 2L * m.Right() && my > 2L * m.y && my < 2L * m.Bottom();
            });
            if (!covered)
                return false;
        }
    }
    // An empty rectangle leaves no cell to fail above, so it is refused here.
    return rect.width > 0 && rect.height > 0;
}

std::string DescribeMonitors(const std::vector<Desktop::Rect>& monitors)
{
    std::string text;
    for (const Desktop::Rect& monitor : monitors)
        text += (text.empty() ? "" : " ") + monitor.Describe();
    return text;
}
