// The teams controller's records: stored by match id, found by either table,
// replaced by a newer message for the same id, and forgotten on request.
#include "tournaments/teamscontroller.h"

#include "model/teams.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets only the id, both table numbers and the host; the other fields keep the defaults of Teams.
std::shared_ptr<Teams> Match(int id, int homeTable, int awayTable, const std::string& host)
{
    auto t = std::make_shared<Teams>();
    t->id = id;
    t->home.tableNumber = homeTable;
    t->away.tableNumber = awayTable;
    t->host = host;
    return t;
}

TEST(TeamsRecords, StoreFindReplaceAndClear)
{
    // Each step stores (a record) or clears, then asks for every table.
    struct Step {
        const char* what;
        std::shared_ptr<Teams> store;  // null: clear the records
        // Expected host by table 7, 8, 9, 12, 20 ("-" when no record).
        std::vector<std::string> hosts;
    };
    // The steps build on each other, so their order matters. Among records that share a table the
    // lowest id answers: table 7 is in matches 3 and 1, so it gives "bert". When match 3 moves to
    // tables 20 and 21, table 8 is left to match 5 and gives "cora".
    const Step steps[] = {
        {"one match: both of its tables", Match(3, 7, 8, "anna"), {"anna", "anna", "-", "-", "-"}},
        {"a lower id sharing table 7 wins that table", Match(1, 9, 7, "bert"), {"bert", "anna", "bert", "-", "-"}},
        {"a higher id sharing table 8 loses it", Match(5, 8, 12, "cora"), {"bert", "anna", "bert", "cora", "-"}},
        {"the same id again replaces the record", Match(3, 20, 21, "dora"), {"bert", "cora", "bert", "cora", "dora"}},
        {"a match without a host", Match(2, 30, 31, ""), {"bert", "cora", "bert", "cora", "dora"}},
        {"cleared: nothing is found", nullptr, {"-", "-", "-", "-", "-"}},
        {"stored again after clearing", Match(6, 12, 40, "emma"), {"-", "-", "-", "emma", "-"}},
    };
    const int tables[] = {7, 8, 9, 12, 20};
    TeamsController controller(nullptr);
    for (const Step& step : steps) {
        if (step.store)
            controller.SetTeams(step.store);
        else
            controller.ClearRecords();
        for (int i = 0; i < 5; ++i) {
            const std::shared_ptr<Teams> found = controller.FindTeams(tables[i]);
            // A table without a record gives a null record and an empty host name, so GetHostName
            // can be called without a lookup first.
            if (step.hosts[i] == "-") {
                EXPECT_EQ(nullptr, found) << step.what << ", table " << tables[i];
                EXPECT_EQ("", controller.GetHostName(tables[i])) << step.what << ", table " << tables[i];
            } else {
                // An assertion rather than an expectation, because the next line reads through the
                // pointer.
                ASSERT_NE(nullptr, found) << step.what << ", table " << tables[i];
                EXPECT_EQ(step.hosts[i], found->host) << step.what << ", table " << tables[i];
                EXPECT_EQ(step.hosts[i], controller.GetHostName(tables[i])) << step.what;
            }
        }
    }
    // Four records were dropped by the clearing step, so only match 6, stored after it, is
    // counted.
    EXPECT_EQ(1u, controller.RecordCount());
}

TEST(TeamsRecords, AStoredRecordIsTheServersOwnAndAnEmptyOneIsIgnored)
{
    TeamsController controller(nullptr);
    auto match = Match(4, 7, 8, "anna");
    controller.SetTeams(match);
    // A null record neither adds an entry nor clears the one stored before it.
    controller.SetTeams(nullptr);
    EXPECT_EQ(1u, controller.RecordCount());
    // Compares pointers: the lookup returns the very object that was stored, here through its away
    // table.
    EXPECT_EQ(match, controller.FindTeams(8));
    EXPECT_EQ(nullptr, controller.FindTeams(-1));
}

}  // namespace
