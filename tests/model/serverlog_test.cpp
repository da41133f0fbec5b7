// The lines of a board in the server's log.
#include "model/serverlog.h"

#include <gtest/gtest.h>

namespace {

// Adds board texts to a ServerLog and reads back the lines kept under the board's number. A final
// line break adds no empty line, but leading breaks do, and an empty text adds nothing. A second
// text for the same board is appended to the first.
TEST(ServerLogTest, BoardTextsAreSplitIntoLinesAndCollected)
{
    struct Case { std::string text; std::vector<std::string> lines; };
    const Case cases[] = {
        {"one", {"one"}},
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"\n\nc", {"", "", "c"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        ServerLog log;
        log.AddBoard(3, c.text);
        EXPECT_EQ(log.boards[3], c.lines) << c.text;
    }
    ServerLog log;
    log.AddBoard(2, "a");
    log.AddBoard(2, "b\nc");
    EXPECT_EQ(log.boards[2], (std::vector<std::string>{"a", "b", "c"}));
    ServerLog other;
    other.firstId = log.firstId;
    // other has no boards while log holds three lines for board 2, so equality does not depend on
    // the boards.
    EXPECT_TRUE(other == log);
    other.secondId = 1;
    EXPECT_TRUE(other != log);
}

}  // namespace
