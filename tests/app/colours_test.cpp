// The colour palette: role, user-kind, row and suit tables, and the table
// colours derived from the settings.
#include "app/colours.h"
#include "app/displaysettings.h"

#include <gtest/gtest.h>
#include <wx/gdicmn.h>

namespace {

// Compares colour lookups with fixed tables and checks the table colours computed from the
// settings. The fixture lends its own settings object to the colour code before a test and
// withdraws it with a null pointer afterwards, because the pointer is kept and the object ends
// with the fixture. Tests on the fixture write fields of that object directly, and the next colour
// call already follows them. The tests of the other suite set up no settings object.
class ColoursTest : public ::testing::Test {
protected:
    void SetUp() override { UseColourSettings(&settings); }
    void TearDown() override { UseColourSettings(nullptr); }
    FixedDisplaySettings settings;
};

TEST(ColourTablesTest, TextColoursByRole) {
    const wxColour dark(17, 17, 17), black(0, 0, 0), blue(0, 0, 240), maroon(128, 0, 0), purple(128, 0, 128);
    // The last three pairs lie outside the table: 32 is the first role past its end, and it gets
    // the same dark default as -1 and 1000.
    const std::pair<int, wxColour> cases[] = {
        {0, dark},     {1, {51, 17, 51}}, {2, dark},          {3, dark},           {4, black},
        {5, dark},     {6, dark},         {7, dark},          {8, black},          {9, blue},
        {10, black},   {11, maroon},      {12, purple},       {13, maroon},        {14, purple},
        {15, black},   {16, {192, 64, 0}}, {17, blue},        {18, blue},          {19, {0, 80, 0}},
        {20, purple},  {21, blue},        {22, blue},         {23, blue},          {24, {192, 0, 0}},
        {25, {192, 0, 0}}, {26, blue},    {27, {128, 128, 128}}, {28, {54, 160, 35}}, {29, {48, 160, 16}},
        {30, {16, 48, 255}}, {31, {253, 143, 63}}, {32, dark}, {-1, dark},         {1000, dark},
    };
    for (const auto& [role, colour] : cases) {
        EXPECT_EQ(GetTextColour(role), colour) << "role " << role;
        EXPECT_EQ(GetRoleTextColour(role), colour) << "role " << role;
    }
}

TEST(ColourTablesTest, UserKindColours) {
    const std::pair<int, wxColour> cases[] = {
        {0, {0, 0, 0}},    {1, {192, 0, 0}},   {2, {0, 0, 0}},     {3, {128, 0, 128}}, {4, {0, 0, 0}},
        {5, {0, 0, 240}},  {6, {128, 0, 0}},   {7, {128, 0, 0}},   {8, {0, 0, 0}},     {9, {128, 0, 128}},
        {10, {0, 0, 0}},   {-3, {0, 0, 0}},
    };
    for (const auto& [kind, colour] : cases) EXPECT_EQ(GetUserKindColour(kind), colour) << "kind " << kind;
}

TEST(ColourTablesTest, RowBackgrounds) {
    const std::pair<int, wxColour> cases[] = {
        {0, {255, 255, 255}}, {1, {247, 247, 247}}, {2, {247, 247, 247}}, {3, {238, 238, 238}},
        {4, {0, 255, 255}},   {5, {255, 255, 255}}, {23, {255, 255, 255}}, {24, {95, 95, 255}},
        {-1, {255, 255, 255}},
    };
    for (const auto& [kind, colour] : cases) EXPECT_EQ(GetRowBackgroundColour(kind), colour) << "kind " << kind;
}

TEST_F(ColoursTest, SuitColoursOnLightAndDarkBackgrounds) {
    struct Case {
        int suit;
        bool fourColour;
        wxColour light, dark;
    };
    // With two colours, suits 1 and 4 share black and 2 and 3 share red. With four, 1 turns green
    // and 2 blue while 3 and 4 stay. Suits 6 and 7 are green and blue even with the flag off, and
    // 0, 5 and 8 are black on both backgrounds.
    const Case cases[] = {
        {1, false, {0, 0, 0}, {160, 160, 160}},     {4, false, {0, 0, 0}, {160, 160, 160}},
        {2, false, {255, 8, 8}, {252, 106, 93}},    {3, false, {255, 8, 8}, {252, 106, 93}},
        {1, true, {48, 160, 16}, {16, 192, 16}},    {2, true, {16, 48, 255}, {84, 130, 255}},
        {3, true, {255, 8, 8}, {252, 106, 93}},     {4, true, {0, 0, 0}, {160, 160, 160}},
        {6, false, {48, 160, 16}, {16, 192, 16}},   {7, false, {16, 48, 255}, {84, 130, 255}},
        {0, false, {0, 0, 0}, {0, 0, 0}},           {5, false, {0, 0, 0}, {0, 0, 0}},
        {0, true, {0, 0, 0}, {0, 0, 0}},            {8, true, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        settings.fourColourDeck = c.fourColour;
        EXPECT_EQ(GetSuitColour(c.suit, false), c.light) << c.suit << " four " << c.fourColour;
        EXPECT_EQ(GetSuitColour(c.suit, true), c.dark) << c.suit << " four " << c.fourColour;
        // This variant takes the background itself and decides between the light and the dark
        // column, so white and black must lead to the same two colours as the flag.
        EXPECT_EQ(GetSuitColourOn(c.suit, *wxWHITE), c.light);
        EXPECT_EQ(GetSuitColourOn(c.suit, *wxBLACK), c.dark);
    }
}

TEST_F(ColoursTest, SuitSymbolCharacters) {
    EXPECT_EQ(GetSuitSymbolColourOn(0x2665, wxColour(0, 0, 0)), wxColour(252, 106, 93));
    EXPECT_EQ(GetSuitSymbolColourOn(0x2665, wxColour(255, 255, 255)), wxColour(255, 8, 8));
    EXPECT_EQ(GetSuitSymbolColour(0x2666), wxColour(255, 8, 8));
    EXPECT_EQ(GetSuitSymbolColour(0x2663), wxColour(0, 0, 0));
    // A character that is no suit symbol falls back to black.
    EXPECT_EQ(GetSuitSymbolColour(L'x'), wxColour(0, 0, 0));
    EXPECT_EQ(GetSymbolSuitColour(L'S', true), wxColour(160, 160, 160));
    settings.fourColourDeck = true;
    EXPECT_EQ(GetSuitSymbolColour(0x2663), wxColour(48, 160, 16));
    // Luminance 0.5 exactly is light.
    EXPECT_FALSE(IsDarkBackground(wxColour(128, 128, 128)));
    // The weights 0.3, 0.59 and 0.11 add up to 1, so a grey has the luminance of its channel over
    // 255: 127 gives about 0.498, dark, and 128 about 0.502, light.
    EXPECT_TRUE(IsDarkBackground(wxColour(127, 127, 127)));
}

TEST_F(ColoursTest, TableColourFollowsViewMode) {
    settings.ccBackground = wxColour(1, 2, 3);
    settings.dgBackground = wxColour(4, 5, 6);
    settings.viewMode = 0;
    EXPECT_EQ(GetTableColour(), wxColour(1, 2, 3));
    settings.viewMode = 1;
    EXPECT_EQ(GetTableColour(), wxColour(4, 5, 6));
    EXPECT_EQ(GetTableBackgroundColour(), wxColour(4, 5, 6));
}

TEST_F(ColoursTest, HighlightOnTheStandardGreenTable) {
    // This green is a special case: its highlight is plain white and not the lightened table
    // colour that other tables get.
    settings.ccBackground = wxColour(0, 128, 0);
    EXPECT_EQ(GetTableHighlightColour(), *wxWHITE);
    EXPECT_EQ(GetTableTextColour(), *wxBLACK);
}

TEST_F(ColoursTest, HighlightOfOtherTables) {
    settings.ccBackground = wxColour(0, 0, 128);
    const wxColour highlight = GetTableHighlightColour();
    // Lightness 150 mixes the blue halfway with white, to about (127, 127, 191). Its luminance is
    // about 0.53, below the 0.6 limit, so the text on it is white.
    EXPECT_EQ(highlight, wxColour(0, 0, 128).ChangeLightness(150));
    EXPECT_EQ(GetTableTextColour(), Luminance(highlight) < 0.6 ? *wxWHITE : *wxBLACK);
    EXPECT_EQ(GetTableTextColour(), *wxWHITE);  // a light blue stays below 0.6
    settings.ccBackground = wxColour(200, 200, 200);
    EXPECT_EQ(GetTableTextColour(), *wxBLACK);
}

TEST_F(ColoursTest, LightTableColourReachesLuminanceSixTenths) {
    // Black and green start below 0.6 and have to be raised. The light blue is already at about
    // 0.82 and must come back unchanged.
    for (const wxColour& table : {wxColour(0, 0, 0), wxColour(0, 128, 0), wxColour(185, 215, 236)}) {
        settings.ccBackground = table;
        const wxColour light = GetLightTableColour();
        EXPECT_GE(Luminance(light), 0.6) << table.GetAsString().utf8_string();
        if (Luminance(table) >= 0.6) {
            EXPECT_EQ(light, table);
        }
    }
    settings.ccBackground = wxColour(0, 0, 0);
    // Black has no channel that scaling could raise, so it shows that the lightening works for
    // zeros too.
    EXPECT_NE(GetLightTableColour(), wxColour(0, 0, 0));
}

TEST(ColourTablesTest, LuminanceWeights) {
    EXPECT_DOUBLE_EQ(Luminance(wxColour(255, 0, 0)), 0.3);
    EXPECT_DOUBLE_EQ(Luminance(wxColour(0, 255, 0)), 0.59);
    EXPECT_DOUBLE_EQ(Luminance(wxColour(0, 0, 255)), 0.11);
}

}  // namespace
