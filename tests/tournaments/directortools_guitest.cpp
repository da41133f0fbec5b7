// The director's tools as real windows over the tournament controller and a
// recording sender: the participant window (members, registered names,
// next-round settings, table choice, replace, remove), the participant add
// window, and the director console (every action's frame, the enabling
// rules by server version and tournament, the break minutes, the countdown).
#include "tournaments/participantaddframe.h"
#include "tournaments/participantinfoframe.h"
#include "tournaments/tournamentdirectorframe.h"

#include "controls/inputframe.h"
#include "model/activityprocess.h"
#include "model/participant.h"
#include "model/table.h"
#include "model/tournamentdirectorcall.h"
#include "tournaments/callsheetpanel.h"
#include "tournaments/support/tournamentfixture.h"

#include <wx/app.h>

// The recording fakes of the protocol tests.
#include "protocol/support/fakes.cpp"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

namespace {

class DirectorTools : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        tournament = MakeTournament(7, 2);
        host->activityId = 7;
        host->activities.getOrCreate(7);
        model.translations = {{"STR_LOBBY", "Lobby"}};
        sent.command.SetServerVersion(60600, "", false);
    }
    template <typename T>
    T* Get(wxWindow* parent, int id)
    {
        T* window = dynamic_cast<T*>(wxWindow::FindWindowById(id, parent));
        EXPECT_NE(nullptr, window) << id;
        return window;
    }
    void Command(wxWindow* window, wxEventType type, int id)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(window);
        event.SetInt(1);
        window->GetEventHandler()->ProcessEvent(event);
    }
    void Choose(wxChoice* choice, int entry)
    {
        choice->SetSelection(entry);
        Command(choice, wxEVT_CHOICE, choice->GetId());
    }
    ParticipantInfoFrame* OpenParticipant(const Participant& p)
    {
        controller->showParticipantInfo(std::make_shared<Participant>(p), nullptr);
        sent.Clear();
        return controller->findParticipantFrame(p.id);
    }
    void AddTable(int number, const std::string& label, int players, bool open)
    {
        auto table = host->activities.find(7)->GetTables()->getOrCreate(number);
        table->number = number;
        table->host = label;
        table->players = players;
        table->open = open;
    }
    std::vector<std::string> Entries(wxChoice* choice)
    {
        std::vector<std::string> out;
        for (unsigned i = 0; i < choice->GetCount(); ++i)
            out.push_back(choice->GetString(i).utf8_string());
        return out;
    }
    // Submits the add window while the server answers its name queries.
    // The answers keep coming for as long as the window waits: a field that
    // loses the keyboard meanwhile asks once more.
    void SubmitAnswering(ParticipantAddFrame* add)
    {
        wxTimer answers;
        answers.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { sent.AnswerNameQueries(); });
        answers.Start(5);
        add->Submit();
        answers.Stop();
    }
    std::shared_ptr<Tournament> tournament;
};

Participant Pair(int id, int state, const std::string& a, const std::string& b)
{
    Participant p;
    p.id = id;
    p.state = state;
    p.members = {{a, true, -1}, {b, true, -1}};
    p.registeredPlayerNames = {a, b};
    return p;
}

// ---------------------------------------------------------------------------
// Participant window

TEST_F(DirectorTools, ParticipantWindowRegisteredNamesAndNextRoundSettings)
{
    Participant p = Pair(3, 4, "ann", "bob");
    ParticipantInfoFrame* frame = OpenParticipant(p);
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ("Edit participant", frame->GetTitle());
    auto* yes = Get<wxRadioButton>(frame, ParticipantInfoFrame::ID_ACTIVE_YES);
    auto* no = Get<wxRadioButton>(frame, ParticipantInfoFrame::ID_ACTIVE_NO);
    EXPECT_TRUE(yes->IsEnabled());
    EXPECT_TRUE(yes->GetValue());

    // A replaced second player: the registered pair is shown, until equal again.
    p.members[1].name = "cy";
    controller->updateParticipant(std::make_shared<Participant>(p));
    tournament->participants.Put(3, p);
    controller->updateParticipant(std::make_shared<Participant>(p));
    bool found = false;
    for (wxWindow* child : frame->GetChildren().front()->GetChildren().front()->GetChildren())
        if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel() == "ann - bob")
            found = text->IsShown();
    EXPECT_TRUE(found) << "registered names shown";

    // No for an active participant sends a modify with the flag 0; Yes for
    // an active participant sends nothing.
    no->SetValue(true);
    Command(no, wxEVT_RADIOBUTTON, ParticipantInfoFrame::ID_ACTIVE_NO);
    EXPECT_EQ(std::vector<std::string>{"2050|3|0|0|$"}, sent.Frames());
    sent.Clear();
    yes->SetValue(true);
    Command(yes, wxEVT_RADIOBUTTON, ParticipantInfoFrame::ID_ACTIVE_YES);
    EXPECT_TRUE(sent.Frames().empty());

    // States 0 and 1 cannot be changed for the next round.
    frame->SetParticipant(Pair(3, 1, "ann", "bob"));
    EXPECT_FALSE(yes->IsEnabled());
    EXPECT_FALSE(Get<wxChoice>(frame, ParticipantInfoFrame::ID_TABLE)->IsEnabled());
    EXPECT_TRUE(no->GetValue());
}

// Every control of the participant window, however deep, in the program's
// default font; the registered lines in the sized font of offset 0.
TEST_F(DirectorTools, ParticipantWindowFonts)
{
    settings->chatSizeIndex = 2;  // a font other than the toolkit's own
    ParticipantInfoFrame* frame = OpenParticipant(Pair(3, 4, "ann", "bob"));
    ASSERT_NE(nullptr, frame);
    const wxFont font = TheFonts().GetDefaultFont(400);
    const wxFont sized = TheFonts().GetSizedFont(0, 400);
    const auto same = [](const wxFont& a, const wxFont& b) {
        return a.GetPointSize() == b.GetPointSize() && a.GetFaceName() == b.GetFaceName() &&
               a.GetWeight() == b.GetWeight();
    };
    int controls = 0;
    std::function<void(wxWindow*)> check = [&](wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (child->IsTopLevel())
                continue;
            ++controls;
            const wxFont own = child->GetFont();
            EXPECT_TRUE(same(own, font) || same(own, sized))
                << child->GetClassInfo()->GetClassName() << " '" << child->GetLabel() << "' " << own.GetPointSize();
            check(child);
        }
    };
    check(frame);
    EXPECT_GT(controls, 20);
}

TEST_F(DirectorTools, ParticipantWindowTableChoiceAndMove)
{
    tournament->numberOfSections = 2;
    AddTable(1, "#LOBBY#", 9, true);
    AddTable(4, "4", 2, true);
    AddTable(5, "5", 4, true);   // full
    AddTable(6, "6", 3, false);  // closed: offered outside teams
    Participant p = Pair(3, 2, "ann", "bob");
    p.name = "4";
    p.chair = Chair(0);
    ParticipantInfoFrame* frame = OpenParticipant(p);
    auto* tables = Get<wxChoice>(frame, ParticipantInfoFrame::ID_TABLE);
    EXPECT_EQ((std::vector<std::string>{"Table 4 N/S", "------", "Lobby", "Table 6", "New table section A",
                                        "New table section B"}),
              Entries(tables));
    EXPECT_EQ("B", frame->TableValue(5));
    EXPECT_EQ("#LOBBY#", frame->TableValue(2));

    // The separator goes back to the first entry and sends nothing.
    Choose(tables, 1);
    EXPECT_EQ(0, tables->GetSelection());
    EXPECT_TRUE(sent.Frames().empty());
    // A move asks; No puts the choice back at once.
    host->answers = {wxNO};
    Choose(tables, 3);
    EXPECT_EQ(0, tables->GetSelection());
    EXPECT_TRUE(sent.Frames().empty());
    EXPECT_EQ("Do you want to move ann - bob to Table 6?\nThis action will take place immediately, if possible.",
              host->boxes.back().text);
    // Yes sends; an abort puts the choice back and shows why.
    Choose(tables, 4);
    EXPECT_EQ(std::vector<std::string>{"2052|3|A$"}, sent.Frames());
    sent.Reply(false);
    EXPECT_EQ(0, tables->GetSelection());
    EXPECT_EQ("line: refused", host->calls.back());

    // A teams tournament offers only open tables below four players; the
    // table list follows the activity's tables.
    tournament->participantType = 4;
    tournament->numberOfSections = 0;
    AddTable(8, "8", 0, true);
    host->activities.find(7)->GetTables()->notifyChanged();
    EXPECT_EQ((std::vector<std::string>{"Table 4 N/S", "------", "Lobby", "Table 8", "New table"}), Entries(tables));
}

TEST_F(DirectorTools, ParticipantWindowBeforeVersion60500AndReplace)
{
    sent.command.SetServerVersion(60499, "", false);
    ParticipantInfoFrame* frame = OpenParticipant(Pair(3, 2, "ann", "bob"));
    EXPECT_TRUE(Get<wxButton>(frame, ParticipantInfoFrame::ID_REMOVE)->IsShown());
    EXPECT_FALSE(Get<wxChoice>(frame, ParticipantInfoFrame::ID_TABLE)->IsShown());
    EXPECT_FALSE(Get<wxRadioButton>(frame, ParticipantInfoFrame::ID_ACTIVE_YES)->IsShown());

    // Replace: the second click retargets the open prompt.
    Command(Get<wxButton>(frame, ParticipantInfoFrame::ID_REPLACE_0), wxEVT_BUTTON, ParticipantInfoFrame::ID_REPLACE_0);
    InputFrame* prompt = frame->GetReplaceFrame();
    ASSERT_NE(nullptr, prompt);
    Command(Get<wxButton>(frame, ParticipantInfoFrame::ID_REPLACE_1), wxEVT_BUTTON, ParticipantInfoFrame::ID_REPLACE_1);
    EXPECT_EQ(prompt, frame->GetReplaceFrame());
    prompt->callback("dan");
    EXPECT_EQ(std::vector<std::string>{"54|bob|dan$"}, sent.Frames());

    // Remove asks, sends and closes the window.
    sent.Clear();
    Command(Get<wxButton>(frame, ParticipantInfoFrame::ID_REMOVE), wxEVT_BUTTON, ParticipantInfoFrame::ID_REMOVE);
    EXPECT_EQ(std::vector<std::string>{"2022|ann$"}, sent.Frames());
    PumpEvents();
    EXPECT_EQ(nullptr, controller->findParticipantFrame(3));
    sent.Reply(true);  // the acknowledgement finds no window and touches nothing
}

TEST_F(DirectorTools, ParticipantWindowWithoutActivityOrTournament)
{
    host->activities.reset();
    ParticipantInfoFrame* frame = OpenParticipant(Pair(3, 2, "ann", "bob"));
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ((std::vector<std::string>{"Lobby", "------", "New table"}),
              Entries(Get<wxChoice>(frame, ParticipantInfoFrame::ID_TABLE)));
    host->activityId = 99;  // no current tournament
    controller->showParticipantInfo(std::make_shared<Participant>(Pair(5, 2, "x", "y")), nullptr);
    ParticipantInfoFrame* orphan = controller->findParticipantFrame(5);
    ASSERT_NE(nullptr, orphan);
    EXPECT_EQ(0u, Get<wxChoice>(orphan, ParticipantInfoFrame::ID_TABLE)->GetCount());
}

// ---------------------------------------------------------------------------
// Participant add window

TEST_F(DirectorTools, AddWindowFieldsSectionsAndSubmit)
{
    tournament->numberOfSections = 3;
    controller->showParticipantAdd(nullptr);
    ParticipantAddFrame* add = controller->getParticipantAddFrame();
    ASSERT_NE(nullptr, add);
    EXPECT_EQ("Add participant", add->GetTitle());
    EXPECT_TRUE(add->GetNameField(0)->IsShown());
    EXPECT_TRUE(add->GetNameField(1)->IsShown());
    EXPECT_FALSE(add->GetNameField(2)->IsShown());
    EXPECT_EQ((std::vector<std::string>{"-", "A", "B", "C"}), Entries(add->GetSectionChoice()));
    EXPECT_EQ(0, add->GetSectionChoice()->GetSelection());

    add->GetNameField(0)->ChangeValue("ann");
    add->GetNameField(1)->ChangeValue("bob");
    add->GetSectionChoice()->SetSelection(2);
    // Both names are checked with the server first; the answers arrive while
    // the window waits for them.
    SubmitAnswering(add);
    const std::vector<std::string> frames = sent.Frames();
    ASSERT_LE(3u, frames.size());
    EXPECT_EQ("2015|", frames[0].substr(0, 5));
    EXPECT_EQ("2051|2||ann|bob$", frames.back());
    PumpEvents();
    EXPECT_EQ(nullptr, controller->getParticipantAddFrame());
}

TEST_F(DirectorTools, AddWindowForTeamsAndWithoutTournament)
{
    tournament->participantType = 4;
    controller->showParticipantAdd(nullptr);
    ParticipantAddFrame* add = controller->getParticipantAddFrame();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(add->GetNameField(i)->IsShown()) << i;
        add->GetNameField(i)->ChangeValue(std::string(1, static_cast<char>('a' + i)));
    }
    EXPECT_FALSE(add->GetSectionChoice()->IsShown());
    SubmitAnswering(add);
    EXPECT_EQ("2051|0||a|b|c|d$", sent.Frames().back());
    PumpEvents();

    // Without a tournament nothing is watched: OK submits a participant
    // without members, which the sender refuses to send.
    host->activityId = 99;
    controller->showParticipantAdd(nullptr);
    sent.Clear();
    SubmitAnswering(controller->getParticipantAddFrame());
    EXPECT_TRUE(sent.Frames().empty());
    PumpEvents();
}

// ---------------------------------------------------------------------------
// Director console

class Console : public DirectorTools {
protected:
    void SetUp() override
    {
        DirectorTools::SetUp();
        console = new TournamentDirectorFrame(main, 10017, "TournamentDirector");
        console->SetController(controller.get());
        host->tableNumber = 12;
    }
    void Click(int id) { Command(Get<wxButton>(console, id), wxEVT_BUTTON, id); }
    TournamentDirectorFrame* console = nullptr;
};

TEST_F(Console, EachActionsFrame)
{
    host->user.chair = Chair(0);
    struct Case {
        int id;
        bool busy;
        std::vector<std::string> frames;
    };
    const Case cases[] = {
        {TournamentDirectorFrame::ID_PLUS_30S, false, {"45|+30$"}},
        {TournamentDirectorFrame::ID_PLUS_1M, false, {"45|+60$"}},
        {TournamentDirectorFrame::ID_PLUS_2M, true, {"45|+120$"}},
        {TournamentDirectorFrame::ID_PLUS_5M, false, {"45|+300$"}},
        // Set Timer ends the round's time at once, awaited reply or not.
        {TournamentDirectorFrame::ID_SET_TIMER, false, {"45|0$"}},
        {TournamentDirectorFrame::ID_SET_TIMER, true, {"45|0$"}},
        {TournamentDirectorFrame::ID_NEXT_ROUND, false, {"45|0$"}},
        {TournamentDirectorFrame::ID_NEXT_ROUND, true, {}},
        {TournamentDirectorFrame::ID_UNDO, false, {"2041|12$"}},
        {TournamentDirectorFrame::ID_UNDO, true, {}},
        {TournamentDirectorFrame::ID_LOBBY, false, {"66|1|0$"}},
        {TournamentDirectorFrame::ID_JOIN_VIDEO, false, {"2055|1$"}},
        {TournamentDirectorFrame::ID_SKIP_BOARD, false, {"10|12|0$"}},
    };
    for (const Case& c : cases) {
        sent.Clear();
        sent.frame.busy = c.busy;
        ASSERT_TRUE(Get<wxButton>(console, c.id)->IsShown()) << c.id;
        EXPECT_TRUE(Get<wxButton>(console, c.id)->IsEnabled()) << c.id;
        Click(c.id);
        EXPECT_EQ(c.frames, sent.Frames()) << c.id << (c.busy ? " busy" : "");
    }
    EXPECT_EQ("Are you sure you want a new board on table T12?", host->boxes.back().text);
    sent.frame.busy = false;

    // Join video needs a seat; skipping needs a Yes.
    host->user.chair = Chair(-1);
    sent.Clear();
    Click(TournamentDirectorFrame::ID_JOIN_VIDEO);
    host->answers = {wxNO};
    Click(TournamentDirectorFrame::ID_SKIP_BOARD);
    EXPECT_TRUE(sent.Frames().empty());

    Click(TournamentDirectorFrame::ID_GAME_RESULT);
    Click(TournamentDirectorFrame::ID_SHOW_LOG);
    EXPECT_EQ("played game", host->calls[host->calls.size() - 2]);
    EXPECT_EQ("server log", host->calls.back());

    // Broadcasts and the participant edit through their input windows.
    console->GetBroadcastInput()->callback("Round 3 starts");
    console->GetSpectatorInput()->callback("Welcome");
    console->GetBroadcastInput()->callback("");
    EXPECT_EQ((std::vector<std::string>{"2|8|Round 3 starts|$", "2|10|Welcome|$"}), sent.Frames());
    sent.Clear();
    console->GetEditInput()->callback("ann");
    EXPECT_EQ(std::vector<std::string>{"2049|ann$"}, sent.Frames());

    // Add opens the add window only for a tournament of known type.
    Click(TournamentDirectorFrame::ID_ADD);
    EXPECT_NE(nullptr, controller->getParticipantAddFrame());
}

TEST_F(Console, BreakMinutes)
{
    struct Case {
        const char* text;
        const char* frame;  // "" when refused
    };
    const Case cases[] = {
        {"15", "2056|3|900|0$"}, {"1", "2056|3|60|0$"}, {"abc", ""}, {"", ""},
        {"1.5", ""},             {"99999999999", ""},
        // Any decimal integer goes to the server, a break of 0 minutes too.
        {"0", "2056|3|0|0$"},    {"-5", "2056|3|-300|0$"}, {"+2", "2056|3|120|0$"}, {"007", "2056|3|420|0$"},
        {"-", ""},               {"+", ""},                {"5 ", ""},              {"35791395", ""},
        {"35791394", "2056|3|2147483640|0$"},
    };
    tournament->currentRound = 3;
    for (const Case& c : cases) {
        sent.Clear();
        host->calls.clear();
        console->GetBreakInput()->callback(c.text);
        if (c.frame[0]) {
            EXPECT_EQ(std::vector<std::string>{c.frame}, sent.Frames()) << c.text;
        } else {
            EXPECT_TRUE(sent.Frames().empty()) << c.text;
            EXPECT_EQ(std::vector<std::string>{std::string("line: Invalid number of minutes: ") + c.text}, host->calls)
                << c.text;
        }
    }
}

TEST_F(Console, EnablingRulesByVersionAndTournament)
{
    // Before the first update: Set Pause visible, Join Video enabled.
    EXPECT_TRUE(Get<wxButton>(console, TournamentDirectorFrame::ID_SET_PAUSE)->IsShown());
    EXPECT_TRUE(Get<wxButton>(console, TournamentDirectorFrame::ID_JOIN_VIDEO)->IsEnabled());
    struct Case {
        int version;
        int video;
        int criterion;
        bool pauseShown;
        unsigned entries;
        int selection;
    };
    const Case cases[] = {
        {60519, 0, 0, false, 4, 3},  {60519, 1, 5, false, 4, -1}, {60520, 1, 0, false, 5, 4},
        {60557, 0, 3, false, 5, 1}, {60558, 0, 2, true, 5, 0},    {60600, 1, 5, true, 5, 3},
    };
    auto* choice = Get<wxChoice>(console, TournamentDirectorFrame::ID_CRITERION);
    for (const Case& c : cases) {
        sent.command.SetServerVersion(c.version, "", false);
        tournament->video = c.video;
        tournament->nextRoundCriterion = c.criterion;
        console->UpdateTournament();
        const std::string where = std::to_string(c.version) + " criterion " + std::to_string(c.criterion);
        EXPECT_EQ(c.pauseShown, Get<wxButton>(console, TournamentDirectorFrame::ID_SET_PAUSE)->IsShown()) << where;
        EXPECT_EQ(c.video != 0, Get<wxButton>(console, TournamentDirectorFrame::ID_JOIN_VIDEO)->IsEnabled()) << where;
        EXPECT_EQ(c.entries, choice->GetCount()) << where;
        EXPECT_EQ(c.selection, choice->GetSelection()) << where;
        EXPECT_EQ("Manual", choice->GetString(c.entries - 1)) << where;
    }
    // Choosing an entry sends its criterion at once.
    sent.Clear();
    Choose(choice, 1);
    Choose(choice, 4);
    EXPECT_EQ((std::vector<std::string>{"2007|3$", "2007|0$"}), sent.Frames());
    // Without a current tournament nothing changes.
    host->activityId = 99;
    sent.command.SetServerVersion(60519, "", false);
    console->UpdateTournament();
    EXPECT_EQ(5u, choice->GetCount());
}

TEST_F(Console, CountdownPlacementAndCallSheet)
{
    EXPECT_EQ("0:00", console->GetTimerText().Right(4));
    console->SetRoundTimer(90);
    EXPECT_EQ("1:30", console->GetTimerText());
    EXPECT_EQ(90, console->GetRoundSeconds());
    console->SetRoundTimer(-1);
    EXPECT_EQ(0, console->GetRoundSeconds());
    EXPECT_EQ("0:00", console->GetTimerText());

    EXPECT_EQ(wxPoint(1600 - 640, 50), TournamentDirectorFrame::PlaceBroadcastWindow(wxRect(1200, 50, 640, 120), 1600, 0));
    EXPECT_EQ(wxPoint(0, -60), TournamentDirectorFrame::PlaceBroadcastWindow(wxRect(-30, 50, 640, 120), 1600, -110));
    EXPECT_EQ(wxPoint(10, 50), TournamentDirectorFrame::PlaceBroadcastWindow(wxRect(10, 50, 640, 120), 1600, 0));

    DirectorCall call;
    call.caller = "bob";
    call.table = "T1";
    call.text = "first";
    console->UpdateCall(call);
    call.caller = "amy";
    call.text = "second";
    console->UpdateCall(call);
    call.caller = "bob";
    call.text = "third";
    console->UpdateCall(call);
    CallSheetPanel* callSheet = console->GetCallSheet();
    EXPECT_EQ(CallSheetPanel::ID_PANEL, callSheet->GetId());
    ASSERT_EQ(2u, callSheet->GetList()->GetCount());
    EXPECT_EQ("amy", callSheet->GetList()->GetString(0));  // an unticked row keeps its place
    EXPECT_EQ("third", callSheet->GetCalls().at("bob").text);
    console->OnDirectorMoved("T1", "td");
    EXPECT_EQ("bob <- td", callSheet->GetList()->GetString(1));

    // Closing hides the console; it stays for the main window.
    console->Show();
    console->Close(false);
    EXPECT_FALSE(console->IsShown());
}

}  // namespace
