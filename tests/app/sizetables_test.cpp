// The size tables: every getter for each view style, design and size index,
// and the derived sizes.
#include "app/sizetables.h"

#include <gtest/gtest.h>

namespace {

// Fills in the four settings that most tests vary. The activity type, chat size and card spacing
// keep their defaults unless a test sets them on the result.
SizeTableSettings Make(int sizeIndex, int cardFace, int viewMode, wxSize cardSize = wxSize(88, 130)) {
    SizeTableSettings s;
    s.sizeIndex = sizeIndex;
    s.cardFace = cardFace;
    s.viewMode = viewMode;
    s.cardSize = cardSize;
    return s;
}

// Three settings, followed by the four sizes expected for them.
struct ViewCase {
    int sizeIndex, cardFace, viewMode;
    wxSize defaultClient, minimumClient, defaultTable, minimumTable;
};

TEST(SizeTablesTest, ViewStyleDesignAndSizeTables) {
    const ViewCase cases[] = {
        {0, 0, 0, {800, 600}, {800, 600}, {800, 425}, {800, 388}},
        {1, 0, 0, {960, 740}, {960, 740}, {960, 520}, {960, 520}},
        {0, 1, 0, {992, 720}, {992, 670}, {800, 510}, {800, 448}},
        {1, 1, 0, {1280, 880}, {1280, 780}, {1280, 620}, {1280, 550}},
        {0, 0, 1, {800, 720}, {800, 600}, {800, 425}, {800, 425}},
        {1, 0, 1, {800, 740}, {800, 740}, {890, 540}, {890, 540}},
        {0, 1, 1, {800, 720}, {800, 600}, {800, 425}, {800, 425}},  // diagram view ignores the design
        {1, 1, 2, {800, 740}, {800, 740}, {890, 540}, {890, 540}},  // any non-zero view mode is the diagram
    };
    for (const ViewCase& c : cases) {
        // Adds the settings of the current row to a failure message, since all rows share the same
        // checks.
        SCOPED_TRACE(testing::Message() << "size " << c.sizeIndex << " face " << c.cardFace << " view " << c.viewMode);
        const SizeTables t(Make(c.sizeIndex, c.cardFace, c.viewMode));
        EXPECT_EQ(t.GetDefaultClientSize(), c.defaultClient);
        EXPECT_EQ(t.GetMinimumClientSize(), c.minimumClient);
        EXPECT_EQ(t.GetDefaultTableSize(), c.defaultTable);
        EXPECT_EQ(t.GetMinimumTableSize(), c.minimumTable);
        // The width is 0.6 of the minimum client width, cut to whole pixels, and the height is
        // what the minimum table leaves over. For size 0, design 1, view 0 that is 595 x 222: 0.6
        // * 992 = 595.2, and 670 - 448 = 222.
        EXPECT_EQ(t.GetMinimumLowerAreaSize(),
                  wxSize(static_cast<int>(0.6 * c.minimumClient.x), c.minimumClient.y - c.minimumTable.y));
        // Half the minimum client width at a fixed height of 100, so 992 gives 496 x 100.
        EXPECT_EQ(t.GetMinimumCommunicationSize(), wxSize(c.minimumClient.x / 2, 100));
    }
}

TEST(SizeTablesTest, TablesBySizeIndexOnly) {
    struct Case {
        int sizeIndex;
        wxSize biddingBox, endRound, info, review, lobbySL;
    };
    // A height of -1 is the wxWidgets default coordinate, so the info and review panels fix only
    // their width.
    const Case cases[] = {
        {0, {260, 280}, {320, 170}, {220, -1}, {340, -1}, {550, 270}},
        {1, {300, 350}, {350, 200}, {280, -1}, {440, -1}, {580, 340}},
    };
    for (const Case& c : cases) {
        const SizeTables t(Make(c.sizeIndex, 1, 0));
        EXPECT_EQ(t.GetBiddingBoxSize(), c.biddingBox);
        EXPECT_EQ(t.GetEndRoundPanelSize(), c.endRound);
        EXPECT_EQ(t.GetInfoPanelSize(), c.info);
        EXPECT_EQ(t.GetReviewPanelSize(), c.review);
        EXPECT_EQ(t.GetLobbySLPanelSize(), c.lobbySL);
    }
}

TEST(SizeTablesTest, LobbyPanelByActivityType) {
    struct Case {
        int activityType, sizeIndex;
        wxSize expected;
    };
    // Types 3 and 0 have sizes of their own. The others tried here, including the negative one,
    // share a row: 130 high at size 0 and 150 high at size 1.
    const Case cases[] = {
        {3, 0, {550, 234}}, {3, 1, {580, 236}}, {0, 0, {550, 60}},  {0, 1, {580, 80}},
        {1, 0, {550, 130}}, {5, 1, {580, 150}}, {-1, 1, {580, 150}},
    };
    for (const Case& c : cases) {
        SizeTableSettings s = Make(c.sizeIndex, 1, 0);
        s.activityType = c.activityType;
        EXPECT_EQ(SizeTables(s).GetLobbyPanelSize(), c.expected) << c.activityType << "/" << c.sizeIndex;
    }
}

TEST(SizeTablesTest, ConventionCardChoicePanelRows) {
    struct Case {
        int sizeIndex, chatSizeIndex;
        wxSize expected;
    };
    // The chat size picks the row and the size index the column. Chat size 1 is the first row and
    // 2 the last, so 0 gives the sizes of 1, and 5 those of 2.
    const Case cases[] = {
        {0, 1, {320, 190}}, {1, 1, {360, 240}}, {0, 2, {360, 240}}, {1, 2, {400, 240}},
        {0, 0, {320, 190}},  // no row of its own: the first row
        {1, 5, {400, 240}},  // beyond the last row: the last row
    };
    for (const Case& c : cases) {
        SizeTableSettings s = Make(c.sizeIndex, 1, 0);
        s.chatSizeIndex = c.chatSizeIndex;
        EXPECT_EQ(SizeTables(s).GetCCChoicePanelSize(), c.expected) << c.sizeIndex << "/" << c.chatSizeIndex;
    }
}

TEST(SizeTablesTest, CardSpacingHandAndPlayPanels) {
    struct Case {
        int sizeIndex, cardFace, viewMode, cardSpacing;
        wxSize card;
        int spacing;
        wxSize hand, play;
    };
    // In the table view a hand is one full card plus 12 steps of the spacing, enough for 13
    // overlapping cards: 88 + 12 * 32 = 472. The play panel figures fit 2.3 times the card for
    // design 1 and 2.1 times for design 0, cut to whole pixels: 74 x 96 gives 155 x 201. In the
    // diagram view both panels have one fixed size per size index, whatever the card measures.
    const Case cases[] = {
        {1, 1, 0, 15, {88, 130}, 32, {88 + 12 * 32, 130}, {202, 299}},
        {0, 1, 0, 15, {68, 104}, 24, {68 + 12 * 24, 104}, {156, 239}},
        {1, 0, 0, 15, {92, 130}, 20, {92 + 12 * 20, 130}, {193, 273}},
        {0, 0, 0, 15, {74, 96}, 16, {74 + 12 * 16, 96}, {155, 201}},
        {0, 0, 0, 0, {74, 96}, 0, {74, 96}, {155, 201}},
        {0, 1, 1, 15, {68, 104}, 24, {176, 110}, {176, 110}},
        {1, 1, 1, 15, {88, 130}, 32, {240, 150}, {240, 150}},
        {1, 1, 0, 15, {0, 0}, 0, {0, 0}, {0, 0}},  // no card bitmaps yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.sizeIndex << " face " << c.cardFace << " view "
                                        << c.viewMode << " spacing " << c.cardSpacing);
        // A spacing setting of 0 stacks the cards, so the hand is as wide as one card. An empty
        // card size brings the spacing to 0 as well, even with the setting at 15.
        SizeTableSettings s = Make(c.sizeIndex, c.cardFace, c.viewMode, c.card);
        s.cardSpacing = c.cardSpacing;
        const SizeTables t(s);
        EXPECT_EQ(t.GetCardSpacing(), c.spacing);
        EXPECT_EQ(t.GetHandPanelSize(), c.hand);
        EXPECT_EQ(t.GetPlayPanelSize(), c.play);
    }
}

// Settings values outside the tables pick the nearest row instead of reading past the table.
TEST(SizeTablesTest, OutOfRangeSettingsAreClamped) {
    struct Case {
        int sizeIndex, cardFace;
        wxSize defaultClient;
    };
    // Size and design are limited separately to 0 and 1. So 1/-4 is read as 1/0 and gives 960 x
    // 740, while 7/9 is read as 1/1 and gives 1280 x 880.
    const Case cases[] = {
        {2, 1, {1280, 880}}, {-1, 1, {992, 720}}, {1, 3, {1280, 880}}, {1, -4, {960, 740}}, {7, 9, {1280, 880}},
    };
    for (const Case& c : cases) {
        const SizeTables t(Make(c.sizeIndex, c.cardFace, 0));
        EXPECT_EQ(t.GetDefaultClientSize(), c.defaultClient) << c.sizeIndex << "/" << c.cardFace;
        // The bidding box depends on the size index alone, so it shows that limit apart from the
        // design: -1 gives the small box, 2 and 7 the large one.
        EXPECT_EQ(t.GetBiddingBoxSize(), c.sizeIndex <= 0 ? wxSize(260, 280) : wxSize(300, 350));
    }
}

}  // namespace
