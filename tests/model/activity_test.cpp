// Tables, activities, board stores and team-match results.
#include <gtest/gtest.h>

#include "model/activityprocess.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/support/recordinghost.h"

namespace {

// A placeholder is replaced by a space and its translation, so "anna#closed#" becomes "anna
// Closed" and "anna #open#" gets two spaces. A host that is exactly one placeholder yields the
// bare translation. "#open##open#" is not such a host and keeps its leading space.
TEST(Table, TranslateTableLabel)
{
    RecordingHost host;
    host.translations = {{"STR_LOBBY", "Lobby"}, {"STR_CLOSED", "Closed"}, {"STR_OPEN", "Open"}, {"STR_WAITING", "Waiting"}};
    struct Case {
        const char* host;
        const char* label;
    } cases[] = {
        {"#LOBBY#", "Lobby"},
        {"anna #open#", "anna  Open"},
        {"anna#closed#", "anna Closed"},
        {"#waiting#", "Waiting"},
        {"#open##open#", " Open Open"},
        {"anna", "anna"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.label, TranslateTableLabel(c.host)) << c.host;
        // The table stores the raw host text; GetLabel translates on reading and must agree with
        // the free function.
        Table table;
        table.host = c.host;
        EXPECT_EQ(c.label, table.GetLabel());
    }
}

TEST(Table, CollectionKeysTablesByNumberAndNamesThemByHost)
{
    Collection<Table> tables;
    auto table = tables.getOrCreate(4);
    EXPECT_EQ(4, table->number);
    table->host = "anna";
    table->undoAllowed = true;
    EXPECT_EQ(table, tables.findByName("anna"));
    table->Reset();
    // Reset clears the number as well, so a table reset while still in its collection no longer
    // carries the key 4 it was created under.
    EXPECT_EQ(0, table->number);
    EXPECT_FALSE(table->undoAllowed);
}

// Creating a board under an existing id puts a new object at the end of the list instead of in the
// old place: ids 10, 20 become 20, 10. GetOrCreateBoard returns the existing board and creates one
// just for an unknown id.
TEST(BoardStore, CreateReplacesAndKeepsOrder)
{
    BoardStore store;
    auto first = store.CreateBoard(10);
    first->number = 1;
    auto second = store.CreateBoard(20);
    second->number = 2;
    auto replaced = store.CreateBoard(10);
    replaced->number = 3;
    EXPECT_NE(first, replaced);
    EXPECT_EQ(replaced, store.FindBoard(10));
    ASSERT_EQ(2u, store.GetBoards().size());
    EXPECT_EQ(second, store.GetBoards().front());
    EXPECT_EQ(replaced, store.GetBoards().back());
    EXPECT_EQ(second, store.FindBoardByNumber(2));
    // Number 1 belonged to the replaced board. Finding nothing shows that the old object has left
    // the search by number too.
    EXPECT_EQ(nullptr, store.FindBoardByNumber(1));
    EXPECT_EQ(replaced, store.GetOrCreateBoard(10));
    EXPECT_EQ(30, store.GetOrCreateBoard(30)->id);
}

// The store remembers a view chair per board id, apart from the boards themselves. A board created
// later under that id starts with the remembered chair, or with South if there is none.
// Remembering again overwrites the earlier chair.
TEST(BoardStore, ViewChairsAreRemembered)
{
    BoardStore store;
    EXPECT_EQ(Chair(Chair::SOUTH), store.CreateBoard(5)->GetViewChair());
    CBoard played;
    played.id = 5;
    played.SetViewChair(Chair::WEST);
    store.RememberPlayedBoard(&played);
    // A null board is ignored and leaves the chair just remembered in place.
    store.RememberPlayedBoard(nullptr);
    EXPECT_EQ(Chair(Chair::WEST), store.CreateBoard(5)->GetViewChair());
    played.SetViewChair(Chair::EAST);
    store.RememberPlayedBoard(&played);
    EXPECT_EQ(Chair(Chair::EAST), store.CreateBoard(5)->GetViewChair());
    store.Clear();
    EXPECT_EQ(nullptr, store.FindBoard(5));
    // Clear forgets the remembered chairs together with the boards, so id 5 is back at South.
    EXPECT_EQ(Chair(Chair::SOUTH), store.CreateBoard(5)->GetViewChair());
}

TEST(BoardStore, ABoardPlayedAtTheTableDescribesItsLaterRecords)
{
    BoardStore store;
    CBoard played;
    std::string seen(52, 'A');
    // Each hand takes 13 characters in the order North, East, South, West, so position 26 is
    // South's first card. A character stands for 'A' plus the card index, and index 0 is a hidden
    // card.
    seen[26] = 'A' + 27;  // the user saw the ace of diamonds (South) only
    ASSERT_TRUE(played.Setup(70, SCORING_MATCHPOINTS, 3, Chair(Chair::EAST), VUL_EW, seen));
    // Must come before the board is requested: the stored board is filled from the remembered one
    // when it is created.
    store.RememberPlayedBoard(&played);
    std::shared_ptr<CBoard> stored = store.GetOrCreateBoard(70);
    EXPECT_EQ(3, stored->number);
    EXPECT_EQ(SCORING_MATCHPOINTS, stored->scoring);
    EXPECT_EQ(Chair(Chair::EAST), stored->dealer);
    EXPECT_EQ(VUL_EW, stored->vulnerability);
    EXPECT_EQ(27, stored->GetHand(Chair::SOUTH)->cards[0].GetIndex());
    EXPECT_EQ(0, stored->GetHand(Chair::NORTH)->cards[0].GetIndex());
    // Another id knows nothing of it.
    EXPECT_EQ(0, store.GetOrCreateBoard(71)->number);
}

TEST(BoardStore, RemoveBoard)
{
    BoardStore store;
    store.CreateBoard(1);
    EXPECT_FALSE(store.RemoveBoard(2));
    EXPECT_EQ(1u, store.GetBoards().size());
    EXPECT_TRUE(store.RemoveBoard(1));
    EXPECT_TRUE(store.GetBoards().empty());
    EXPECT_EQ(nullptr, store.FindBoard(1));
}

// Results hang on the board id, not on the board object, so neither replacing the board nor
// clearing the store loses them. GetOrCreate returns the existing result, whereas Create puts an
// empty one in its place under the same key.
TEST(MatchResultCache, KeyedByBoardIdSoAReplacedBoardKeepsItsResult)
{
    BoardStore store;
    MatchResultCache& results = *store.GetMatchResults();
    auto board = store.CreateBoard(42);
    auto result = results.GetOrCreate(board->id);
    result->ownResult = 5;
    result->matchTotalsPresent = true;
    store.CreateBoard(42);  // the server sends the board again
    EXPECT_EQ(5, results.Find(42)->ownResult);
    EXPECT_EQ(nullptr, results.Find(43));
    store.Clear();  // results stay
    EXPECT_EQ(result, results.GetOrCreate(42));

    auto fresh = results.Create(42);
    EXPECT_NE(result, fresh);
    EXPECT_EQ(42, fresh->key);
    EXPECT_EQ(0, fresh->ownResult);
    EXPECT_FALSE(fresh->matchTotalsPresent);
    EXPECT_EQ(fresh, results.Find(42));
}

TEST(ActivityProcess, OwnsItsTablesAndBoards)
{
    RecordingHost host;
    // Declared outside the block so that it still holds the table after the activity and its
    // collections are destroyed at the closing brace.
    std::shared_ptr<Table> kept;
    {
        Collection<ActivityProcess> activities;
        auto activity = activities.getOrCreate(3);
        EXPECT_EQ(3, activity->id);
        EXPECT_EQ(-1, activity->activityValue);
        EXPECT_TRUE(activity->listFlag);
        EXPECT_TRUE(activity->listed);
        kept = activity->GetTables()->getOrCreate(1);
        kept->host = "#LOBBY#";
        activity->GetBoards()->CreateBoard(9);
        activity->name = "Tuesday pairs";
        EXPECT_EQ(activity, activities.findByName("Tuesday pairs"));
    }
    EXPECT_EQ("#LOBBY#", kept->host);  // a table held elsewhere outlives its activity
    // Destroying the activity resets its table collection, which held the one table. The host is
    // declared before the block so that it is still there to receive this line.
    EXPECT_TRUE(host.HasDebugLine("Collection<class Table>::Reset() deleting 1 records."));
}

}  // namespace
