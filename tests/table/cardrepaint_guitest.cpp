// What a card played paints, in both view styles, on a board dealt as a game
// server deals it: the play area only where the new card lies while the
// trick goes on (the whole area when a trick starts), the trick counter only
// when a trick ends, and the windows of the table in one pass of the
// toolkit, as the screen would be updated.
#include "support/tablefixture.h"

#include "table/playpanel.h"
#include "table/trickcounterpanel.h"

#include <list>
#include <vector>

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;

class CardRepaint : public TableFixture, public ::testing::WithParamInterface<int> {
protected:
    void BeforeTable() override { settings->viewMode = GetParam(); }
    // Each seat plays its next card (every seat holds one suit, ace first).
    void Play(int chair, int rank)
    {
        ASSERT_EQ(Chair(chair), game.GetChairToPlay());
        ASSERT_TRUE(game.MakePlay(Card(chair * 13 + rank), Chair(chair)));
        PumpEvents(1);
        window->Update();
    }
    // Remembers the boxes of a window's paints from now on.
    std::vector<wxRect>& WatchPaints(wxWindow* target)
    {
        auto& boxes = watched.emplace_back();
        target->Bind(wxEVT_PAINT, [target, &boxes](wxPaintEvent& event) {
            boxes.push_back(target->GetUpdateRegion().GetBox());
            event.Skip();
        });
        return boxes;
    }

    std::list<std::vector<wxRect>> watched;
};

TEST_P(CardRepaint, TheNewCardsPlaceAndTheTrickCounterWhenATrickEnds)
{
    NewBoardDealtToUser(S);
    Auction({"1N", "P", "P", "P"});  // South declares, West leads
    controller->UpdateSeats();
    PlayPanel* area = panel->GetPlayArea();
    TrickCounterPanel* counter = panel->GetTrickCounter();
    ASSERT_NE(nullptr, area);
    ASSERT_NE(nullptr, counter);
    Play(W, 1);  // the opening lead
    ServerShowsHand(N);
    PumpEvents(2);
    window->Update();

    std::vector<wxRect>& areaPaints = WatchPaints(area);
    std::vector<wxRect>& counterPaints = WatchPaints(counter);
    const wxRect whole(area->GetClientSize());
    for (int chair : {N, E}) {
        SCOPED_TRACE(chair);
        areaPaints.clear();
        Play(chair, 1);
        ASSERT_FALSE(areaPaints.empty()) << "the card is shown";
        for (const wxRect& box : areaPaints) {
            EXPECT_FALSE(box.IsEmpty());
            EXPECT_LT(box.width * box.height, whole.width * whole.height / 2) << "only the card's place";
        }
        EXPECT_EQ(Card(chair * 13 + 1), area->GetShownCard(Chair(chair)));
    }
    EXPECT_TRUE(counterPaints.empty()) << "no trick ended yet";

    Play(S, 1);  // the trick ends
    EXPECT_FALSE(counterPaints.empty());

    areaPaints.clear();
    counterPaints.clear();
    const Chair leader = game.GetChairToPlay();
    Play(leader.GetValue(), 2);  // a new trick clears the area
    ASSERT_FALSE(areaPaints.empty());
    wxRect painted;
    for (const wxRect& box : areaPaints)
        painted.Union(box);
    EXPECT_EQ(whole, painted) << "the cards of the last trick are gone";
    EXPECT_TRUE(counterPaints.empty());
}

INSTANTIATE_TEST_SUITE_P(ViewStyles, CardRepaint, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Cards") : std::string("Diagram");
                         });

}  // namespace
