// A call at the loop's next dispatch (app/gtkloop.h) comes before anything
// else the loop has ready: what comes at the display's events' rank (its
// events, timers) and the program's pending calls wait for a later round.
#include "app/gtkloop.h"

#include "support/eventpump.h"
#include "support/gtkdisplay.h"

#include <gtest/gtest.h>
#include <wx/app.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> order;

TEST(GtkLoop, TheCallAtTheNextDispatchComesBeforeWhatElseIsReady)
{
    PumpEvents();
    order.clear();
    gtkdisplay::AtDisplayEventsRank([] { order.push_back("display's rank"); });
    wxTheApp->CallAfter([] { order.push_back("pending call"); });
    gtkwindows::AtNextDispatch([] { order.push_back("next dispatch"); });

    gtkdisplay::LoopRound();
    EXPECT_EQ(std::vector<std::string>{"next dispatch"}, order) << "the loop's first round";
    ASSERT_TRUE(PumpUntil([] { return order.size() == 3; }));
    EXPECT_EQ("next dispatch", order.front()) << "called once";
}

}  // namespace
