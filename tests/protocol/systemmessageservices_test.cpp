// System messages through the real receiver: wire text in, and what reaches
// the main window, its controllers, the settings, the sound player and the
// server (through the command sender) out.
#include <gtest/gtest.h>

#include <stdexcept>

#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/support/fakes.h"
#include "systemmessage_fakes.h"

namespace {

// Feeds readable wire text through a real ServerRequest and checks the traces it leaves in
// recording fakes. The fixture SystemMessagesReceived joins core, frame, settings and clock to one
// ServerRequest and one ServerCommand, and publishes the command and a fake translator through the
// globals serverCommand and translator before a test body runs. A test prepares table, settings or
// answers, calls Receive once, then compares status lines, recorded calls, sounds, printed or
// reported text and sent frames. Several messages often share one Receive, which shows that
// handling one does not stop the next.
class RecordingSounds : public SoundService {
public:
    std::vector<SoundRole> played;
    void Play(SoundRole role) override { played.push_back(role); }
};

// The main window with the parts only the system messages use.
class SystemMessageFrame : public FakeFrame {
public:
    RecordingSounds sounds;
    // Every message box returns this value until a test replaces it; the test of questions
    // answered yes sets 2.
    int answer = 8;
    bool failSitting = false;
    int ShowMessageBox(const std::string& text, int buttons, int defaults) override {
        calls.push_back("ShowMessageBox " + std::to_string(buttons) + "," + std::to_string(defaults) + " " + text);
        return answer;
    }
    void ShowTournamentMessageBox(int id, const std::string& text) override {
        calls.push_back("ShowTournamentMessageBox " + std::to_string(id) + " " + text);
    }
    void RefreshWindow() override { calls.push_back("RefreshWindow"); }
    void RaiseWindow() override { calls.push_back("RaiseWindow"); }
    SoundService* GetSoundPlayer() override { return &sounds; }
    void SitUser(const std::string& name, int chair, int flag) override {
        // Thrown before the base class is reached, so the exception leaves through the message
        // handler and no seat is recorded.
        if (failSitting) throw std::runtime_error("no such seat");
        FakeFrame::SitUser(name, chair, flag);
    }
};

class SystemMessageSettings : public FakeSettings, public FakeMaxLevels {
public:
    bool beeps[2] = {false, false};
    // The announced levels of the test, not the settings' uncapped default.
    int GetMaxLevel(int kind) const override { return FakeMaxLevels::GetMaxLevel(kind); }
    // Indexes other than 0 and 1 answer false; the range test stands first so the array is never
    // read outside its two elements.
    bool GetBeep(int index) const override { return index >= 0 && index < 2 && beeps[index]; }
};

class SystemMessagesReceived : public ::testing::Test {
protected:
    FakeTranslator texts;
    FakeCore core;
    SystemMessageFrame frame;
    SystemMessageSettings settings;
    ManualClock clock;
    // Members are built in declaration order, so core, frame, settings and clock must stay above
    // the two objects constructed from them.
    ServerRequest request{core, frame, settings, clock};
    ServerCommand command{core, frame, settings, clock};
    Translator* savedTranslator = nullptr;

    void SetUp() override {
        serverCommand = &command;
        savedTranslator = translator;
        translator = &texts;
        core.SetLoggedOn(true);
        core.user.userName = "Anna";
    }
    // Runs before the fixture's members are destroyed; without it both globals would be left
    // pointing at dead objects.
    void TearDown() override {
        serverCommand = nullptr;
        translator = savedTranslator;
    }
    void Receive(const std::string& readable) { request.HandleData(Wire(readable)); }
    // Puts the style number before the text, so Hello Bob in style 5 reads "5 Hello Bob" and one
    // comparison covers both.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& [text, style] : frame.messages) lines.push_back(std::to_string(style) + " " + text);
        return lines;
    }
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& frameText : frame.sent) sent.push_back(Show(frameText));
        return sent;
    }
};

TEST_F(SystemMessagesReceived, TableRowsBecomeStatusLinesAndBoxes) {
    Receive("19|3$19|116$");
    EXPECT_EQ(Lines(), std::vector<std::string>{"5 The table host has requested a new board."});
    ASSERT_EQ(frame.CallsOf("SystemMessageBox").size(), 1u);
    EXPECT_EQ(frame.CallsOf("SystemMessageBox")[0].rfind("SystemMessageBox Since we have an odd number", 0), 0u);
}

TEST_F(SystemMessagesReceived, UnknownIdIsReportedToTheServer) {
    Receive("19|10$");
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_EQ(Sent(), std::vector<std::string>{"0|19|Unsupported system msg [10], create a system msg with text.$"});
}

TEST_F(SystemMessagesReceived, OwnTextsOfANestedMessageAndTheDeveloperNote) {
    core.log = true;
    // Message 99 brings a key and two texts, and the part after ~ is message 10 with Bob, which
    // fills \1 in the second text. The printed note pairs the key with the inner id 10.
    Receive("19|99|SRV_NEW|Hallo \\1|Hello \\1~10|Bob$");
    EXPECT_EQ(Lines(), std::vector<std::string>{"5 Hello Bob"});
    ASSERT_EQ(core.printed.size(), 3u);
    EXPECT_EQ(core.printed[1], "const int SERVER_SRV_NEW = 10;");
}

TEST_F(SystemMessagesReceived, TooDeepNestingIsReportedAndTheNextMessageStillHandled) {
    std::string wire = "19|98|X|nl|en";
    // One wrapper stands before the loop and MAX_NESTING more follow, which takes the nesting past
    // the limit, with message 10 innermost.
    for (int i = 0; i < ServerMessageHandler::MAX_NESTING; ++i) wire += "~98|X|nl|en";
    Receive(wire + "~10$19|3$");
    ASSERT_EQ(core.errors.size(), 1u);
    EXPECT_EQ(core.errors[0].rfind("Raise [ServerRequest::ServerMessage()]", 0), 0u);
    EXPECT_EQ(Lines(), std::vector<std::string>{"5 The table host has requested a new board."});
}

TEST_F(SystemMessagesReceived, SeatsSoundsAndWindowActions) {
    Receive("19|9|Bob|2$19|12$19|27$19|4$");
    EXPECT_EQ(frame.CallsOf("SitUser"), std::vector<std::string>{"SitUser Bob,2,1"});
    EXPECT_EQ(frame.CallsOf("RefreshWindow").size(), 1u);
    EXPECT_EQ(frame.CallsOf("RaiseWindow").size(), 1u);
    EXPECT_EQ(frame.CallsOf("SetAutoReconnect"), std::vector<std::string>{"SetAutoReconnect 0"});
    EXPECT_EQ(frame.sounds.played, std::vector<SoundRole>{SoundRole::TeamReady});
    // Four messages are expected to leave five lines, so the count is not one line per message.
    EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(SystemMessagesReceived, ControllersAreReached) {
    Receive("19|33|5|Bob$19|68|12$");
    EXPECT_EQ(frame.chatHandler.calls.size(), 1u);
    EXPECT_EQ(frame.tournamentController.calls, std::vector<std::string>{"onInsufficientPPoints 12"});
}

TEST_F(SystemMessagesReceived, LevelChangeUsesTheTableAndTheAnnouncedCap) {
    settings.maxLevel = {{1, 5}, {2, 9}};
    frame.tableController.table.scoring = 1;
    frame.tableController.table.lowestLevel = 3;
    frame.tableController.table.highestLevel = 4;
    Receive("19|8|Bob|4|7$");
    // Scoring 1 selects the cap 5, not 9. The incoming level 7 therefore shows as 5**, and
    // highestLevel rises from 4 to 5 while lowestLevel stays 3.
    EXPECT_EQ(Lines(), std::vector<std::string>{"5 Bob is promoted to level 5**."});
    EXPECT_EQ(frame.tableController.table.lowestLevel, 3);
    EXPECT_EQ(frame.tableController.table.highestLevel, 5);
    EXPECT_EQ(frame.tableController.calls, std::vector<std::string>{"UpdateSeats"});
}

TEST_F(SystemMessagesReceived, QuestionsAnsweredYesActThroughTheSender) {
    frame.answer = 2;
    Receive("19|80$19|62|42|Spring Cup|100$");
    ASSERT_EQ(frame.CallsOf("ShowMessageBox").size(), 2u);
    EXPECT_EQ(frame.CallsOf("JoinActivity"), std::vector<std::string>{"JoinActivity 42,1"});
    EXPECT_EQ(frame.sounds.played, std::vector<SoundRole>{SoundRole::Tournament});
    ASSERT_EQ(Sent().size(), 1u);  // the way back to the lobby
}

TEST_F(SystemMessagesReceived, CarouselWarningFollowsTheBeepSettings) {
    settings.beeps[0] = true;
    Receive("19|77|30|Anna$19|75|42$");
    EXPECT_EQ(Lines(), std::vector<std::string>{
                           "1 If you don't act within 30s, you will be forced to leave the table automatically."});
    EXPECT_EQ(frame.CallsOf("attention"), std::vector<std::string>{"attention with sound"});
    EXPECT_EQ(frame.CallsOf("ShowTournamentMessageBox"),
              std::vector<std::string>{
                  "ShowTournamentMessageBox 42 The option to subscribe without a partner has been disabled for you."});
}

TEST_F(SystemMessagesReceived, WithoutTournamentOrBoardNothingIsShown) {
    Receive("19|29||3|20|1|5512|0$19|117|0|5512$19|141|0|5512|3|7$19|72|101|5$");
    EXPECT_TRUE(frame.messages.empty());
    // An id the handler does not know would be reported to the server, as 10 is above, so an empty
    // list also shows that these four are recognised.
    EXPECT_TRUE(frame.sent.empty());
}

TEST_F(SystemMessagesReceived, AFailingCaseIsReportedUnderItsPlaceAndTheNextMessageHandled) {
    frame.failSitting = true;
    Receive("19|9|Bob|2$19|3$");
    EXPECT_EQ(core.errors, std::vector<std::string>{"Exception [ServerRequest::ServerMessage()] no such seat"});
    // The single line belongs to message 3; message 9 throws before any line of its own appears.
    EXPECT_EQ(Lines(), std::vector<std::string>{"5 The table host has requested a new board."});
}

}  // namespace
