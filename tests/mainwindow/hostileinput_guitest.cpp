// Server messages that once reached freed records or built texts without
// end, fed through the real receiver into the real main window under Xvfb:
// the board-results window across lists of activities that drop the current
// one, and the title after a level far above the maximum.
#include "mainwindow/support/clientframefixture.h"
#include "model/board.h"
#include "model/boardstore.h"
#include "model/history.h"
#include "protocol/serverrequest.h"
#include "support/scriptedserver.h"
#include "tournaments/boardresultframe.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HostileInput : public ClientFrameTest {
protected:
    void SetUp() override
    {
        ClientFrameTest::SetUp();
        core.user.userName = "alice";
        core.user.state = STATE_LOBBY;  // messages pass once logged on
        TheSession().activityId = 20;
    }
    void Receive(const std::string& notation)
    {
        frame->Parts().serverRequest->HandleData(ScriptedServer::FromNotation(notation + "$"));
    }
    // The play record 10 of board 1, all four players known.
    static std::string Record(bool updateOnly, int score)
    {
        return std::string("41|") + (updateOnly ? "1" : "0") + "|1|10|n|e|s|w|0|44|0|10|" + std::to_string(score) +
               "|" + std::to_string(score) + "|" + std::to_string(-score) + "|||1";
    }
    const CHistory* StoredRecord()
    {
        BoardStore* store = core.GetActivityProcess()->GetBoards();
        const std::shared_ptr<CBoard> board = store->FindBoard(1);
        return board ? board->FindHistory(10) : nullptr;
    }
};

}  // namespace

// The list without the current activity frees the activity in the collection
// while the window shows a record of it; the next record of board 1 belongs
// to the activity made anew, and the window shows that one.
TEST_F(HostileInput, BoardResultsSurviveListsWithoutTheCurrentActivity)
{
    const std::string listWithoutCurrent = "1046|header~7|1|Other|0|0";
    for (const char* form : {"record form", "older form"}) {
        const std::string list = std::string(form) == "record form" ? listWithoutCurrent : "63|7|1|Other|0|0";
        Receive(list);
        Receive(Record(false, 420));
        BoardResultFrame* window = frame->Satellites().BoardResults();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(StoredRecord(), nullptr) << form;
        EXPECT_EQ(window->GetCurrentGame(), StoredRecord()) << form;

        Receive(list);
        Receive(Record(true, 450));
        ASSERT_NE(StoredRecord(), nullptr) << form;
        EXPECT_EQ(window->GetCurrentGame(), StoredRecord()) << form;
        EXPECT_EQ(window->GetCurrentGame()->score, 450) << form;
        EXPECT_EQ(window->GetActivityProcess().get(), core.GetActivityProcess()) << form;
        EXPECT_FALSE(window->IsCompetition()) << form;
    }
}

// A level far above the maximum: the title and the status line stay short.
TEST_F(HostileInput, LevelFarAboveTheMaximumKeepsTheTitleShort)
{
    Receive("32|1000000|1|16|5500|0");
    Tick();
    EXPECT_LT(frame->GetTitle().length(), 200u) << frame->GetTitle().Left(200);
    EXPECT_NE(frame->GetTitle().Find("12" + std::string(User::MAX_LEVEL_STARS, '*')), wxNOT_FOUND)
        << frame->GetTitle().Left(200);
    EXPECT_EQ(core.user.GetLevel(1), 1000000);
    EXPECT_LT(Output().length(), 1000u);
}
