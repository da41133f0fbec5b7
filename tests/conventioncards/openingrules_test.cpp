// The opening rows' rules: what each row offers, as a table of cases.
#include "conventioncards/openingrules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The suit symbols as UTF-8 bytes, three to a symbol, so that an expected label matches
// FormatLabel() byte for byte whatever encoding the compiler takes the source to be in.
const std::string C = "\xE2\x99\xA3", D = "\xE2\x99\xA6", H = "\xE2\x99\xA5", S = "\xE2\x99\xA0";

OpeningChoice Choice(const std::string& text)
{
    return FindOpeningChoice(text);
}

std::vector<std::string> Labels(const std::vector<OpeningChoice>& choices)
{
    std::vector<std::string> out;
    for (const OpeningChoice& c : choices)
        out.push_back(c.FormatLabel());
    return out;
}

// The nine openings of one level in the order a row offers them; the tests compare whole vectors,
// so the order counts as much as the contents.
std::vector<std::string> Level(int level)
{
    return {std::to_string(level) + C, std::to_string(level) + C + "/" + D, std::to_string(level) + "X",
            std::to_string(level) + D, std::to_string(level) + D + "/" + H + "/" + S, std::to_string(level) + H,
            std::to_string(level) + H + "/" + S, std::to_string(level) + S, std::to_string(level) + "NT"};
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PlanCase {
    const char* name;
    std::vector<std::string> rows;  // selections in display order; "" no opening
    std::vector<std::vector<std::string>> offers;
};

TEST(OpeningRows, WhatEachRowOffers)
{
    // What 1♣ leaves of level 1: six of nine, since 1♣/♦ and 1X include clubs and go with it.
    // Taking 1♦ as well removes 1♦/♥/♠ too, which leaves four.
    const std::vector<std::string> level1From1D = {"1" + D, "1" + D + "/" + H + "/" + S, "1" + H, "1" + H + "/" + S,
                                                   "1" + S, "1NT"};
    const std::vector<std::string> level1From1H = {"1" + H, "1" + H + "/" + S, "1" + S, "1NT"};
    const std::vector<std::string> level2From2D = {"2" + D, "2" + D + "/" + H + "/" + S, "2" + H, "2" + H + "/" + S,
                                                   "2" + S, "2NT"};
    // A row's offer depends on the rows around it. In WorkedExampleThen1D the 1♦ below the first
    // row leaves it 1♣ alone, as 1♣/♦ and 1X would cover diamonds; in SameOpeningTwice the 1♣
    // below leaves the first row nothing at all.
    const PlanCase cases[] = {
        {"NewEditor", {""}, {Join(Level(1), Level(2))}},
        {"WorkedExample", {"1" + C, ""}, {Level(1), Join(level1From1D, Level(2))}},
        {"WorkedExampleThen1D", {"1" + C, "1" + D, ""}, {{"1" + C}, level1From1D, Join(level1From1H, Level(2))}},
        // The row's own 2♣ is outside its range; the row appends it itself.
        {"TwoClubsFirst", {"2" + C, ""}, {Level(1), Join(Level(1), level2From2D)}},
        {"SameOpeningTwice", {"1" + C, "1" + C, ""}, {{}, level1From1D, Join(level1From1D, Level(2))}},
        {"AnySuitCoversTheSuits", {"1X", ""}, {Level(1), {"1NT", "2" + C, "2" + C + "/" + D, "2X", "2" + D,
                                                          "2" + D + "/" + H + "/" + S, "2" + H, "2" + H + "/" + S,
                                                          "2" + S, "2NT"}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<OpeningChoice> rows;
        for (const std::string& r : c.rows)
            rows.push_back(Choice(r));
        const std::vector<RowOffer> plan = PlanOpeningRows(rows);
        // Ends the test on a different size, as the loop below indexes both lists with one `i`.
        ASSERT_EQ(plan.size(), c.offers.size());
        for (std::size_t i = 0; i < plan.size(); ++i)
            EXPECT_EQ(Labels(plan[i].openings), c.offers[i]) << "row " << i;
    }
}

TEST(OpeningRows, NewEditorOffersEighteenOpenings)
{
    EXPECT_EQ(PlanOpeningRows({OpeningChoice()})[0].openings.size(), 18u);
}

TEST(OpeningRows, FreeListOfTheWorkedExample)
{
    // Nine openings on each of five levels make 45; the first row takes 1♣, 1♣/♦ and 1X out of
    // them, which leaves 42.
    EXPECT_EQ(FreeOpenings({Choice("1" + C), OpeningChoice()}).size(), 42u);
}

TEST(OpeningRows, SortOrder)
{
    struct Case {
        std::string first, second;
        bool before;
    };
    // An empty choice goes after a filled one, and two equal or two empty choices give false, as
    // std::sort asks of a comparison.
    const Case cases[] = {
        {"1" + C, "1" + D, true}, {"1" + D, "1" + C, false}, {"1NT", "2" + C, true}, {"2" + C, "1NT", false},
        {"1" + C, "", true},      {"", "1" + C, false},      {"", "", false},         {"1" + C, "1" + C, false},
        {"1X", "1" + D, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OpeningGoesBefore(Choice(c.first), Choice(c.second)), c.before) << c.first << " / " << c.second;
}

TEST(OpeningRows, BetweenNeedsACall)
{
    EXPECT_TRUE(OpeningsBetween(Bid(), Bid(2, 5)).empty());
    // The lower bound belongs to the range and the upper one does not: from 3♠ up to 4♣ there are
    // 3♠ and 3NT.
    EXPECT_EQ(Labels(OpeningsBetween(Bid(3, 4), Bid(4, 1))), (std::vector<std::string>{"3" + S, "3NT"}));
    EXPECT_FALSE(IsOpening(OpeningChoice()));
    EXPECT_TRUE(IsOpening(Choice("5NT")));
}

}  // namespace
