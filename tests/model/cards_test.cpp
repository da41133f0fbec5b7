// Cards, calls and seats: the codes and characters the protocol carries.
#include <gtest/gtest.h>

#include "model/bid.h"
#include "model/card.h"
#include "model/chair.h"

namespace {

// The index goes out through GetChar and comes back through the (character, played) constructor.
// Both directions must use the same mapping, or a card sent would arrive as another card.
TEST(Card, EveryIndexSurvivesItsWireCharacter)
{
    // The range starts at 1 because index 0 is the absent card, whose GetChar is empty and so has
    // no character to read back.
    for (int index = 1; index <= 52; ++index) {
        Card card(index);
        // An ASSERT, since the next line reads the first character of the string.
        ASSERT_EQ(1u, card.GetChar().size());
        Card back(card.GetChar()[0], '0');
        EXPECT_EQ(index, back.GetIndex()) << index;
        EXPECT_EQ(card.rank, back.rank);
        EXPECT_EQ(card.suit, back.suit);
    }
}

TEST(Card, WireCharactersAndTexts)
{
    // The characters count up from 'A' as index 0, with 13 ranks to a suit from the ace down. '['
    // is 91 - 65 = 26, the last heart, and '\\' is 27, the first diamond. 'n' is 45, which is 6
    // past the 39 cards of the first three suits: rank 6, the nine.
    struct Case {
        char c;
        char played;
        int rank;
        int suit;
        bool isPlayed;
        const char* text;
    } cases[] = {
        {'A', '0', 0, SUIT_SPADES, false, "--"},  // a card not shown
        {'B', '0', 1, SUIT_SPADES, false, "SA"},
        {'N', '1', 13, SUIT_SPADES, true, "S2"},
        {'O', '0', 1, SUIT_HEARTS, false, "HA"},
        {'[', '0', 13, SUIT_HEARTS, false, "H2"},
        {'\\', '0', 1, SUIT_DIAMONDS, false, "DA"},
        {'h', '0', 13, SUIT_DIAMONDS, false, "D2"},
        {'i', '1', 1, SUIT_CLUBS, true, "CA"},
        {'n', '0', 6, SUIT_CLUBS, false, "C9"},
        {'u', '0', 13, SUIT_CLUBS, false, "C2"},
        {'v', '0', 0, SUIT_SPADES, false, "--"},  // past the two of clubs: no card
        {'#', '0', 0, SUIT_SPADES, false, "--"},
    };
    // 'v' (index 53) and '#' (below 'A') test both ends of the range. Either one falls back to
    // rank 0 and spades, the same values as the card not shown.
    for (const auto& c : cases) {
        Card card(c.c, c.played);
        EXPECT_EQ(c.rank, card.rank) << c.c;
        EXPECT_EQ(c.suit, card.suit) << c.c;
        EXPECT_EQ(c.isPlayed, card.played) << c.c;
        EXPECT_EQ(c.text, card.ToString()) << c.c;
    }
}

TEST(Card, NoCard)
{
    Card none(0);
    EXPECT_EQ(0, none.rank);
    EXPECT_EQ(SUIT_SPADES, none.suit);
    EXPECT_EQ(0, none.GetIndex());
    EXPECT_EQ("", none.GetChar());
    EXPECT_EQ("--", none.ToString());
    // An index past 52 collapses to the absent card instead of wrapping into a suit.
    EXPECT_EQ(0, Card(53).GetIndex());
    // Rank and suit are written out separately: rank 5 still gives T while the unknown suit 9
    // gives a dash. The index needs both to be valid, so it is 0.
    Card odd;
    odd.rank = 5;
    odd.suit = 9;
    EXPECT_EQ(0, odd.GetIndex());
    EXPECT_EQ("-T", odd.ToString());
}

TEST(Bid, DecodingCodes)
{
    // A three-digit code is level, strain and alert digit, where 2 means alerted: 142 is level 1,
    // strain 4, alerted. Two digits carry no alert digit, so 81 and 811 decode alike.
    struct Case {
        int code;
        int level;
        int strain;
        bool alerted;
        const char* text;
    } cases[] = {
        {142, 1, 4, true, "1SA"},
        {141, 1, 4, false, "1S"},
        {811, 8, 1, false, "P"},
        {81, 8, 1, false, "P"},
        {82, 8, 2, false, "X"},
        {833, 8, 3, false, "XX"},  // last digit 3: not alerted
        {0, 0, 0, false, "0-"},
        {35, 3, 5, false, "3N"},
        {752, 7, 5, true, "7NA"},
        {80, 8, 0, false, "-"},
    };
    for (const auto& c : cases) {
        Bid bid(c.code);
        EXPECT_EQ(c.level, bid.level) << c.code;
        EXPECT_EQ(c.strain, bid.strain) << c.code;
        EXPECT_EQ(c.alerted, bid.alerted) << c.code;
        EXPECT_EQ(c.text, bid.ToStringWithAlert()) << c.code;
    }
}

TEST(Bid, ClassificationAndCodes)
{
    // The default bid has code -1 and differs from code 0, which counts as a contract although it
    // is no bid.
    EXPECT_EQ("-", Bid().ToString());
    EXPECT_EQ(-1, Bid().GetCode());
    Bid passedOut(0);
    EXPECT_TRUE(passedOut.IsContract());
    EXPECT_FALSE(passedOut.IsBid());
    // Being valid and being a bid are separate questions: level 8 with strain 0 is valid, yet it
    // is no bid and prints as a dash.
    Bid eightZero(8, 0);
    EXPECT_TRUE(eightZero.IsValid());
    EXPECT_FALSE(eightZero.IsBid());
    EXPECT_EQ("-", eightZero.ToString());
    EXPECT_FALSE(Bid(8, 4).IsValid());
    EXPECT_FALSE(Bid(0, 0).IsValid());

    Bid threeNo(3, 5);
    threeNo.alerted = true;
    // The alert becomes the last digit: 3 and 5 with an alert give 352, and the pass without one
    // gives 811. GetCode leaves that digit out.
    EXPECT_EQ(352, threeNo.GetCodeWithAlert());
    EXPECT_EQ(811, Bid::PASS.GetCodeWithAlert());
    EXPECT_EQ(82, Bid::DOUBLE.GetCode());
    EXPECT_EQ(83, Bid::REDOUBLE.GetCode());
}

TEST(Bid, SetCodeKeepsTheAlertOfAPlainCodeAndIntAssignmentTreats100AsWire)
{
    Bid bid(142);
    bid.explanation = "transfer";
    // 23 has no alert digit, so the alert and explanation set before survive. 231 has one, and its
    // 1 switches the alert off.
    bid.SetCode(23);
    EXPECT_TRUE(bid.alerted);
    EXPECT_EQ("transfer", bid.explanation);
    EXPECT_EQ(23, bid.GetCode());
    bid.SetCode(231);
    EXPECT_FALSE(bid.alerted);

    // The two ways of setting a code part at exactly 100. The assignment strips the last digit
    // first, 100 / 10 = 10, which gives level 1 and strain 0.
    Bid a, b;
    a.SetCode(100);  // plain: level 0, strain 0
    EXPECT_EQ(0, a.level);
    b = 100;  // wire: code 10
    EXPECT_EQ(1, b.level);
    EXPECT_EQ(0, b.strain);
}

TEST(Bid, LadderAndOrder)
{
    // Next climbs through strains 1 to 5 and then goes to the next level: 15 is followed by 21.
    // Previous runs the other way and ends at 0, which is its own predecessor.
    EXPECT_EQ(81, Bid(75).Next().GetCode());  // seven no trump is followed by the pass
    EXPECT_EQ(21, Bid(15).Next().GetCode());
    EXPECT_EQ(12, Bid(11).Next().GetCode());
    EXPECT_EQ(-1, Bid().Next().GetCode());
    EXPECT_EQ(0, Bid(11).Previous().GetCode());
    EXPECT_EQ(15, Bid(21).Previous().GetCode());
    EXPECT_EQ(23, Bid(24).Previous().GetCode());
    EXPECT_EQ(0, Bid(0).Previous().GetCode());

    EXPECT_TRUE(Bid(14) < Bid(21));
    EXPECT_TRUE(Bid(25) > Bid(24));
    EXPECT_TRUE(Bid(75) < Bid::PASS);  // level 8 compares above every bid
    EXPECT_TRUE(Bid(33) <= Bid(33));
    EXPECT_TRUE(Bid(33) >= Bid(33));
    EXPECT_FALSE(Bid(33) < Bid(33));
}

TEST(Chair, Neighbours)
{
    // Chairs 0 to 3 form a ring, so next is +1, partner +2 and previous +3, modulo 4. The other
    // values have no neighbours and give -1.
    struct Case {
        int chair, next, partner, previous;
        const char* text;
        const char* letter;
    } cases[] = {
        {0, 1, 2, 3, "N", "N"}, {1, 2, 3, 0, "E", "E"}, {2, 3, 0, 1, "S", "S"}, {3, 0, 1, 2, "W", "W"},
        {4, -1, -1, -1, "-", ""}, {5, -1, -1, -1, "-", ""}, {-1, -1, -1, -1, "-", ""},
    };
    for (const auto& c : cases) {
        Chair chair(c.chair);
        EXPECT_EQ(c.next, chair.Next().GetValue()) << c.chair;
        EXPECT_EQ(c.partner, chair.Partner().GetValue()) << c.chair;
        EXPECT_EQ(c.previous, chair.Previous().GetValue()) << c.chair;
        EXPECT_EQ(c.text, chair.ToString());
        // STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
        EXPECT_STREQ(c.letter, chair.GetLetter());
    }
}

TEST(Chair, Arithmetic)
{
    // Differences wrap around the table: West minus North is 3, and North minus West is 0 - 3 =
    // -3, which becomes 1.
    EXPECT_EQ(Chair(3), Chair(Chair::WEST) - Chair(Chair::NORTH));
    EXPECT_EQ(Chair(1), Chair(Chair::NORTH) - Chair(Chair::WEST));
    EXPECT_EQ(Chair(Chair::WEST), Chair(Chair::NORTH) + 3);
    EXPECT_EQ(Chair(Chair::NORTH), Chair(Chair::SOUTH) + 2);
    // Anything outside the ring gives the default chair. An offset of 4 is refused too, not taken
    // as a full turn back to North.
    EXPECT_EQ(Chair(), Chair(Chair::SPECTATOR) - Chair(Chair::NORTH));
    EXPECT_EQ(Chair(), Chair(Chair::NORTH) + 4);
    EXPECT_EQ(Chair(), Chair() + 1);

    Chair seat(Chair::WEST);
    ++seat;
    EXPECT_EQ(Chair(Chair::NORTH), seat);
    // Incrementing wraps from West to North but leaves a visitor as it is, so that value is not
    // lost.
    Chair visitor(Chair::VISITOR);
    ++visitor;
    EXPECT_EQ(Chair(Chair::VISITOR), visitor);

    EXPECT_TRUE(Chair(Chair::EAST).IsPartnerOf(Chair::WEST));
    EXPECT_FALSE(Chair(Chair::EAST).IsPartnerOf(Chair::NORTH));
    EXPECT_FALSE(Chair(Chair::SPECTATOR).IsPartnerOf(Chair::NORTH));
    EXPECT_EQ(-1, Chair().GetValue());
}

}  // namespace
