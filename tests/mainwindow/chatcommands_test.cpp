// The chat commands: which words each role level may use, what each does
// (recorded), and which lines are left to be sent as chat.
#include "mainwindow/chatcommands.h"
#include "support/fakeuseractions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs chat lines through ExecuteChatCommand against a host that records instead of acting, then
// compares the record with the calls expected. The level, the right and the debug flag are plain
// fields that a test sets first and the overrides hand back. Each action overridden here appends
// one string to calls, so comparing the whole vector checks the actions, their arguments and their
// order at once. The record only grows, so a test needs a new host or a cleared record before each
// line it checks. Parsing and the building of injected text are also tested directly, without a
// host.
class RecordingHost : public ChatCommandHost, public FakeUserActions {
public:
    int level = 0;
    bool actForOthers = false;
    bool debug = false;
    bool keyboard = false;
    std::vector<std::string> calls;

    int RoleLevel() const override { return level; }
    bool ActForOthers() const override { return actForOthers; }
    bool DebugMode() const override { return debug; }
    void StatusLine(const wxString& text) override { Add("status " + text); }
    void RaiseError(const wxString& text) override { Add("error " + text); }
    void ShowFontTest() override { Add("fonttest"); }
    // The bytes are recorded untouched, so control bytes and UTF-8 sequences can be compared
    // exactly.
    void InjectServerData(const std::string& bytes) override { calls.push_back("inject " + bytes); }
    void ShowDebugWindow(bool show) override { Add(show ? "debugwindow on" : "debugwindow off"); }
    void PlayAllSounds() override { Add("playall"); }
    void ShowIdentity(const std::string& name) override { calls.push_back("identity " + name); }
    void OpenPrivateChat(const std::string& name) override { calls.push_back("openchat " + name); }
    bool TogglePlayByKeyboard() override
    {
        // Flipped before it is returned: the first call on a new host gives true, which the status
        // line reports as [on].
        keyboard = !keyboard;
        Add("togglekeyboard");
        return keyboard;
    }
    void ShowTournamentDirector() override { Add("tournamentdirector"); }
    void SetVideoMode(int mode) override { Add(wxString::Format("videomode %d", mode)); }
    void SetVideoLink(bool on) override { Add(on ? "videolink 1" : "videolink 0"); }
    void MatchRestart() override { Add("send matchrestart"); }
    void ChangeLabel(const wxString& text) override { Add("send label " + text); }
    void LogToServer(const wxString& text) override { Add("send systemmessage " + text); }
    void Chat(int channel, const wxString& text, const wxString& receiver) override
    {
        // The bars keep empty fields visible: "/sl 12 3" gives "send chat 9|/startsltable 12 3|",
        // where nothing after the last bar means an empty receiver.
        Add(wxString::Format("send chat %d|%s|%s", channel, text, receiver));
    }
    void TableEnableVideoBridge(int mode) override { Add(wxString::Format("send videobridge %d", mode)); }
    void VideoBridgeWatch(bool on) override { Add(on ? "send watch 1" : "send watch 0"); }

private:
    void Add(const wxString& line) { calls.push_back(line.utf8_string()); }
};

TEST(ChatCommands, WordsByLevelAndRight)
{
    // consumed is the expected return value; false leaves the line to be sent as chat. It is
    // independent of calls: "/debug" acts and is still not consumed, while "/test" is consumed and
    // records nothing.
    struct Case {
        const char* line;
        int level;
        bool actForOthers;
        bool consumed;
        std::vector<std::string> calls;
    };
    // Rows on both sides of a limit pin it down: "/restartmatch" works at 40 and fails at 39, but
    // passes at 20 with the act-for-others right. That right opens neither "/label" at 20 nor
    // "/ping" at 40. Command words ignore case, as "/KEY" shows, but arguments do not: "/debug
    // Off" is not taken as "off", and "/video ON" gets the usage text with no mode set.
    const Case cases[] = {
        // Level 50.
        {"/error disk full", 50, false, true, {"error disk full", "status Error 'disk full' raised."}},
        {"/test", 50, false, true, {}},
        {"/symbols", 50, false, true, {"fonttest"}},
        {"/debug", 50, false, false, {"debugwindow on"}},
        {"/debug off", 50, false, false, {"debugwindow off"}},
        {"/debug Off", 50, false, false, {"debugwindow on"}},
        {"/ping", 50, false, true, {"playall"}},
        {"/error x", 49, false, false, {}},
        {"/ping", 40, true, false, {}},
        // Level 40 or the act-for-others right.
        {"/restartmatch", 40, false, true, {"send matchrestart"}},
        {"/restartmatch", 20, true, true, {"send matchrestart"}},
        {"/restartmatch", 39, false, false, {}},
        {"/label", 20, true, false, {}},
        // Level 30.
        {"/label Friday club", 30, false, true, {"send label Friday club"}},
        {"/log seen it", 30, false, true, {"send systemmessage seen it", "status 'seen it' logged to the server."}},
        {"/ident bob", 30, false, true, {"identity bob"}},
        {"/ident", 30, false, true, {"identity "}},
        {"/chat bob", 30, false, true, {"openchat bob"}},
        {"/key", 30, false, true, {"togglekeyboard", "status Keyboard bid / play commands are now [on]."}},
        {"/KEY ignored", 30, false, true, {"togglekeyboard", "status Keyboard bid / play commands are now [on]."}},
        {"/sl 12 3", 30, false, true, {"send chat 9|/startsltable 12 3|"}},
        {"/wl", 30, false, true, {"tournamentdirector"}},
        {"/watch", 30, false, true, {"videolink 1", "send watch 1"}},
        {"/watch 0", 30, false, true, {"videolink 1", "send watch 0"}},
        {"/video off", 30, false, true, {"videomode 0", "send videobridge 0", "status Start video bridge."}},
        {"/video 0", 30, false, true, {"videomode 0", "send videobridge 0", "status Start video bridge."}},
        {"/video on", 30, false, true, {"videomode 1", "send videobridge 1", "status Start video bridge."}},
        {"/video 3", 30, false, true, {"videomode 3", "send videobridge 3", "status Start video bridge."}},
        {"/video ON",
         30,
         false,
         true,
         {"status /video [on|off|mode]",
          "status mode = 0 off | 1 players only | 2 spectators watch & listen | 3 including spectators",
          "status Start video bridge."}},
        {"/video", 30, false, true,
         {"status /video [on|off|mode]",
          "status mode = 0 off | 1 players only | 2 spectators watch & listen | 3 including spectators",
          "status Start video bridge."}},
        {"/label x", 29, false, false, {}},
        // Words no group knows, and plain lines.
        {"/hello there", 99, true, false, {}},
        {"/", 99, false, false, {}},
        {"/req 5|a", 99, false, false, {}},  // only with -debug
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A new host for each row starts with the keyboard switch off; with a shared one the
        // second "/key" row would report the opposite state.
        RecordingHost host;
        host.level = c.level;
        host.actForOthers = c.actForOthers;
        EXPECT_EQ(c.consumed, ExecuteChatCommand(wxString::FromUTF8(c.line), host));
        EXPECT_EQ(c.calls, host.calls);
    }
}

TEST(ChatCommands, ParsingAndTheInjectedText)
{
    // The word is lower-cased and just one space after it is dropped, so the second leading space
    // and the trailing one stay in the arguments.
    const ChatCommandLine parsed = ParseChatCommand("/LaBeL  two  spaces ");
    EXPECT_EQ("label", parsed.word);
    EXPECT_EQ(" two  spaces ", parsed.arguments);
    EXPECT_EQ("", ParseChatCommand("/wl").arguments);

    RecordingHost host;
    host.level = 50;
    // Without this flag "/req" is not consumed even at level 99, as the table above shows.
    host.debug = true;
    EXPECT_TRUE(ExecuteChatCommand("/req 5|a~b$", host));
    ASSERT_EQ(1u, host.calls.size());
    // Here | becomes byte 2, ~ byte 3 and the final $ byte 6. The literal is split because a hex
    // escape takes in every hex digit that follows: \x02 joined to the a would be read as \x2a.
    EXPECT_EQ(std::string("inject 5\x02" "a\x03" "b\x06"), host.calls[0]);

    // The host is used again, so the first injection must go or the comparison below would find
    // two entries.
    host.calls.clear();
    EXPECT_TRUE(ExecuteChatCommand("/req", host));
    EXPECT_EQ(std::vector<std::string>{std::string("inject \x06")}, host.calls) << "the bare terminator";

    // Characters beyond one byte are passed as UTF-8, not cut to their low byte.
    EXPECT_EQ(std::string("2\x02\xE2\x99\xA0\x06"), InjectedServerText(wxString::FromUTF8("2|\xE2\x99\xA0")));
    // Only the $ at the end gives way to the terminator; the one inside the text stays as typed.
    EXPECT_EQ(std::string("a$b\x06"), InjectedServerText("a$b$"));
}

}  // namespace
