// The log-on reply, the configuration, rights, the server version, links and
// the other messages about the connection and the user as a whole.
#include <gtest/gtest.h>

#include "model/carousel.h"
#include "protocol/support/srvfixture.h"
#include "protocol/webaddress.h"

namespace {

using Login = SrvFixture;

TEST_F(Login, ResultsOfTheLogOnReply)
{
    struct Case {
        const char* message;
        const char* call;
        const char* name;
        int role;
        int flags;
        const char* text;
    };
    // Results 0 and 4 are successes and store name, role, flags and text. Results 3 and 14 are
    // failures and leave the user as set up in the loop. A failure without a text, as in the last
    // case, is reported with an empty one.
    const Case cases[] = {
        {"9|0|Anna|30|2|hello", "LoginSucces 0", "Anna", 30, 2, "hello"},
        {"9|4|Anna|30|2|hello", "LoginSucces 4", "Anna", 30, 2, "hello"},  // resumed: stored alike
        {"9|3|Wrong password", "LoginFailed 3,Wrong password", "me", 0, 0, ""},
        {"9|14", "LoginFailed 14,", "me", 0, 0, ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture by hand. Tearing down first and setting up afterwards
        // keeps the calls paired with the ones the framework makes around the whole test.
        SrvFixture::TearDown();
        core.user.Reset();
        core.user.userName = "me";
        core.user.roleLevel = 0;
        core.user.userFlags = 0;
        core.user.userText.clear();
        frame.calls.clear();
        SrvFixture::SetUp();
        // Puts a table into activity 0, so that the emptying checked at the end of the loop has
        // something to remove.
        core.activities.getOrCreate(0)->GetTables()->getOrCreate(3);
        Receive(c.message);
        EXPECT_EQ(frame.calls, std::vector<std::string>{c.call}) << c.message;
        EXPECT_EQ(core.user.userName, c.name) << c.message;
        EXPECT_EQ(core.user.roleLevel, c.role) << c.message;
        EXPECT_EQ(core.user.userFlags, c.flags) << c.message;
        EXPECT_EQ(core.user.userText, c.text) << c.message;
        EXPECT_TRUE(core.activities.find(0)->GetTables()->empty()) << c.message;  // emptied whatever the result
    }
}

// The loss is selective: 0 and 5 are refused, while 2 is still allowed.
TEST_F(Login, AGuestLosesItsPermissions)
{
    Receive("9|0|guest1|12|0|");
    EXPECT_FALSE(core.user.IsAllowed(0));
    EXPECT_FALSE(core.user.IsAllowed(5));
    EXPECT_TRUE(core.user.IsAllowed(2));
}

TEST_F(Login, ADamagedReplyChangesNothing)
{
    // A word for the result, a word for the role, a record separator between name and role, and a
    // reply with no fields at all.
    for (const char* message : {"9|x|Anna|30|2|t", "9|0|Anna|thirty|2|t", "9|0|Anna~30|2|t", "9"}) {
        frame.calls.clear();
        // Clearing the errors also restarts the count of malformed messages, so each message is
        // expected to add exactly one.
        core.errors.clear();
        Receive(message);
        EXPECT_TRUE(frame.calls.empty()) << message;
        EXPECT_EQ(core.user.userName, "me") << message;
        EXPECT_EQ(Malformed(), 1) << message;
        ASSERT_FALSE(core.errors.empty());
        EXPECT_NE(core.errors[0].find("[ServerRequest::Login()]"), std::string::npos) << core.errors[0];
    }
}

TEST_F(Login, TheMessageAfterADamagedOneIsHandled)
{
    // Three messages arrive in one piece, each ended by $. The damaged first one must be consumed
    // up to its own end only, so the configuration and the second reply are handled in order and
    // nothing stays in the buffer.
    request.HandleData(Wire("9|0|Anna|x|2|t$43|7|0|Lobby|10|12|0|0|0|1|25$9|0|Anna|30|2|t$"));
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"Config 7,0,Lobby", "LoginSucces 0"}));
    EXPECT_EQ(Malformed(), 1);
    EXPECT_EQ(request.GetBufferLength(), 0u);
}

TEST_F(Login, ConfigurationAndItsDefaults)
{
    struct Case {
        const char* message;
        int delay;
        bool video;
    };
    const Case cases[] = {
        {"43|7|3|Sunday|10|12|0|0|0|2|25|4|1", 4, true},
        {"43|7|3|Sunday|10|12|0|0|0|2|25", 0, false},   // an older server
        {"43|7|3|Sunday|10|12|0|0|0|2|25|6", 6, false},
    };
    for (const Case& c : cases) {
        // Both settings start with values that no case expects, so a default that was not written
        // would be noticed.
        settings.biddingDelay = -1;
        settings.video = !c.video;
        frame.calls.clear();
        Receive(c.message);
        EXPECT_EQ(settings.biddingDelay, c.delay) << c.message;
        EXPECT_EQ(settings.video, c.video) << c.message;
        EXPECT_EQ(settings.maxLevels[1], 10) << c.message;
        EXPECT_EQ(settings.maxLevels[2], 12) << c.message;
        EXPECT_EQ(settings.maxBlocked, 25) << c.message;
        EXPECT_EQ(frame.calls, std::vector<std::string>{"Config 7,3,Sunday"}) << c.message;
        auto activity = core.activities.find(7);
        ASSERT_NE(activity, nullptr);
        EXPECT_EQ(activity->type, 3);
        EXPECT_EQ(activity->name, "Sunday");
    }
}

TEST_F(Login, OnlyTheReplyAndTheConfigurationPassBeforeLogOn)
{
    core.SetLoggedOn(false);
    Receive("2|anna||me|hi|0|0");
    Receive("43|7|0|Lobby|10|12|0|0|0|1|25");
    EXPECT_TRUE(frame.chatHandler.calls.empty());
    EXPECT_EQ(frame.calls, std::vector<std::string>{"Config 7,0,Lobby"});
    EXPECT_EQ(request.GetCarousel()->GetAvailabilityKind(), 1);
}

// Messages that arrive while connecting are dropped, not kept for later: after the reply the frame
// has seen the log-on alone, and no browser call from the earlier link.
TEST_F(Login, NothingElseIsHandledWhileTheLogOnReplyIsAwaited)
{
    core.user.state = STATE_CONNECTING;
    Receive("2|anna||me|hi|0|0");
    Receive("42|https://example.org/news");
    Receive("5|Server going down");
    EXPECT_TRUE(frame.chatHandler.calls.empty());
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_TRUE(frame.messages.empty());
    Receive("9|0|me|20|0|");
    EXPECT_EQ(frame.calls, std::vector<std::string>{"LoginSucces 0"});
}

TEST_F(Login, UserTableParameters)
{
    struct Case {
        const char* message;
        std::vector<std::string> calls;
        bool actForOthers;
        bool tableRight;
    };
    // After the message number come pairs of id and value. Id 1 changes the state, to 4 for value
    // 0 and to 3 for value 1; id 2 sets actForOthersRight and id 3 tableRight. In the last case 9
    // stands alone, so the following 2 must be read as an id again. UserParameters comes once,
    // after all pairs.
    const Case cases[] = {
        {"1002|1|0", {"ChangeState 4", "UserParameters"}, false, false},
        {"1002|1|1|3|1", {"ChangeState 3", "UserParameters"}, false, true},
        {"1002|2|1|3|0", {"UserParameters"}, true, false},
        {"1002|9|2|1", {"UserParameters"}, true, false},  // an unknown id carries no value
    };
    for (const Case& c : cases) {
        frame.calls.clear();
        core.user.actForOthersRight = false;
        core.user.tableRight = false;
        Receive(c.message);
        EXPECT_EQ(frame.calls, c.calls) << c.message;
        EXPECT_EQ(core.user.actForOthersRight, c.actForOthers) << c.message;
        EXPECT_EQ(core.user.tableRight, c.tableRight) << c.message;
    }
}

TEST_F(Login, PermissionsLinksAndUserParameters)
{
    // The record after the head reads id, allowed and cause: 1|0|2 forbids 1 with cause 2. A
    // permission that is not listed, such as 0, stays allowed.
    Receive("1049|head~1|0|2~9|0|2~4|0|1");
    EXPECT_FALSE(core.user.IsAllowed(1));
    EXPECT_EQ(core.user.GetPermission(1).cause, 2);
    EXPECT_FALSE(core.user.IsAllowed(4));
    EXPECT_TRUE(core.user.IsAllowed(0));

    Receive("1047|3~1|https://example.org/help~2|file:///etc/passwd");
    EXPECT_EQ(settings.urls[1], "https://example.org/help");
    EXPECT_EQ(settings.urls[2], "file:///etc/passwd");  // stored as it came; never opened

    // Two pairs of id and value, 4 and 8, each switching on one right, yet the frame is told only
    // once.
    Receive("52|4|1|8|1");
    EXPECT_TRUE(core.user.directorRight);
    EXPECT_TRUE(core.user.tournamentWindowRight);
    EXPECT_EQ(frame.CallsOf("UserParameters").size(), 1u);
}

// In the first message the pair 4|1 before the separator is complete, but it must not take effect:
// a flat list is taken as a whole or not at all.
TEST_F(Login, AStraySeparatorInAFlatListChangesNothing)
{
    for (const char* message : {"52|4|1~8|1", "52|4|1|8~1", "1002|1|0~3|1", "52|4|on"}) {
        Receive(message);
        EXPECT_FALSE(core.user.directorRight) << message;
        EXPECT_FALSE(core.user.tableRight) << message;
    }
    EXPECT_TRUE(frame.calls.empty());
    EXPECT_EQ(Malformed(), 4);
}

TEST_F(Login, ServerVersionKeepsTheFirstWhenAsked)
{
    Receive("1017|0|60500|6.5");
    EXPECT_EQ(command.GetServerVersion(), 60500);
    EXPECT_EQ(command.GetFirstServerVersion(), 60500);
    // The 1 in the second field asks to keep the first version. The text is left out, so the
    // current one becomes empty instead of keeping 6.5, while the first version keeps both its
    // number and its text.
    Receive("1017|1|60600");
    EXPECT_EQ(command.GetServerVersion(), 60600);
    EXPECT_EQ(command.GetServerVersionText(), "");
    EXPECT_EQ(command.GetFirstServerVersion(), 60500);
    EXPECT_EQ(command.GetFirstServerVersionText(), "6.5");
    EXPECT_EQ(frame.CallsOf("ServerVersion").size(), 2u);
}

TEST_F(Login, RepliesAndTheMainWindowsMessages)
{
    Receive("5|Server going down");
    Receive("32|7|1|0|0|1");
    Receive("25");
    Receive("1005");
    Receive("1056|1|url=https://example.org/x.exe");
    Receive("1000|17");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Server going down"});
    // Six messages give four calls: the server's text goes to the message lines instead, and
    // message 1000 leaves no trace in either list. InstallUpdate receives the text first and the
    // number second, the reverse of their order in the message.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"LevelUpdate 7,1,0,0,1", "OnLogout", "ActivityReconnectFinished",
                                                     "InstallUpdate url=https://example.org/x.exe,1"}));
}

TEST_F(Login, UserNameCheckAnswersItsRequest)
{
    bool called = false;
    Async answer;
    // The reply is matched to its request by sequence number. Fixing the next one at 5 lets the
    // message below name it.
    command.SetNextSequence(5);
    command.UsernameGet("anna", [&](const Async& a) { called = true; answer = a; });
    Receive("1013|5|1|anna");
    ASSERT_TRUE(called);
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.Text(), "anna");
}

// The address is checked when a page is to be shown. Each of the two refused ones leaves an error
// and does not reach the browser.
TEST_F(Login, OnlyWebPagesAreOpened)
{
    Receive("42|https://example.org/news");
    Receive("42|file:///home/me/.ssh/id_rsa");
    Receive("42|javascript:alert(1)");
    EXPECT_EQ(frame.CallsOf("ShowBrowser"), std::vector<std::string>{"ShowBrowser https://example.org/news"});
    EXPECT_EQ(core.errors.size(), 2u);
}

TEST(WebAddress, OnlyHttpAndHttps)
{
    const std::pair<const char*, bool> cases[] = {
        {"http://example.org", true},
        {"HTTPS://example.org/a?b=c#d", true},
        {"https://user@example.org:8080/x", true},
        {"https://", false},
        {"https:///path", false},
        {"https://:80/", false},
        {"http:/example.org", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {" https://example.org", false},
    };
    for (const auto& [address, web] : cases)
        EXPECT_EQ(IsWebAddress(address), web) << address;
}

} // namespace
