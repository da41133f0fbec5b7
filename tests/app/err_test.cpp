// The error reporter hands every report to the server through the command
// sender, as a system message "ERROR: [place] text", and never throws.
#include "app/err.h"
#include "protocol/commandcodes.h"
#include "protocol/servercommand.h"

// The recording fakes of the protocol tests (main window, application,
// settings), compiled into this program as well.
#include "protocol/support/fakes.cpp"

#include <gtest/gtest.h>

namespace {

TEST(Err, ReportsGoToTheServer)
{
    FakeCore fakeCore;
    FakeFrame frame;
    FakeSettings settings;
    ServerCommand sender(fakeCore, frame, settings);
    serverCommand = &sender;

    Err::Raise("Game::SetPaused(bool paused)", "not paused");
    Err::RaiseCode("ServerRequest::UpdateGame()", 2006, "");
    Err::RaiseMessage("plain");
    serverCommand = nullptr;
    Err::Raise("place", "nowhere to go");  // no sender: nothing, no failure

    ASSERT_EQ(frame.sent.size(), 3u);
    const std::string code = std::to_string(CMD_SYSTEM_MESSAGE);
    EXPECT_NE(frame.sent[0].find("\x02" + code + "\x02" "ERROR: [Game::SetPaused(bool paused)] not paused"),
              std::string::npos);
    EXPECT_NE(frame.sent[1].find("ERROR: [ServerRequest::UpdateGame()] The client received an illegal play."),
              std::string::npos);
    EXPECT_NE(frame.sent[2].find("ERROR: plain"), std::string::npos);
}

}  // namespace
