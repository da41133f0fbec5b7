// The real program at a table learns from the scripted server which card
// each pair plays: while the user's pair has none it offers the partner's
// card in the table centre; when the server names the partner's card the
// offer goes, the client asks for that card and announces the agreement.
// The table windows are followed through the program's account of them
// (TOLVENMARK_TABLE_TO_LOG).
#include "support/e2esetup.h"
#include "support/e2etable.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using Frame = ScriptedServer::ClientFrame;

namespace {

constexpr int CLI_CONVENTIONCARD_GET = 2033;

TEST(ConventionCardsAtTheTable, PartnersCardOfferedThenAgreed)
{
    ScriptedServer server(120s);
    std::vector<Frame> requests;
    ScriptAliceSeatedSouth(server.Accept())
        .Silent(1500ms)
        // Alice's pair has no card yet.
        .Send("1037||0|0|~")
        .Silent(1500ms)
        // The pair plays North's card, and East-West play East's.
        .Send("1037|north|0|1|~east|1|0|~")
        .Expect(CLI_CONVENTIONCARD_GET, [&](const Frame& f) { requests.push_back(f); }, 20s)
        .Silent(2s);
    server.Start();

    ProgramRunner program(TOLVENMARK_EXE);
    WriteTestSettings(program, "[Preferences]\nAutoShowTables=0\n");
    program.SetEnv("TOLVENMARK_TABLE_TO_LOG", "1");
    ASSERT_TRUE(program.Start(LogOnArgs("alice", server.Port())));

    const std::string offered = WaitForTable(program, "[card choice: ", 30s);
    EXPECT_NE(std::string::npos, offered.find("[card choice: Do you want to play the convention card of north? accept@"))
        << offered << program.Log();
    // A picture of the offer, when asked for.
    const char* picture = std::getenv("TOLVENMARK_CARD_CHOICE_PICTURE");
    if (picture && *picture) {
        EXPECT_TRUE(PictureOfScreen(picture));
    }

    ASSERT_TRUE(server.WaitDone(60s)) << testing::PrintToString(server.Failures()) << program.Log();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ((std::vector<std::string>{"north", "0", "0"}), requests[0].fields);
    EXPECT_TRUE(program.WaitForLog("north-alice will play the convention card of north.", 10s)) << program.Log();
    // The offer is gone.
    const std::string log = program.Log();
    const std::size_t last = log.rfind("Table after card choice");
    ASSERT_NE(std::string::npos, last) << log;
    EXPECT_EQ(std::string::npos, log.substr(last, log.find('\n', last) - last).find("[card choice: "));

    program.Signal(SIGTERM);
    EXPECT_EQ(0, program.Wait(20s)) << program.Log();
}

}  // namespace
