// The hand panels' rules without a window: suit order for every CardOrder,
// MoveTrumps and contract, face-down back counts, caption texts and colours.
#include "table/handrules.h"

#include "model/card.h"
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int N = Chair::NORTH, E = Chair::EAST, S = Chair::SOUTH, W = Chair::WEST;
constexpr int C = SUIT_CLUBS, D = SUIT_DIAMONDS, H = SUIT_HEARTS, SP = SUIT_SPADES;

std::string Letters(const std::array<int, 4>& order)
{
    std::string out;
    for (int suit : order)
        out += "?CDHS"[suit];
    return out;
}

TEST(SuitOrder, EveryCardOrderAndLeadingSuit)
{
    const struct {
        int cardOrder, lead;
        const char* order;
    } cases[] = {
        {1, SP, "SHCD"}, {1, H, "HSDC"}, {1, D, "DSHC"}, {1, C, "CHSD"},
        {0, SP, "SHDC"}, {0, H, "HSDC"}, {0, D, "DSHC"}, {0, C, "CSHD"},
        {2, SP, "SHDC"}, {2, C, "CSHD"},  // any value other than 1 is the plain order
        {1, 0, "SHCD"},  {0, 5, "SHDC"},  // outside the four suits: spades
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.order, Letters(handrules::SuitOrder(c.cardOrder, c.lead))) << c.cardOrder << " " << c.lead;
}

TEST(SuitOrder, CardOrderOneAlternatesColoursAndMovedTrumpsLead)
{
    for (int lead : {C, D, H, SP}) {
        const std::array<int, 4> order = handrules::SuitOrder(1, lead);
        EXPECT_EQ(lead, order[0]);
        for (int i = 0; i + 1 < 4; ++i) {
            const bool red = order[i] == D || order[i] == H;
            const bool nextRed = order[i + 1] == D || order[i + 1] == H;
            if (lead == SP || lead == C) {
                EXPECT_NE(red, nextRed) << Letters(order);
            }
        }
    }
}

TEST(LeadingSuit, TrumpsMoveByMoveTrumpsAndSeat)
{
    const Bid hearts(4, H), noTrump(3, 5), passedOut(0, 0), clubs(2, C);
    const struct {
        bool closed;
        Bid contract;
        int moveTrumps, chair, declarer, lead;
    } cases[] = {
        {true, hearts, 1, N, S, H},     // dummy (declarer's partner) moves
        {true, hearts, 1, S, S, SP},    // declarer keeps the unmoved order
        {true, hearts, 1, E, S, SP},    // defenders too
        {true, hearts, 1, W, S, SP},
        {true, hearts, 2, E, S, H},     // every hand
        {true, hearts, 0, N, S, SP},    // never
        {true, noTrump, 2, N, S, SP},   // no trump moves nothing
        {false, hearts, 2, N, S, SP},   // auction still running
        {true, passedOut, 2, N, S, SP}, // passed out
        {true, clubs, 2, W, E, C},
        {true, clubs, 1, W, E, C},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.lead, handrules::LeadingSuit(c.closed, c.contract, c.moveTrumps, Chair(c.chair), Chair(c.declarer)))
            << c.contract.GetCode() << " move " << c.moveTrumps << " chair " << c.chair;
}

TEST(BacksHeld, OneBackFewerForAChairThatPlayedToTheTrick)
{
    const struct {
        int cardsPlayed, leader, chair, backs;
    } cases[] = {
        {0, N, N, 13},  {0, -1, E, 13},                 // before the lead
        {8, E, E, 11},  {8, E, W, 11},                  // start of trick 3: all 11
        {9, E, E, 10},  {9, E, S, 11}, {9, E, N, 11},   // after the leader's card
        {11, E, N, 11}, {11, E, W, 10}, {11, E, S, 10}, // three cards in: only the last holds 11
        {52, N, S, 0},  {60, N, S, 0},                  // nothing left, never negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.backs, handrules::BacksHeld(c.cardsPlayed, Chair(c.leader), Chair(c.chair)))
            << c.cardsPlayed << " leader " << c.leader << " chair " << c.chair;
}

TEST(Caption, TextAndColourPerState)
{
    const wxColour red(255, 0, 0), black(0, 0, 0);
    const struct {
        const char* name;
        bool controller, reserved, connected;
        const char* text;
        bool emptyColour;
        wxColour colour;
    } cases[] = {
        {"anna", true, false, true, "anna", false, black},
        {"anna", true, true, false, "anna", false, red},  // broken connection
        {"", true, false, true, "Free", true, {}},
        {"", true, true, true, "Reserved", true, {}},
        {"", false, true, true, "Free", true, {}},  // played-board view: no controller
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, handrules::CaptionText(c.name, c.controller, c.reserved));
        const wxColour colour = handrules::CaptionTextColour(std::string(c.name).empty(), c.connected);
        if (c.emptyColour)
            EXPECT_NE(red, colour) << c.text;
        else
            EXPECT_EQ(c.colour, colour) << c.text;
    }
    // A name of the server of any length (60,000 tabs held the table while
    // its caption was measured) is shown cut to a name's length.
    EXPECT_EQ("west" + wxString(45, '\t') + wxString::FromUTF8(utf8::ELLIPSIS),
              handrules::CaptionText("west" + wxString(60000, '\t'), true, false));
    EXPECT_EQ(wxString(50, 'n'), handrules::CaptionText(wxString(50, 'n'), true, false));
    EXPECT_EQ(wxColour(255, 32, 48), handrules::SeatBoxColour(true));
    EXPECT_EQ(wxColour(255, 255, 255), handrules::SeatBoxColour(false));
    EXPECT_EQ(wxColour(0, 255, 255), handrules::TurnColour(true));
    EXPECT_EQ(wxColour(255, 255, 255), handrules::TurnColour(false));
}

TEST(Vulnerability, BySide)
{
    const struct {
        int vulnerability, chair;
        bool vulnerable;
    } cases[] = {
        {1, N, false}, {2, N, true},  {2, S, true},  {2, E, false}, {3, E, true},
        {3, W, true},  {3, S, false}, {4, W, true},  {4, N, true},  {2, Chair::SPECTATOR, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.vulnerable, handrules::IsVulnerable(c.vulnerability, Chair(c.chair)))
            << c.vulnerability << " " << c.chair;
}

TEST(DiagramCell, NeverWiderThanSevenTenthsOfTheRow)
{
    EXPECT_DOUBLE_EQ(155.0 / 13, handrules::DiagramCellWidth(21, 176, 13));  // thirteen cards share the room
    EXPECT_DOUBLE_EQ(21 * 0.7, handrules::DiagramCellWidth(21, 176, 1));     // one card: 0.7 row height
    EXPECT_DOUBLE_EQ(21 * 0.7, handrules::DiagramCellWidth(21, 176, 0));
    EXPECT_DOUBLE_EQ(5.0, handrules::DiagramCellWidth(21, 31, 2));           // narrow box: the room left
}

}  // namespace
