// The tables window's user search end to end inside the client: the Search
// button asks for a name, the real command sender sends the search, the
// real message receiver handles the server's answer, and the window's
// status line names where the user is, the table by its host.
#include "controls/inputdialog.h"
#include "controls/support/modaltesting.h"
#include "lobby/tablesframe.h"
#include "model/activitytype.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/support/fakes.cpp"
#include "support/lobbyfixture.h"

#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace {

// A table named in a status line: a link to it.
std::string TableLink(const std::string& host) { return "\x02@" + host + "\x02"; }

class UserSearchTest : public LobbyTest {
protected:
    void SetUp() override
    {
        LobbyTest::SetUp();
        AddActivity(20, ACTIVITY_COMPETITION, "Evening");
        TheSession().activityId = 20;
        TheSession().activityType = ACTIVITY_COMPETITION;
        core.SetLoggedOn(true);
        core.user.userName = "me";
        serverCommand = &command;
        lobby.command = &command;
        tables = new TablesFrame(frame, TablesFrame::ID_FRAME, "Tables");
        tables->Show();
        PumpEvents();
    }
    void TearDown() override
    {
        lobby.command = nullptr;
        serverCommand = nullptr;
        LobbyTest::TearDown();
    }

    // Types the name into the search question and sends it; the sequence
    // number of the search sent.
    int Search(const std::string& name)
    {
        const int sequence = command.GetNextSequence();
        ModalScript script;
        script.Expect([&](wxDialog* input) {
            auto* entry = wxDynamicCast(input->FindWindow(InputDialog::ID_ENTRY), wxTextCtrl);
            ASSERT_NE(entry, nullptr);
            entry->SetValue(name);
            EXPECT_TRUE(ClickButton(input, InputParts::ID_OK));
        });
        wxCommandEvent click(wxEVT_BUTTON, TablesFrame::ID_SEARCH);
        click.SetEventObject(tables->FindWindow(TablesFrame::ID_SEARCH));
        tables->GetEventHandler()->ProcessEvent(click);
        PumpEvents();
        return sequence;
    }
    // One server message in readable form: | ends a field.
    void Receive(const std::string& readable) { request.HandleData(Wire(readable + "$")); }
    std::vector<std::string> StatusLines() const
    {
        std::vector<std::string> out;
        for (const std::string& call : lobby.calls)
            if (call.rfind("line", 0) == 0)
                out.push_back(call);
        return out;
    }

    FakeCore core;
    FakeFrame link;
    FakeSettings settings;
    ManualClock clock;
    ServerCommand command{core, link, settings, clock};
    ServerRequest request{core, link, settings, clock};
    TablesFrame* tables = nullptr;
};

TEST_F(UserSearchTest, TheAnswerNamesTheTableByItsHost)
{
    struct Case {
        const char* what;
        std::string answer;  // after the name: activity id, type, name, table number, table host
        std::string line;
    };
    const Case cases[] = {
        {"at a table", "20|1|Evening|8|bob", "line5: ann is present at table " + TableLink("bob") + "."},
        {"in the lobby", "20|1|Evening|1|#LOBBY#", "line5: ann is present in the lobby."},
        {"not logged in", "0|0||0|", "line5: ann is not logged in."},
    };
    for (const Case& c : cases) {
        lobby.calls.clear();
        link.sent.clear();
        const int sequence = Search("ann");
        ASSERT_EQ(link.sent.size(), 1u) << c.what;
        EXPECT_EQ(Show(link.sent[0]), std::to_string(sequence) + "|34|ann|" + std::to_string(sequence) + "$")
            << c.what;
        Receive("34|ann|" + c.answer + "|" + std::to_string(sequence));
        EXPECT_EQ(StatusLines(), std::vector<std::string>{c.line}) << c.what;
    }
}

TEST_F(UserSearchTest, AnAbortOrAnotherKindOfAnswerShowsNothing)
{
    const int first = Search("ann");
    Receive("27|" + std::to_string(first) + "|no such user");
    const int second = Search("ann");
    Receive("1013|" + std::to_string(second) + "|1|ann");  // a user-name answer under the search's number
    EXPECT_TRUE(StatusLines().empty());
    // The search still takes its own answer.
    Receive("34|ann|20|1|Evening|8|bob|" + std::to_string(second));
    EXPECT_EQ(StatusLines(), std::vector<std::string>{"line5: ann is present at table " + TableLink("bob") + "."});
}

}  // namespace
