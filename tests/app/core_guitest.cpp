// The application object's debug printer and debug window, the error
// reporter, the activity records and the message-box seam.
#include "app/config.h"
#include "app/core.h"
#include "app/debugframe.h"
#include "app/err.h"
#include "app/language.h"
#include "model/activityprocess.h"
#include "model/activitytype.h"
#include "model/collection.h"
#include "model/conventioncarddocument.h"
#include "model/modelhost.h"
#include "model/utf8.h"
#include "settingstesthome.h"

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// The info-level lines of the log; with `shownLevels` every line the
// program's log shows (info and above).
class LineCapture : public wxLog {
public:
    explicit LineCapture(bool shownLevels = false) : shownLevels_(shownLevels)
    {
        // SetActiveTarget hands back the target it replaces, and the destructor reinstalls that
        // one. The object lives on a test's stack, so without the restore wxLog would keep a
        // pointer to a dead target after the test ends.
        previous_ = wxLog::SetActiveTarget(this);
    }
    ~LineCapture() override { wxLog::SetActiveTarget(previous_); }
    std::vector<std::string> lines;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& msg, const wxLogRecordInfo&) override
    {
        // wxLog levels grow as severity falls, so level <= wxLOG_Info takes errors, warnings,
        // messages, status and info lines but leaves out debug and trace.
        if (level == wxLOG_Info || (shownLevels_ && level <= wxLOG_Info))
            lines.push_back(msg.utf8_string());
    }

private:
    bool shownLevels_;
    wxLog* previous_ = nullptr;
};

// A Core next to the test program's own application object.
class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The wxApp constructor registers the new object as the global instance. The test
        // program's own application is remembered first and put back straight after, so wxWidgets
        // keeps working with that one while the Core is used through its pointer.
        saved_ = wxApp::GetInstance();
        app = new Core();
        wxApp::SetInstance(saved_);
        frame = new wxFrame(nullptr, wxID_ANY, "main");
        // wxLog drops info-level messages unless verbose is on, and that is the level LineCapture
        // collects by default.
        wxLog::SetVerbose(true);
    }
    void TearDown() override
    {
        wxLog::SetVerbose(false);
        // Destroying a top-level window is deferred: wxWidgets hides it and queues it for deletion
        // at idle time.
        frame->Destroy();
        delete app;
        wxApp::SetInstance(saved_);
        // The global must be null again once the Core is deleted, as the test without an
        // application object starts by asserting it.
        core = nullptr;
    }

    // Gives an empty string when there is no debug window, so callers can compare the text without
    // checking for the window first.
    std::string DebugText() const
    {
        return app->debugFrame ? app->debugFrame->GetText()->GetValue().utf8_string() : std::string();
    }

    Core* app = nullptr;
    wxFrame* frame = nullptr;

private:
    wxAppConsole* saved_ = nullptr;
};

TEST_F(CoreTest, PrintGoesWhereTheSwitchesSay)
{
    struct Case {
        bool debug, log, window;
        bool logged, appended;
    };
    // The log follows its own switch, whatever debug says. The window gets the line when debug is
    // on and the window exists: row one has a window but debug off, and the last row has debug on
    // but no window, so in both the line goes nowhere.
    const Case cases[] = {
        {false, false, true, false, false}, {true, false, true, false, true}, {false, true, false, true, false},
        {true, true, true, true, true},     {true, false, false, false, false},
    };
    for (const auto& c : cases) {
        app->debug = c.debug;
        app->log = c.log;
        if (c.window)
            app->debugFrame = new DebugFrame(frame, Core::DEBUG_FRAME_ID, "Debug");
        LineCapture capture;
        app->Print("a line");
        // The whole vector is compared, so a line logged twice counts as a failure too.
        EXPECT_EQ(capture.lines == std::vector<std::string>{"a line"}, c.logged) << c.debug << c.log << c.window;
        EXPECT_EQ(DebugText() == "a line\n", c.appended) << c.debug << c.log << c.window;
        if (app->debugFrame)
            app->debugFrame->Destroy();
        // The pointer is cleared because each row decides afresh whether there is a window; a
        // leftover one would make DebugText read the previous row's text.
        app->debugFrame = nullptr;
    }
}

TEST_F(CoreTest, ErrorReportsReachTheDebugOutput)
{
    app->debug = true;
    app->debugFrame = new DebugFrame(frame, Core::DEBUG_FRAME_ID, "Debug");
    Err::Raise("Game::SetPaused(bool paused)", "the game is not paused");
    Err::RaiseCode("ServerRequest::UpdateGame()", 2003, "");
    // 2004 has no text of its own, so the fallback is used. The third argument is appended as it
    // stands, which is why it brings its own leading space: "Unknown error." plus " (8)".
    Err::RaiseCode("ServerRequest::UserMovement()", 2004, " (8)");
    Err::RaiseMessage(wxString::FromUTF8("plain text \xC3\xA9"));
    Err::RaiseException("ServerRequest::Login()", std::runtime_error("bad field"));
    EXPECT_EQ(DebugText(),
              "ERROR: [Game::SetPaused(bool paused)] the game is not paused\n"
              "ERROR: [ServerRequest::UpdateGame()] The client received an illegal bid.\n"
              "ERROR: [ServerRequest::UserMovement()] Unknown error. (8)\n"
              "ERROR: plain text \xC3\xA9\n"
              "ERROR: [ServerRequest::Login()] bad field\n");
}

TEST_F(CoreTest, AHugeLineShowsCutInTheDebugWindow)
{
    // A dropped receive buffer is printed whole ("Out of buffer (data='...')"):
    // the window shows it cut to a message's length, the log keeps it.
    app->debug = true;
    app->log = true;
    app->debugFrame = new DebugFrame(frame, Core::DEBUG_FRAME_ID, "Debug");
    LineCapture capture;
    // 21 characters before the filler, 240000 of filler and 2 after it make a line of 240023
    // bytes.
    const std::string line = "Out of buffer (data='" + std::string(240000, 'x') + "')";
    app->Print(wxString::FromUTF8(line));
    app->Print("next");
    ASSERT_EQ(capture.lines.size(), 2u);
    EXPECT_EQ(capture.lines[0], line);
    const std::string shown = DebugText();
    // The slack of 16 covers what surrounds the cut text: the line break and "next\n" take 6
    // bytes, leaving 10 for the ellipsis.
    EXPECT_LE(shown.size(), utf8::SHOWN_MESSAGE_LIMIT + 16) << "the debug window holds the whole line";
    // rfind with position 0 can match at the start alone, which makes this a starts-with test.
    EXPECT_EQ(0u, shown.rfind("Out of buffer (data='xxx", 0));
    EXPECT_NE(std::string::npos, shown.find(std::string(utf8::ELLIPSIS) + "\nnext\n")) << "cut with an ellipsis, then the next line";
}

TEST_F(CoreTest, UnreadableCardTextsReachTheDebugOutput)
{
    app->debug = true;
    app->log = true;
    app->debugFrame = new DebugFrame(frame, Core::DEBUG_FRAME_ID, "Debug");
    ModelHost* const saved = modelHost;
    // The document reports its parse errors through the global host, so the Core's host stands in
    // just while the document is built. It is put back before the assertions, since a failing
    // ASSERT leaves the test at once.
    modelHost = &app->GetModelHost();
    LineCapture capture;
    const CCDocument document("{\"metaversion\":4,");
    modelHost = saved;
    EXPECT_FALSE(document.IsValid());
    ASSERT_EQ(capture.lines.size(), 2u) << "the -log output";
    EXPECT_EQ(capture.lines[0], "ERROR: the JSON document is not well-formed\n");
    EXPECT_FALSE(capture.lines[1].empty()) << "the reader's own error text";
    // Print ends each line with a line break of its own. The first message already carries one, so
    // the window shows an empty line after it.
    EXPECT_EQ(DebugText(), capture.lines[0] + "\n" + capture.lines[1] + "\n") << "the debug window";
}

TEST_F(CoreTest, CodeTexts)
{
    EXPECT_STREQ(Err::CodeText(2001), "The server received a bid for a player that wasn't supposed to bid.");
    EXPECT_STREQ(Err::CodeText(2010), "The client received a command but is in offline mode.");
    EXPECT_STREQ(Err::CodeText(2004), "Unknown error.");
    EXPECT_STREQ(Err::CodeText(7), "Unknown error.");
}

TEST(Err, WithoutApplicationObjectNothingHappens)
{
    // Reports made before the application object exists (or after it is
    // gone) go nowhere: no line in the program's log, and no crash.
    ASSERT_EQ(core, nullptr);
    wxLog::SetVerbose(true);
    // Errors and warnings are captured here as well as info lines, so a report that slipped out at
    // a higher severity would be noticed.
    LineCapture capture(true);
    Err::Raise("place", "text");
    Err::RaiseMessage("text");
    Err::RaiseCode("place", 2003, "");
    Err::RaiseException("place", std::runtime_error("what"));
    wxLog::SetVerbose(false);
    // The streamed message is evaluated on failure alone, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(capture.lines.empty()) << capture.lines.front();
}

TEST_F(CoreTest, DebugWindow)
{
    app->ShowDebugWindow(false);  // no window yet: nothing
    EXPECT_EQ(app->debugFrame, nullptr);
    EXPECT_FALSE(app->debug);

    // The top window becomes the parent of the debug window, as the GetParent check below
    // confirms.
    app->SetTopWindow(frame);
    // The first call with true creates the window and also turns the debug switch on; later calls
    // show or hide that same window.
    app->ShowDebugWindow(true);
    ASSERT_NE(app->debugFrame, nullptr);
    DebugFrame* window = app->debugFrame;
    EXPECT_TRUE(app->debug);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->GetId(), 10008);
    EXPECT_EQ(window->GetTitle(), "Debug");
    EXPECT_EQ(window->GetName(), "DebugFrame");
    EXPECT_EQ(window->GetParent(), frame);
    EXPECT_EQ(window->GetText()->GetId(), 10007);
    EXPECT_EQ(window->GetText()->GetName(), "text");

    // The user's close only hides it.
    window->Close();
    EXPECT_EQ(app->debugFrame, window);
    EXPECT_FALSE(window->IsShown());
    app->ShowDebugWindow(true);
    EXPECT_TRUE(window->IsShown());
    app->ShowDebugWindow(false);
    EXPECT_FALSE(window->IsShown());
}

TEST_F(CoreTest, ActivityRecords)
{
    SettingsTestHome home;
    auto store = home.Open();
    // config borrows the object that store owns, so it is reset at the end of the test, before
    // store goes out of scope.
    config = store.get();
    app->activities = new Collection<ActivityProcess>();
    TheSession().activityId = 7;
    TheSession().activityType = ACTIVITY_TOURNAMENT;
    TheSession().activityName = "Evening pairs";

    // The collection is still empty, so the record is made from the session's id, type and name. A
    // second call has to find that same record instead of making another.
    auto current = app->GetActivityProcess();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, 7);
    EXPECT_EQ(current->type, 3);
    EXPECT_EQ(current->name, "Evening pairs");
    EXPECT_EQ(app->GetActivityProcess(), current);

    auto listed = app->activities->getOrCreate(8);
    auto dropped = app->activities->getOrCreate(9);
    dropped->listed = false;
    current->listed = false;
    // Purging removes records whose listed flag is off, except the one whose id is the session's
    // activity. Record 8 was left untouched and stays, so new records start out listed.
    app->PurgeActivityProcesses();
    EXPECT_TRUE(app->activities->find(7));  // current, even though not listed
    EXPECT_TRUE(app->activities->find(8));
    EXPECT_FALSE(app->activities->find(9));

    // A session of tournament type is not enough to yield a tournament here.
    EXPECT_EQ(app->GetCurrentTournament(), nullptr);
    delete app->activities;
    app->activities = nullptr;
    config = nullptr;
}

TEST(Core, MessageBoxSeam)
{
    struct Box {
        std::string text, caption;
        int buttons, defaults;
    };
    std::vector<Box> boxes;
    Core::SetMessageBoxHandler([&boxes](const wxString& text, const wxString& caption, wxWindow*, int buttons,
                                        int defaults) {
        boxes.push_back({text.utf8_string(), caption.utf8_string(), buttons, defaults});
        // An arbitrary answer, which ShowMessageBox must hand back to its caller unchanged.
        return 4;
    });
    EXPECT_EQ(Core::ShowMessageBox("Invalid club: 7", "Tolvenmark", nullptr, 4, 6), 4);
    // The handler refers to the local vector, so it has to be removed before the test returns.
    Core::SetMessageBoxHandler(nullptr);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Invalid club: 7");
    EXPECT_EQ(boxes[0].caption, "Tolvenmark");
    EXPECT_EQ(boxes[0].buttons, 4);
    EXPECT_EQ(boxes[0].defaults, 6);
}

TEST_F(CoreTest, ABadCommandLineIsAnsweredInABoxWithTranslatedButtons)
{
    // The command line is read before the translations are loaded; the box
    // still finds them (its OK button showed the bare key "BUTTON_OK"), and
    // they are gone again afterwards.
    std::vector<std::string> okCaptions;
    std::vector<std::string> texts;
    Core::SetMessageBoxHandler([&](const wxString& text, const wxString&, wxWindow*, int, int) {
        // The translations are looked up while the box is being answered, because OnInit has
        // dropped them again by the time it returns.
        okCaptions.push_back(language ? language->Get("BUTTON_OK") : std::string("(no translations)"));
        texts.push_back(text.utf8_string());
        return 4;
    });
    // wxWidgets takes the arguments as char**, so they are writable arrays and not string
    // literals.
    char program[] = "tolvenmark";
    char option[] = "--port";
    char value[] = "abc";
    char* args[] = {program, option, value};
    app->argc = 3;
    app->argv.Init(3, args);
    // A false result from OnInit tells wxWidgets to end the program without entering the event
    // loop.
    EXPECT_FALSE(app->OnInit());
    Core::SetMessageBoxHandler(nullptr);
    ASSERT_EQ(1u, okCaptions.size());
    EXPECT_EQ("&OK", okCaptions[0]);
    EXPECT_EQ(0u, texts[0].rfind("Invalid argument: abc\nUseage: tolvenmark", 0)) << texts[0];
    EXPECT_EQ(nullptr, language);
    EXPECT_EQ(nullptr, config);
}

TEST(Core, InstanceNameHoldsTheUser)
{
    // With the login name in it, two users on one machine get different instance names.
    EXPECT_EQ(Core::InstanceName(), "Tolvenmark-" + wxGetUserId());
}

}  // namespace
