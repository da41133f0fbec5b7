#pragma once
// What a program at rest does, counted inside the test process: the paints
// its windows get (every wxEVT_PAINT, by the painted window's class, name and
// the box painted) and the wakes it gives itself (each wait of the main
// loop's poll that ended with nothing arrived: a timer or the frame clock
// came due), over a span in which nothing happens to it. A window that asks for its next paint from a
// paint, or a timer that runs with nothing to do, shows in these counts and
// in no window's state.
//
// The span runs the toolkit's own event loop, ended by a timer of its own:
// that end is one wake.
#include <glib.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RestCount : public wxEventFilter {
public:
    RestCount()
    {
        wxEvtHandler::AddFilter(this);
        counting = this;
        previousPoll = g_main_context_get_poll_func(nullptr);
        g_main_context_set_poll_func(nullptr, &RestCount::Poll);
    }
    ~RestCount() override
    {
        g_main_context_set_poll_func(nullptr, previousPoll);
        counting = nullptr;
        wxEvtHandler::RemoveFilter(this);
    }
    RestCount(const RestCount&) = delete;
    RestCount& operator=(const RestCount&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            ++paints;
            if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
            {
                const wxRect box = window->GetUpdateRegion().GetBox();
                screenBoxes.emplace_back(window, wxRect(window->ClientToScreen(box.GetTopLeft()), box.GetSize()));
                ++painted[wxString(window->GetClassInfo()->GetClassName()).utf8_string() + " \"" +
                          window->GetName().utf8_string() + "\" at " + std::to_string(box.x) + "," +
                          std::to_string(box.y) + " " + std::to_string(box.width) + "x" +
                          std::to_string(box.height)];
            }
        }
        return Event_Skip;
    }

    // Runs the event loop for the span, counting from its start.
    void Run(std::chrono::milliseconds span)
    {
        paints = 0;
        wakes = 0;
        painted.clear();
        screenBoxes.clear();
        wxGUIEventLoop loop;
        wxTimer end;
        end.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
        end.StartOnce(static_cast<int>(span.count()));
        loop.Run();
    }

    // Runs spans of `quiet` until one passes without a paint and without a
    // wake but its own end, for at most `bound`: whether the windows came
    // to rest (the desktop's activation of a window animates its controls
    // for a moment, a scroll bar shown fades out). A window that paints on
    // and on, or a timer that ticks on, never does.
    bool Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(1000),
                std::chrono::milliseconds bound = std::chrono::seconds(10))
    {
        const auto until = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < until) {
            Run(quiet);
            if (paints == 0 && wakes <= 1)
                return true;
        }
        return false;
    }

    // "TablesFrame \"TablesFrame\" at 5,436 324x34 x3, ..." of the last span.
    std::string Painted() const
    {
        std::string text;
        for (const auto& [window, count] : painted)
            text += (text.empty() ? "" : ", ") + window + " x" + std::to_string(count);
        return text.empty() ? "nothing" : text;
    }

    int paints = 0;
    int wakes = 0;
    // Each paint of the last span: the window and the box it painted, on
    // the screen.
    std::vector<std::pair<const wxWindow*, wxRect>> screenBoxes;

private:
    static gint Poll(GPollFD* fds, guint count, gint timeout)
    {
        const gint result = counting->previousPoll(fds, count, timeout);
        // A wait that ended with nothing to read: a timer or the frame
        // clock came due. A wake by the display or a socket is the world's.
        if (timeout != 0 && result == 0)
            ++counting->wakes;
        return result;
    }

    inline static RestCount* counting = nullptr;
    GPollFunc previousPoll = nullptr;
    std::map<std::string, int> painted;
};
