// The card viewer and the card list under Xvfb: what each shows of a card.
#include "app/colours.h"
#include "app/language.h"
#include "controls/labelctrl.h"
#include "conventioncards/conventioncardlistctrl.h"
#include "conventioncards/conventioncardviewpanel.h"
#include "model/conventioncard.h"
#include "model/conventioncarddocument.h"

#include "support/eventpump.h"
#include "model/utf8.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/gbsizer.h>
#include <wx/scrolwin.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two gaps matter to the tests: the 1NT row has no opening text, which gives a cell over two
// columns, and "other" is empty, which gives a section without even a heading.
const std::string kCurrent = R"({"metaversion":4,"description":"Five-card majors","opening":[
    {"bid":"1♣","_":"3+ clubs","answer":"1♦ = 4+"},
    {"bid":"1NT","_":"","answer":"2♣ Stayman"}],
    "overcalls":"Sound","afterif":"Negative doubles","slem":"RKC 1430","other":"","leads":"4th best",
    "signals":"Low encouraging"})";
// The older current form: "responder" held the overcalls, "overcalls" the
// after-interference text.
const std::string kOlder = R"({"metaversion":3,"description":"Old style","responder":"Light","overcalls":"Rosenkranz"})";
// In the raw string \n is a backslash and an n; the JSON reader turns them into the line break
// that the tests expect on the legacy page.
const std::string kLegacy = R"({"metaversion":0,"oldcc":"Acol, weak NT\nBenjamin twos"})";
const std::string kNoVersion = R"({"oldcc":"Plain text card"})";

// The owner is a fixed name, so that a test can search the view for it and find it nowhere.
ConventionCard Card(const std::string& name, const std::string& content, bool standard = false, int id = 3)
{
    ConventionCard card(id);
    card.owner = "ann";
    card.name = name;
    card.standard = standard;
    card.content = content;
    return card;
}

// Labels come back raw, with the \b marks around a bold heading, so the expected texts hold these
// marks as well.
std::string Text(const wxWindow* window)
{
    return window->GetLabel().utf8_string();
}

class ViewerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Installed before any window is made and dropped last in TearDown(), so that the view has
        // its texts for as long as it lives.
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        frame = new wxFrame(nullptr, wxID_ANY, "Viewer", wxPoint(0, 0), wxSize(900, 700));
        view = new ConventionCardViewPanel();
        // Two-step creation: the view gets its window here and belongs to the frame from then on,
        // so TearDown() destroys the frame alone. A failed ASSERT in SetUp() keeps the test body
        // from running.
        ASSERT_TRUE(view->Create(frame, wxID_ANY));
        frame->Show();
        PumpEvents(3);
    }
    void TearDown() override
    {
        frame->Destroy();
        PumpEvents(3);
        translations.reset();
    }
    // The texts of the opening grid, row by row ("r,c[span]=text").
    std::vector<std::string> Grid() const
    {
        std::vector<std::string> cells;
        // The items come in the order they were added to the sizer, not by position, so the
        // expected lists also fix the order in which the view builds the grid.
        for (wxSizerItem* item : view->GetOpeningGrid()->GetChildren()) {
            auto* gb = static_cast<wxGBSizerItem*>(item);
            const wxGBPosition at = gb->GetPos();
            const wxGBSpan span = gb->GetSpan();
            std::string cell = std::to_string(at.GetRow()) + "," + std::to_string(at.GetCol());
            if (span.GetColspan() > 1)
                cell += "[" + std::to_string(span.GetColspan()) + "]";
            // For example "2,0[2]=1NT": row 2, column 0, two columns wide; a cell of one column
            // gets no brackets.
            cells.push_back(cell + "=" + Text(item->GetWindow()));
        }
        return cells;
    }
    std::vector<std::string> Sections() const
    {
        std::vector<std::string> texts;
        // An empty section is kept as "", so that a place in the result stands for the same
        // section with every card.
        for (int i = 0; i < ConventionCardViewPanel::SECTION_COUNT; ++i)
            texts.push_back(Text(view->GetSection(i)));
        return texts;
    }

    std::unique_ptr<Language> translations;
    wxFrame* frame = nullptr;
    ConventionCardViewPanel* view = nullptr;
};

TEST_F(ViewerTest, CurrentFormCard)
{
    // Set as a standard card, so that the title line has a text; the second half sets the same
    // content as an own card and checks that this title is taken away again.
    view->SetConventionCard(Card("Acol", kCurrent, true));
    PumpEvents(3);
    EXPECT_TRUE(view->GetCardPage()->IsShown());
    EXPECT_FALSE(view->GetLegacyPage()->IsShown());
    EXPECT_TRUE(view->GetTitle()->IsShown());
    EXPECT_EQ(Text(view->GetTitle()), "Standard convention card - Acol");
    EXPECT_TRUE(view->GetDescription()->IsShown());
    EXPECT_EQ(Text(view->GetDescription()), "Five-card majors");
    // Headings in bold; the row without an opening text spans two columns.
    const std::vector<std::string> grid = {
        "0,0[2]=\bOpening", "0,2=\bAnswer", "1,0=1♣", "1,1=3+ clubs", "1,2=1♦ = 4+", "2,0[2]=1NT",
        "2,2=2♣ Stayman",
    };
    EXPECT_EQ(Grid(), grid);
    const std::vector<std::string> sections = {
        "\bOvercalls\b\nSound", "\bAfter interference\b\nNegative doubles", "\bSlam conventions\b\nRKC 1430", "",
        "\bLeads\b\n4th best", "\bSignals\b\nLow encouraging",
    };
    EXPECT_EQ(Sections(), sections);
    EXPECT_FALSE(view->GetHelpText()->IsShown());
    EXPECT_TRUE(view->IsContentReadable());

    // The same card as an own card: no title line, and the owner is never shown.
    ConventionCard own = Card("Acol", kCurrent, false);
    view->SetConventionCard(own);
    EXPECT_FALSE(view->GetTitle()->IsShown());
    EXPECT_EQ(Text(view->GetTitle()), "");
    for (wxWindow* child : view->GetCardPage()->GetChildren())
        EXPECT_EQ(Text(child).find("ann"), std::string::npos) << Text(child);
}

TEST_F(ViewerTest, EveryFormTheStoreReads)
{
    struct Case {
        const char* name;
        std::string content;
        bool legacyPage;
        std::string legacyText;
        std::string firstSection;
        std::string secondSection;
    };
    // Empty content counts as readable and brings up the card page with nothing on it; the page
    // for old text is for legacy cards alone.
    const Case cases[] = {
        {"Older", kOlder, false, "", "\bOvercalls\b\nLight", "\bAfter interference\b\nRosenkranz"},
        {"Legacy", kLegacy, true, "Acol, weak NT\nBenjamin twos", "", ""},
        {"NoMetaversion", kNoVersion, true, "Plain text card", "", ""},
        {"Current", kCurrent, false, "", "\bOvercalls\b\nSound", "\bAfter interference\b\nNegative doubles"},
        {"Empty", "", false, "", "", ""},
    };
    // One view takes the cards one after another, so each case also checks that nothing is left of
    // the last: after "Plain text card" the legacy label must be empty again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        view->SetConventionCard(Card("x", c.content));
        EXPECT_EQ(view->GetLegacyPage()->IsShown(), c.legacyPage);
        EXPECT_EQ(view->GetCardPage()->IsShown(), !c.legacyPage);
        EXPECT_EQ(Text(view->GetLegacyLabel()), c.legacyText);
        EXPECT_EQ(Text(view->GetSection(0)), c.firstSection);
        EXPECT_EQ(Text(view->GetSection(1)), c.secondSection);
        EXPECT_TRUE(view->IsContentReadable());
    }
}

TEST_F(ViewerTest, CardWithoutOpeningsHasNoHeadings)
{
    view->SetConventionCard(Card("x", R"({"metaversion":4,"leads":"Top of nothing"})"));
    EXPECT_TRUE(Grid().empty());
    EXPECT_FALSE(view->GetDescription()->IsShown());
}

TEST_F(ViewerTest, UnreadableContentClearsTheViewAndSaysSo)
{
    // A good card first, so that there is something on the view for the broken one to clear.
    view->SetConventionCard(Card("Acol", kCurrent));
    view->SetConventionCard(Card("Broken", "{\"metaversion\":4, \"leads\": "));
    EXPECT_FALSE(view->IsContentReadable());
    EXPECT_TRUE(Grid().empty());
    EXPECT_FALSE(view->GetDescription()->IsShown());
    for (const std::string& section : Sections())
        EXPECT_EQ(section, "");
    EXPECT_TRUE(view->GetHelpText()->IsShown());
    EXPECT_EQ(Text(view->GetHelpText()), "This convention card cannot be read.");
    // A readable card afterwards shows again.
    view->SetConventionCard(Card("Acol", kCurrent));
    EXPECT_TRUE(view->IsContentReadable());
    EXPECT_FALSE(view->GetHelpText()->IsShown());
    // Seven cells: two headings, three for 1♣ and two for 1NT, whose first cell covers two
    // columns.
    EXPECT_EQ(Grid().size(), 7u);
}

TEST_F(ViewerTest, HelpKeepsTheTitleLine)
{
    view->SetConventionCard(Card("Acol", kCurrent, true));
    view->ShowHelp();
    EXPECT_TRUE(view->GetHelpText()->IsShown());
    // rfind() from position 0 finds the text at the very start or not at all; what follows this
    // sentence in the help is left open.
    EXPECT_EQ(Text(view->GetHelpText()).rfind("You have no convention card yet.", 0), 0u);
    EXPECT_FALSE(view->GetDescription()->IsShown());
    EXPECT_TRUE(Grid().empty());
    for (const std::string& section : Sections())
        EXPECT_EQ(section, "");
    EXPECT_EQ(Text(view->GetTitle()), "Standard convention card - Acol");
}

TEST_F(ViewerTest, LegacyThenCurrentSwitchesPages)
{
    view->SetConventionCard(Card("Old", kLegacy));
    EXPECT_TRUE(view->GetLegacyPage()->IsShown());
    view->SetConventionCard(Card("New", kCurrent));
    EXPECT_FALSE(view->GetLegacyPage()->IsShown());
    EXPECT_TRUE(view->GetCardPage()->IsShown());
}

TEST_F(ViewerTest, SectionsShareTheWidth)
{
    view->SetConventionCard(Card("Acol", kCurrent));
    // SetSize() takes the outer size. Adding the difference between outer and client size gives a
    // client width of exactly 835 whatever the borders take, and the ASSERT confirms it before
    // other widths are compared with it.
    view->SetSize(wxSize(835 + (view->GetSize().x - view->GetClientSize().x), 400));
    PumpEvents(3);
    ASSERT_EQ(view->GetClientSize().x, 835);
    // Two sections of 400 side by side would leave 35 of the 835 pixels; the title stays 20 below
    // the full width and the legacy text 10 below it.
    for (int i = 0; i < ConventionCardViewPanel::SECTION_COUNT; ++i)
        EXPECT_EQ(view->GetSection(i)->GetMaxSize().x, 400);
    EXPECT_EQ(view->GetTitle()->GetMaxSize().x, 815);
    EXPECT_EQ(view->GetLegacyLabel()->GetMaxSize().x, 825);
}

TEST_F(ViewerTest, DutchNoTrump)
{
    // The assignment deletes the English texts, so the Dutch ones are installed before the view is
    // used again. The view was built in English, which shows that the call is translated when a
    // card is set.
    translations = std::make_unique<Language>(Language::DUTCH, Language::DUTCH);
    translations->Install();
    view->SetConventionCard(Card("Acol", kCurrent));
    const std::string dutch = language->LocalizeNoTrump("1NT");
    ASSERT_NE(dutch, "1NT");
    // Cell 5 comes after two headings and the three cells of the 1♣ row: it is the first cell of
    // the 1NT row.
    EXPECT_EQ(Grid()[5], "2,0[2]=" + dutch);
}

// A picture of the viewer for the documentation, when asked for
// (TOLVENMARK_CARD_PICTURE=path.png).
TEST_F(ViewerTest, PictureForTheDocumentation)
{
    const char* picture = std::getenv("TOLVENMARK_CARD_PICTURE");
    if (!picture || !*picture)
        GTEST_SKIP() << "no picture asked for";
    const std::string card = R"({"metaversion":4,"description":"Acol with a weak no trump and four-card majors",
        "opening":[
        {"bid":"1♣","_":"3+ clubs, 12-19","answer":"1♦/♥/♠ natural, 4+; 1NT 6-9; 2♣ 10+"},
        {"bid":"1♦/♥/♠","_":"4+ cards, 12-19","answer":"Single raise 6-9, jump raise 10-12 invitational"},
        {"bid":"1NT","_":"12-14 balanced","answer":"2♣ Stayman; 2♦/♥ transfers; 2NT invitational"},
        {"bid":"2♣","_":"Strong: 23+ or game force","answer":"2♦ relay; positive with a good five-card suit"},
        {"bid":"2♦/♥/♠","_":"Weak two, 6-10, six cards","answer":"2NT asks for a feature; new suit forcing"}],
        "overcalls":"Simple overcalls 8-16, jump overcalls weak; 1NT overcall 15-18","afterif":"Negative doubles up to 3♠; responsive doubles",
        "slem":"Roman key-card Blackwood 1430; cue bids of first and second round controls","other":"Fourth suit forcing; new minor forcing",
        "leads":"Fourth best from length; top of a sequence; MUD from three small","signals":"Low encourages; count when declarer leads a suit"})";
    frame->SetSize(wxSize(860, 380));
    frame->SetPosition(wxPoint(0, 0));
    view->SetConventionCard(Card("Acol weak NT", card, true));
    frame->Layout();
    for (int i = 0; i < 10; ++i) {
        PumpEvents(3);
        wxMilliSleep(50);
    }
    // The rectangle is read back from the frame, since a window manager need not give it the size
    // and place asked for.
    const wxRect rect = frame->GetScreenRect();
    const std::string command = "import -window root -crop " + std::to_string(rect.width) + "x" +
                                std::to_string(rect.height) + "+" + std::to_string(rect.x) + "+" +
                                std::to_string(rect.y) + " '" + picture + "'";
    EXPECT_EQ(0, std::system(command.c_str()));
}

// ---- the card list -------------------------------------------------------------

class ListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        translations = std::make_unique<Language>(Language::ENGLISH, Language::ENGLISH);
        translations->Install();
        frame = new wxFrame(nullptr, wxID_ANY, "List", wxPoint(0, 0), wxSize(400, 300));
        list = new ConventionCardListCtrl();
        ASSERT_TRUE(list->Create(frame, 10011, wxDefaultPosition, wxSize(300, 200), wxLC_REPORT | wxLC_NO_HEADER));
        frame->Show();
    }
    void TearDown() override
    {
        frame->Destroy();
        wxTheApp->ProcessPendingEvents();
        translations.reset();
    }
    // Builds new records at each call, with ids from 1 in the order given. Two maps of the same
    // names thus hold different cards, which the selection test relies on.
    static ConventionCardListCtrl::CardMap Map(const std::vector<std::pair<std::string, bool>>& cards)
    {
        ConventionCardListCtrl::CardMap map;
        int id = 1;
        for (const auto& [name, standard] : cards)
            map[name] = std::make_shared<ConventionCard>(Card(name, "", standard, id++));
        return map;
    }
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (long i = 0; i < list->GetItemCount(); ++i)
            rows.push_back(list->GetItemText(i).utf8_string());
        return rows;
    }

    std::unique_ptr<Language> translations;
    wxFrame* frame = nullptr;
    ConventionCardListCtrl* list = nullptr;
};

TEST(CardOrder, OwnCardsFirstThenByNameIgnoringCase)
{
    struct Case {
        ConventionCard a, b;
        long order;
        int expected;
    };
    // The first cases tell case folding from plain byte order: "G" comes before "b" in ASCII, yet
    // beta goes before Gamma. Likewise "Я" would sort before "б" by code point alone. An own card
    // goes before a standard one whatever the names, as Zed and Alpha show. An `order` of -1 turns
    // the comparison of names round.
    const Case cases[] = {
        {Card("beta", ""), Card("Gamma", ""), 1, -1},
        {Card("Gamma", ""), Card("beta", ""), 1, 1},
        {Card("Zed", ""), Card("Alpha", "", true), 1, -1},
        {Card("Alpha", "", true), Card("Zed", ""), 1, 1},
        {Card("acol", ""), Card("ACOL", ""), 1, 0},
        {Card("beta", ""), Card("Gamma", ""), -1, 1},
        // Every script, whatever the locale.
        {Card("ΣΎΣΤΗΜΑ", ""), Card("σύστημα", ""), 1, 0},
        {Card("βήτα", ""), Card("ΓΆΜΜΑ", ""), 1, -1},
        {Card("СИСТЕМА", ""), Card("система", ""), 1, 0},
        {Card("ЯКОРЬ", ""), Card("борщ", ""), 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareCards(c.a, c.b, c.order), c.expected) << c.a.name << " " << c.b.name << " " << c.order;
}

TEST_F(ListTest, RowsFollowTheMapAndKeepTheSelection)
{
    EXPECT_EQ(list->GetColumnCount(), 1);
    list->Update(Map({{"Standard A", true}, {"gamma", false}, {"Beta", false}}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Beta", "gamma", "Standard A"}));
    EXPECT_EQ(list->GetItemTextColour(2), GetUserKindColour(5));
    EXPECT_EQ(list->GetItemTextColour(0), GetUserKindColour(4));

    ASSERT_TRUE(list->SelectByName("gamma"));
    EXPECT_EQ(list->GetSelectedName(), "gamma");
    // The same map again: same rows, same selection, new records.
    auto again = Map({{"Standard A", true}, {"gamma", false}, {"Beta", false}});
    // The new map holds another record for gamma. The list must give out this one after the
    // update, not the pointer it had before.
    const ConventionCard* fresh = again["gamma"].get();
    list->Update(again);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Beta", "gamma", "Standard A"}));
    EXPECT_EQ(list->GetSelectedCard(), fresh);

    // A card goes, another comes and sorts in before the selected one, which
    // stays selected in its new row.
    list->Update(Map({{"Standard A", true}, {"gamma", false}, {"alpha", false}}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"alpha", "gamma", "Standard A"}));
    EXPECT_EQ(list->GetSelectedName(), "gamma");

    // A card's name from the server of any length is listed cut to a
    // title's length (the list measures what it shows); the card keeps it.
    const std::string huge = "acol" + std::string(60000, '\t');
    for (int pass = 0; pass < 2; ++pass) {  // a new row, then a row rewritten
        list->Update(Map({{"Standard A", true}, {huge, false}}));
        ASSERT_EQ(list->GetItemCount(), 2) << pass;
        // Four letters and 95 tabs are 99 characters; the ellipsis makes 100.
        EXPECT_EQ(list->GetItemText(0), "acol" + wxString(95, '\t') + wxString::FromUTF8(utf8::ELLIPSIS)) << pass;
    }
    // The lookup goes by the card's whole name, not by the cut text in the row, and the selection
    // gives that whole name back.
    ASSERT_TRUE(list->SelectByName(huge));
    EXPECT_EQ(list->GetSelectedName(), huge);

    EXPECT_FALSE(list->SelectByName(""));
    EXPECT_FALSE(list->SelectByName("nobody"));
    // Clearing the rows must also clear what the list knows of its cards: the name is no longer
    // found, and no card is selected.
    list->DeleteAllItems();
    EXPECT_FALSE(list->SelectByName("gamma"));
    EXPECT_EQ(list->GetSelectedCard(), nullptr);
}

}  // namespace
