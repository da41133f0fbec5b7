// Player names checked with the server: the query on leaving a field, the
// server's spelling, and what validateAndThen refuses (empty, twice, unknown,
// unchecked after the wait) before it runs the action. The server is a
// recording query answered by the test; the wait runs on a hand-set clock.
// The teams set-up window submits only checked names.
#include "tournaments/namevalidator.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/teamssetupframe.h"

#include "app/language.h"
#include "controls/support/modaltesting.h"
#include "support/eventpump.h"
#include "model/clientuser.h"
#include "support/fakeloggedonuser.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakepermissionnotices.h"
#include "model/teams.h"
#include "support/manualclock.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The server side of the name queries: each query waits for the test's answer.
struct RecordingQueries {
    struct Query {
        std::string name;
        ReplyCallback reply;
    };
    NameQuery Function()
    {
        return [this](const std::string& name, ReplyCallback reply) {
            queries.push_back({name, std::move(reply)});
            return true;
        };
    }
    // The server's answer to the query number `index`.
    void Answer(std::size_t index, bool found, const std::string& spelling = std::string())
    {
        ReplyCallback reply = std::move(queries.at(index).reply);
        if (reply)
            reply(Async(found, std::make_shared<std::string>(spelling)));
    }
    // Answers every query not answered yet from the server's players (the
    // keyboard moving between fields may ask again).
    void AnswerPending()
    {
        for (std::size_t i = 0; i < queries.size(); ++i) {
            if (!queries[i].reply)
                continue;
            std::string lower = queries[i].name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const auto player = players.find(lower);
            Answer(i, player != players.end(), player != players.end() ? player->second : std::string());
        }
    }
    std::vector<Query> queries;
    std::map<std::string, std::string> players = {{"alice", "Alice"}, {"bob", "Bob"}, {"carol", "Carol"}};
};

class Names : public ::testing::Test {
protected:
    void SetUp() override
    {
        translations = std::make_unique<Language>(1, 1);
        translations->Install();
        owner = new wxFrame(nullptr, wxID_ANY, "owner");
        for (auto*& field : fields)
            field = new wxTextCtrl(owner, wxID_ANY);
        owner->Show();
        validator = std::make_unique<NameValidator>(owner, server.Function(), clock);
        for (wxTextCtrl* field : fields)
            validator->Watch(field);
    }
    void TearDown() override
    {
        validator.reset();
        owner->Destroy();
        PumpEvents();
        translations.reset();
    }
    // Types a name and leaves the field.
    void Leave(int index, const wxString& text)
    {
        fields[index]->ChangeValue(text);
        wxFocusEvent lost(wxEVT_KILL_FOCUS, fields[index]->GetId());
        lost.SetEventObject(fields[index]);
        fields[index]->GetEventHandler()->ProcessEvent(lost);
    }
    // validateAndThen; true when the action ran.
    bool Validate()
    {
        bool ran = false;
        validator->validateAndThen([&] { ran = true; });
        return ran;
    }
    // Expects one message box with the text, answered with OK.
    void ExpectBox(ModalScript& script, const wxString& text)
    {
        script.Expect([text](wxDialog* dialog) {
            auto* box = dynamic_cast<MessageDialog*>(dialog);
            ASSERT_NE(nullptr, box);
            EXPECT_EQ("Player", box->GetTitle());
            EXPECT_EQ(text, box->GetLabelCtrl()->GetLabel());
            ClickButton(box, box->GetButton(wxOK)->GetId());
        });
    }

    std::unique_ptr<Language> translations;
    wxFrame* owner = nullptr;
    wxTextCtrl* fields[3] = {};
    RecordingQueries server;
    ManualClock clock;
    std::unique_ptr<NameValidator> validator;
};

TEST_F(Names, LeavingAFieldAsksTheServerAndTakesItsSpelling)
{
    Leave(0, "  aLiCe ");
    ASSERT_EQ(1u, server.queries.size());
    EXPECT_EQ("aLiCe", server.queries[0].name) << "blanks at both ends go";
    EXPECT_EQ(1, validator->Outstanding());
    server.Answer(0, true, "Alice");
    EXPECT_EQ("Alice", fields[0]->GetValue());
    EXPECT_TRUE(validator->Unconfirmed().empty());
    EXPECT_EQ(0, validator->Outstanding());

    Leave(1, "   ");
    EXPECT_EQ(1u, server.queries.size()) << "no query for blanks";
    fields[2]->ChangeValue("");
    for (char c : std::string("12345678901234"))
        fields[2]->WriteText(wxString(c));
    EXPECT_EQ("1234567890", fields[2]->GetValue()) << "at most 10 characters";
}

TEST_F(Names, TheServersSpellingLongerThanTheFieldTakesShowsAndIsTheName)
{
    // A field takes ten typed characters; the server's player names may be
    // longer: the field shows the whole name and its owner reads it.
    Leave(0, "vanderberg");
    server.Answer(0, true, "Van der Berg-Oosterhout");
    EXPECT_EQ("Van der Berg-Oosterhout", fields[0]->GetValue());
    EXPECT_EQ("Van der Berg-Oosterhout", NameValidator::Name(fields[0]));
    fields[0]->AppendText("x");
    EXPECT_EQ("Van der Berg-Oosterhout", fields[0]->GetValue()) << "no more characters typed";
    validator->allRequired = false;
    ModalScript none;
    EXPECT_TRUE(Validate());
    EXPECT_EQ("Van der Berg-Oosterhout", NameValidator::Name(fields[0]));
}

TEST_F(Names, EmptyRequiredFieldGetsTheKeyboardAndNothingElse)
{
    Leave(0, "alice");
    server.Answer(0, true, "alice");
    ModalScript none;
    EXPECT_FALSE(Validate());
    EXPECT_EQ(0, none.Shown());
}

TEST_F(Names, TheSameNameTwiceWhateverItsCapitals)
{
    Leave(0, "alice");
    Leave(1, "bob");
    Leave(2, "ALICE");
    for (std::size_t i = 0; i < 3; ++i)
        server.Answer(i, true, server.queries[i].name);
    EXPECT_EQ(fields[2], validator->FindDuplicate());
    ModalScript script;
    ExpectBox(script, "Player ALICE is entered multiple times.");
    EXPECT_FALSE(Validate());
}

TEST_F(Names, UnknownNamesOneAtATimeOldestFirst)
{
    Leave(0, "alice");
    Leave(1, "nobody");
    Leave(2, "ghost");
    server.Answer(0, true, "Alice");
    server.Answer(2, false);
    server.Answer(1, false);
    {
        ModalScript script;
        ExpectBox(script, "Player nobody is unknown. Please, check the spelling.");
        EXPECT_FALSE(Validate());
    }
    PumpEvents();
    server.AnswerPending();
    Leave(1, "bob");
    server.AnswerPending();
    {
        ModalScript script;
        ExpectBox(script, "Player ghost is unknown. Please, check the spelling.");
        EXPECT_FALSE(Validate());
    }
    PumpEvents();
    server.AnswerPending();
    Leave(2, "carol");
    server.AnswerPending();
    ModalScript none;
    EXPECT_TRUE(Validate());
    EXPECT_EQ(0, none.Shown());
}

TEST_F(Names, NamesTypedWithoutLeavingTheirFieldsAreAskedWhenValidating)
{
    fields[0]->ChangeValue("alice");
    fields[1]->ChangeValue("bob");
    fields[2]->ChangeValue("carol");
    wxTheApp->CallAfter([this] { server.AnswerPending(); });
    EXPECT_TRUE(Validate());
    EXPECT_EQ(3u, server.queries.size());
    EXPECT_EQ("Alice", fields[0]->GetValue());
    // Names already confirmed are not asked again.
    EXPECT_TRUE(Validate());
    EXPECT_EQ(3u, server.queries.size());
}

TEST_F(Names, ValidationWaitsForAnAnswerOnItsWay)
{
    Leave(0, "alice");
    Leave(1, "bob");
    Leave(2, "carol");
    server.Answer(0, true, "Alice");
    server.Answer(1, true, "Bob");
    // The last answer arrives while the validation waits.
    wxTheApp->CallAfter([this] { server.Answer(2, true, "Carol"); });
    EXPECT_TRUE(Validate());
    EXPECT_EQ("Carol", fields[2]->GetValue());
}

TEST_F(Names, NoAnswerWithinTheWaitDoesNotBlockTheAction)
{
    Leave(0, "alice");
    Leave(1, "bob");
    Leave(2, "carol");
    server.Answer(0, true, "Alice");
    server.Answer(1, true, "Bob");
    // The server stays silent; 3 s pass on the clock during the wait: the
    // action runs without a message.
    wxTheApp->CallAfter([this] { clock.Advance(NameValidator::WAIT_MS + 1); });
    {
        ModalScript none;
        EXPECT_TRUE(Validate());
        EXPECT_EQ(0, none.Shown());
    }
    // The time-out does not excuse a name entered twice.
    fields[2]->ChangeValue("ALICE");
    Leave(2, "ALICE");
    wxTheApp->CallAfter([this] { clock.Advance(NameValidator::WAIT_MS + 1); });
    ModalScript script;
    ExpectBox(script, "Player ALICE is entered multiple times.");
    EXPECT_FALSE(Validate());
}

TEST_F(Names, AnswersAfterTheValidatorOrWhileHiddenChangeNothing)
{
    Leave(0, "alice");
    Leave(1, "bob");
    owner->Hide();
    server.Answer(0, true, "Alice");
    EXPECT_EQ("alice", fields[0]->GetValue()) << "hidden owner: unchanged";
    owner->Show();
    validator.reset();
    server.Answer(1, true, "Bob");  // the validator is gone: nothing happens
    EXPECT_EQ("bob", fields[1]->GetValue());
}

// The teams set-up window with a server to ask: a submission goes only with
// the server's spelling of every typed name; unknown names stop it.
class TeamsHostWithServer : public TeamsHost,
                            public FakeLoggedOnUser,
                            public FakeMainWindowAccess,
                            public FakePermissionNotices {
public:
    wxWindow* GetActiveFrame() override { return owner; }
    void SendTeamsMatchSetup(const Teams& teams) override { sent.push_back(teams); }
    NameQuery GetNameQuery() override { return server->Function(); }
    Clock& GetClock() override { return *clock; }

    wxWindow* owner = nullptr;
    RecordingQueries* server = nullptr;
    ManualClock* clock = nullptr;
    std::vector<Teams> sent;
};

TEST_F(Names, TeamsSetupSubmitsOnlyCheckedNames)
{
    auto host = std::make_unique<TeamsHostWithServer>();
    TeamsHostWithServer* recording = host.get();
    recording->owner = owner;
    recording->server = &server;
    recording->clock = &clock;
    recording->user.userName = "me";
    TeamsController controller(std::move(host));
    controller.Show(nullptr);
    TeamsSetupFrame* setup = controller.GetFrame(0);
    ASSERT_NE(nullptr, setup);
    ASSERT_NE(nullptr, setup->GetNameValidator());
    auto* north = dynamic_cast<wxTextCtrl*>(setup->FindWindow(TeamsSetupFrame::ID_HOME_NORTH));
    ASSERT_NE(nullptr, north);
    north->ChangeValue("alicE");
    wxFocusEvent lost(wxEVT_KILL_FOCUS, north->GetId());
    lost.SetEventObject(north);
    north->GetEventHandler()->ProcessEvent(lost);
    ASSERT_EQ(1u, server.queries.size());

    server.Answer(0, false);
    {
        ModalScript script;
        ExpectBox(script, "Player alicE is unknown. Please, check the spelling.");
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        ok.SetEventObject(setup->FindWindow(wxID_OK));
        setup->GetEventHandler()->ProcessEvent(ok);
    }
    EXPECT_TRUE(recording->sent.empty());

    PumpEvents();
    north->GetEventHandler()->ProcessEvent(lost);
    server.AnswerPending();
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(setup->FindWindow(wxID_OK));
    setup->GetEventHandler()->ProcessEvent(ok);
    ASSERT_EQ(1u, recording->sent.size());
    EXPECT_EQ("Alice", recording->sent[0].home.players[0]);
    PumpEvents();
}

}  // namespace
