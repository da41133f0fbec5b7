// Web links: the club's pages, the server's address slots, the video links
// and the replay and double-dummy links of a played board.
#include "app/urls.h"

#include "app/club.h"
#include "model/board.h"
#include "model/history.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One character for each of the 52 cards, from 'A' + 1 = 'B' up to 'A' + 52 = 'u'. The range runs
// through the signs between 'Z' and 'a' as well, so not all of them are letters. The replay test
// below shows what this order deals: North gets all thirteen spades.
std::string FullDeal()
{
    std::string deal;
    for (int index = 1; index <= 52; ++index) deal += static_cast<char>('A' + index);
    return deal;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Board 7, dealer East, East-West vulnerable; 3NT doubled by South, 10 tricks.
struct PlayedBoard {
    CBoard board;
    CHistory* record = nullptr;

    PlayedBoard()
    {
        board.Setup(21, 1, 7, Chair::EAST, VUL_EW, FullDeal());
        // The 3 comes back as history=3 in the short replay link.
        record = board.GetOrCreateHistory(3);
        // The indexes run North, East, South, West, as the fields of the replay link show. The
        // names carry a blank, "&", "=", "#", "+" and a letter outside ASCII, each of which would
        // spoil a link if it went in unencoded.
        record->names[0] = "Ann Smith";
        record->names[1] = "b&b=1";
        record->names[2] = "Cé#1";
        record->names[3] = "d+d";
        // Level 3 with denomination 5, no-trump; together with the double the links show it as
        // 3NX.
        record->contract = Contract(Bid(3, 5), PENALTY_DOUBLE);
        record->declarer = Chair::SOUTH;
        record->SetDeclarerTricks(10);
        // Card 1 is the ace of spades, shown as lead=SA.
        record->SetOpeningLead(Card(1));
        record->score = 750;
    }
};

}  // namespace

TEST(Urls, ClubPagesFollowTheWebDomain)
{
    Urls urls;
    EXPECT_EQ(urls.siteUrl, "");
    urls.SetDomain("example.org");
    EXPECT_EQ(urls.domain, "example.org");
    EXPECT_EQ(urls.siteUrl, "https://www.example.org/");
    EXPECT_EQ(urls.contactUrl, "https://www.example.org/contact");
    EXPECT_EQ(urls.portalUrl, "https://portal.example.org/");
    EXPECT_EQ(urls.passwordRetrievalUrl, "https://portal.example.org/passwordretrieval");
    EXPECT_EQ(urls.changeEmailUrl, "https://portal.example.org/changeemail");
    EXPECT_EQ(urls.GetResultsUrl(1234), "https://results.example.org/tournament/events/show/1234");

    // Neither an empty domain nor a missing club wipes the links already set.
    urls.SetDomain("");  // no domain: nothing changes
    EXPECT_EQ(urls.siteUrl, "https://www.example.org/");
    urls.SetClub(nullptr);
    EXPECT_EQ(urls.siteUrl, "https://www.example.org/");

    const Club club(2, "NL", "tolvenmark.test", 1999, {});
    urls.SetClub(&club);
    EXPECT_EQ(urls.siteUrl, "https://www.tolvenmark.test/");
}

TEST(Urls, ServerSlots)
{
    Urls urls;
    urls.SetDomain("example.org");
    const std::string before = urls.siteUrl;
    // Numbers outside the known slots are ignored, below zero as well as above the last one.
    urls.SetUrl(9, "https://nine/");
    urls.SetUrl(-1, "https://minus/");
    EXPECT_EQ(urls.siteUrl, before);

    urls.SetUrl(0, "https://server-site/");
    urls.SetUrl(2, "https://member/");
    urls.SetUrl(3, "https://points/");
    urls.SetUrl(5, "https://vugraph/");
    // The event number is put straight after this text, so the address must bring its own closing
    // slash.
    urls.SetUrl(6, "https://results/");
    EXPECT_EQ(urls.siteUrl, "https://server-site/");
    EXPECT_EQ(urls.membershipUrl, "https://member/");
    EXPECT_EQ(urls.participationPointsUrl, "https://points/");
    EXPECT_EQ(urls.vugraphUrl, "https://vugraph/");
    EXPECT_EQ(urls.GetResultsUrl(5), "https://results/5");

    // The domain rebuilds the links that derive from it, and the site address returns to its
    // earlier value. The membership address does not derive from the domain, so the one from the
    // server stays.
    urls.SetDomain("example.org");  // an account change brings the club's defaults back
    EXPECT_EQ(urls.siteUrl, before);
    EXPECT_EQ(urls.membershipUrl, "https://member/");
}

TEST(Urls, VideoLinks)
{
    Urls urls;
    EXPECT_EQ(urls.GetVideoUrl("tok", "api", "me"), "");  // no template from the server yet
    // Unlike the plain video link, the table link has a built-in address, which is used until slot
    // 8 is filled and carries just the token.
    EXPECT_EQ(urls.GetVideoTableUrl("tok", "", "", 0, ""), "https://videotest.tolvenmark.com/watch?jwt=tok");

    // Slot 7 is the template of the plain video link and slot 8 that of the table link. $usr
    // stands in it twice to check that every occurrence is filled in.
    urls.SetUrl(7, "https://v/?t=$jwt&a=$api&u=$usr&again=$usr");
    urls.SetUrl(8, "https://v/?t=$jwt&a=$api&u=$usr&again=$usr");
    // Dots, underscores and hyphens pass unchanged, while a blank becomes %20 (not "+") and "&"
    // becomes %26.
    EXPECT_EQ(urls.GetVideoUrl("a.b_c-d", "k 1", "Ann & Bob"),
              "https://v/?t=a.b_c-d&a=k%201&u=Ann%20%26%20Bob&again=Ann%20%26%20Bob");
    // Without "$clr" and "$tbl" both operations give the same text.
    EXPECT_EQ(urls.GetVideoTableUrl("a.b_c-d", "k 1", "Ann & Bob", 0xff0000, "t"),
              urls.GetVideoUrl("a.b_c-d", "k 1", "Ann & Bob"));

    // $clr is followed by "&", which lets the check below see where the number ends: "c=f&" would
    // not match a padded or longer value.
    urls.SetUrl(8, "https://v/room?c=$clr&t=$tbl&u=$usr");
    struct Case {
        unsigned long colour;
        const char* hex;
    };
    // The colour is written in lower-case hexadecimal without leading zeros: 0x0a0b0c gives
    // "a0b0c", and 0 still gives one digit.
    for (const Case& c : {Case{0xff0000, "ff0000"}, Case{0x00000f, "f"}, Case{0, "0"}, Case{0x0a0b0c, "a0b0c"}})
        EXPECT_TRUE(Contains(urls.GetVideoTableUrl("", "", "u", c.colour, "x"), std::string("c=") + c.hex + "&"))
            << c.hex;
    // A value cannot bring in a placeholder for a later one.
    EXPECT_EQ(urls.GetVideoTableUrl("", "", "$tbl", 0x10, "Table #1"), "https://v/room?c=10&t=Table%20%231&u=%24tbl");
}

TEST(Urls, VulnerabilityInLinks)
{
    // The codes run from 1 to 4; the values on either side, 0 and 5, give the error text.
    EXPECT_EQ(VulnerabilityToString(1), "None");
    EXPECT_EQ(VulnerabilityToString(2), "NS");
    EXPECT_EQ(VulnerabilityToString(3), "EW");
    EXPECT_EQ(VulnerabilityToString(4), "All");
    EXPECT_EQ(VulnerabilityToString(0), "#ERROR");
    EXPECT_EQ(VulnerabilityToString(5), "#ERROR");
}

TEST(Urls, ReplayLink)
{
    PlayedBoard played;
    Urls urls;
    const std::string link = urls.QuorvelReplayer(*played.record, "my name", "nl", "play1.example.org", 3);
    // Finding the text at position 0 means that the link starts with it.
    EXPECT_EQ(link.rfind(std::string(Urls::DEFAULT_REPLAY_HOST) + "/tolvenmark?username=my%20name&lang=nl&board=7&", 0),
              0u)
        << link;
    // The contract is level, N for no-trump and X for the double. Dealer, vulnerability, declarer
    // and lead come from the board and record set up in PlayedBoard.
    EXPECT_TRUE(Contains(link, "&dealer=E&vulnerable=EW&contract=3NX&declarer=S&lead=SA&"));
    // The suits of a hand are separated by dots. North has thirteen spades, so the three other
    // suits are empty and three dots are left.
    EXPECT_TRUE(Contains(link, "&north=AKQJT98765432...&"));
    // Player names are percent-encoded: no name can add or end a field.
    EXPECT_TRUE(Contains(link, "&playernorth=Ann%20Smith&playereast=b%26b%3D1&playersouth=C%C3%A9%231&playerwest=d%2Bd&"));
    EXPECT_TRUE(Contains(link, "&tricks=10&score=750"));
    EXPECT_EQ(link.find(' '), std::string::npos);

    // A record without a board has no deal to show, and the result is an empty link instead of
    // half a one.
    CHistory orphan(nullptr);
    EXPECT_EQ(urls.QuorvelReplayer(orphan, "me", "en", "play1.example.org", 0), "");
}

TEST(Urls, ShortReplayLinkNamesWhereThePlayIs)
{
    PlayedBoard played;
    played.board.id = 4711;
    // This flag on the board makes the same call give the short form, which names the server,
    // board and record and leaves out the deal.
    played.board.shortReplayForm = true;
    Urls urls;
    struct Case {
        int activityType;
        // Types 0 to 5 have a word of their own; a number on either side of that range becomes
        // "none".
        const char* word;
    } cases[] = {{0, "login"}, {1, "competition"}, {2, "teams"}, {3, "tournament"},
                 {4, "vugraph"}, {5, "course"}, {6, "none"}, {-1, "none"}};
    for (const Case& c : cases) {
        EXPECT_EQ(urls.QuorvelReplayer(*played.record, "my name", "en", "play1.example.org", c.activityType),
                  std::string(Urls::DEFAULT_REPLAY_HOST) + "/tolvenmark?server=play1.example.org&activity=" + c.word +
                      "&board=4711&history=3&username=my%20name&lang=en");
    }
    // The values are encoded like those of the long form.
    const std::string link = urls.QuorvelReplayer(*played.record, "a&b=c", "nl", "x y", 2);
    EXPECT_TRUE(Contains(link, "?server=x%20y&activity=teams&")) << link;
    EXPECT_TRUE(Contains(link, "&username=a%26b%3Dc&lang=nl")) << link;
}

TEST(Urls, DoubleDummyLink)
{
    PlayedBoard played;
    Urls urls;
    const std::string link = urls.DoubleDummySolver(*played.record, "NL");
    // The club code is put in lower case: "NL" ends up in tolvenmark_nl. The vulnerability field
    // is called vul here and vulnerable in the replay link.
    EXPECT_EQ(link.rfind(std::string(Urls::DEFAULT_DOUBLE_DUMMY_HOST) +
                             "/bsol2/ddummy.htm?club=tolvenmark_nl&board=7&dealer=E&vul=EW&contract=3NX&declarer=S&lead=SA&",
                         0),
              0u)
        << link;
    // The title is a piece of HTML, so its tags are percent-encoded: %3Ch1%3E is the opening h1
    // tag.
    EXPECT_TRUE(Contains(link, "&analyse=true&title=%3Ch1%3ETolvenmark%20%3Cb%3EDouble%3C%2Fb%3E%20Dummy%20Analysis%3C%2Fh1%3E"));
    EXPECT_FALSE(Contains(link, "playernorth"));

    CHistory orphan(nullptr);
    EXPECT_EQ(urls.DoubleDummySolver(orphan, "NL"), "");
}
