// Every panel of the table stays inside the table area at every size the
// main window lets the table take (from its minimum up to a large screen),
// in both view styles, both sizes and both card designs.
#include "support/tablefixture.h"

#include "table/cardpanel.h"
#include "table/handpanel.h"
#include "table/trickcounterpanel.h"

#include <tuple>

namespace {

struct Style {
    int viewMode;
    int sizeIndex;
    int cardFace;
};

class TableFits : public TableFixture, public ::testing::WithParamInterface<Style> {
protected:
    void BeforeTable() override
    {
        settings->viewMode = GetParam().viewMode;
        settings->sizeIndex = GetParam().sizeIndex;
        settings->cardFace = GetParam().cardFace;
    }
};

TEST_P(TableFits, EveryPanelInsideTheTableAreaAtEverySize)
{
    NewBoardDealtToUser(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    ServerShowsHand(Chair::NORTH);
    const wxSize least = panel->GetMinSize();
    ASSERT_GT(least.x, 0);
    ASSERT_GT(least.y, 0);
    std::vector<wxSize> sizes;
    for (int h = least.y; h <= 1000; h += 37)
        for (int w : {least.x, least.x + 61, 1280, 1600, 1920})
            if (w >= least.x)
                sizes.push_back(wxSize(w, h));
    for (const wxSize& size : sizes) {
        panel->SetSize(size);
        panel->ArrangeHands();
        const wxRect area(wxPoint(0, 0), panel->GetClientSize());
        const std::vector<std::pair<const char*, wxWindow*>> parts = {
            {"play area", panel->GetPlayArea()},       {"north", Hand(Chair::NORTH)},
            {"east", Hand(Chair::EAST)},               {"south", Hand(Chair::SOUTH)},
            {"west", Hand(Chair::WEST)},               {"trick counter", panel->GetTrickCounter()},
        };
        for (const auto& part : parts) {
            const wxRect rect = part.second->GetRect();
            EXPECT_TRUE(area.Contains(rect)) << part.first << " at " << size.x << "x" << size.y << ": " << rect.x
                                             << "," << rect.y << " " << rect.width << "x" << rect.height;
        }
        const TableLayout& layout = panel->GetLastLayout();
        const std::vector<std::pair<const char*, wxRect>> places = {
            {"game info", layout.gameInfo},     {"score info", layout.scoreInfo},
            {"auction list", layout.biddingList}, {"trick list", layout.tricksList},
        };
        for (const auto& place : places)
            EXPECT_TRUE(place.second.IsEmpty() || area.Contains(place.second))
                << place.first << " at " << size.x << "x" << size.y << ": " << place.second.x << ","
                << place.second.y << " " << place.second.width << "x" << place.second.height;
        // The won tricks keep their shape: never squeezed flat.
        const wxRect counter = panel->GetTrickCounter()->GetRect();
        EXPECT_GE(counter.height, TrickCounterPanel::GetBestClientHeight(counter.width) - 1)
            << size.x << "x" << size.y;
    }
}

// Lower than the hands and the play area need (a small screen, a scaled
// desktop): the user's own hand and the dummy's stay whole inside the table,
// every card of theirs inside its hand, and no other part of the table over
// them; the trick stays inside the play area.
TEST_P(TableFits, AShortTableKeepsTheOwnHandAndTheDummysWhole)
{
    NewBoardDealtToUser(Chair::SOUTH);
    Auction({"1N", "P", "P", "P"});
    ASSERT_TRUE(game.MakePlay(Card(40), Chair(Chair::WEST)));
    ServerShowsHand(Chair::NORTH);
    const wxSize hand = Hand(Chair::SOUTH)->GetSize();
    const int tall = panel->GetMinSize().y;
    for (int h = 2 * hand.y + 24; h < tall; h += 23) {
        for (int w : {2 * hand.x + 10, 1280}) {
            SCOPED_TRACE(::testing::Message() << w << "x" << h);
            panel->SetSize(wxSize(w, h));
            panel->ArrangeHands();
            const wxRect area(wxPoint(0, 0), panel->GetClientSize());
            for (int seat : {Chair::SOUTH, Chair::NORTH}) {
                const wxRect rect = Hand(seat)->GetRect();
                EXPECT_EQ(hand, rect.GetSize()) << seat;
                EXPECT_TRUE(area.Contains(rect)) << seat << ": " << rect.y << " " << rect.height;
                // The pictures of the cards view inside their hand (a long
                // suit's letters in the diagram view may reach past its edge).
                for (CardPanel* card : Hand(seat)->GetShownCards()) {
                    if (GetParam().viewMode == 0) {
                        EXPECT_TRUE(wxRect(rect.GetSize()).Contains(card->GetRect())) << seat;
                    }
                }
                for (wxWindow* other : panel->GetChildren()) {
                    if (other == Hand(seat) || !other->IsShown() || other->GetSize().x <= 0 ||
                        other->GetSize().y <= 0 || other->IsTopLevel())
                        continue;
                    EXPECT_FALSE(other->GetRect().Intersects(rect))
                        << seat << " under " << other->GetName() << " " << other->GetRect().x << ","
                        << other->GetRect().y << " " << other->GetRect().width << "x" << other->GetRect().height;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllStyles, TableFits,
    ::testing::Values(Style{0, 0, 0}, Style{0, 1, 0}, Style{0, 0, 1}, Style{0, 1, 1}, Style{1, 0, 1}, Style{1, 1, 1}),
    [](const ::testing::TestParamInfo<Style>& info) {
        return std::string(info.param.viewMode == 1 ? "Diagram" : "Cards") +
               (info.param.sizeIndex == 1 ? "Standard" : "Small") + (info.param.cardFace == 1 ? "Modern" : "Classic");
    });

}  // namespace
