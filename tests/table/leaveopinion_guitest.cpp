// The question whether a player who left is to be reported: the dialog opens
// from the event loop (the message handler returns at once), its report
// button waits 10 seconds (stepped by hand), and each way of ending it sends
// its answer, with the status line when nothing is reported. A question
// belongs to the session that asked it: when that session ends, nothing of
// it is answered, and those still waiting never open.
#include "support/tablefixture.h"

#include "controls/support/modaltesting.h"
#include "controls/messagedialog.h"
#include "controls/unaskedboxes.h"
#include "controls/unaskedscope.h"
#include "protocol/askingsession.h"
#include "table/userleaveopinionhandler.h"
#include "table/userleavetableopiniondialog.h"
#include "model/utf8.h"

#include <functional>

namespace {

class LeaveOpinion : public TableFixture {
protected:
    std::vector<std::string> Answers() const
    {
        std::vector<std::string> answers;
        for (const std::string& call : host.calls)
            if (call.rfind("LeaveOpinion", 0) == 0)
                answers.push_back(call);
        return answers;
    }
};

UserLeaveTableOpinionDialog* AsOpinion(wxDialog* dialog)
{
    auto* opinion = dynamic_cast<UserLeaveTableOpinionDialog*>(dialog);
    EXPECT_NE(nullptr, opinion);
    return opinion;
}

TEST_F(LeaveOpinion, TheReportButtonWaitsTenSecondsThenReports)
{
    UserLeaveOpinionHandler handler(host);
    ModalScript script;
    script.Expect([](wxDialog* dialog) {
        UserLeaveTableOpinionDialog* opinion = AsOpinion(dialog);
        ASSERT_NE(nullptr, opinion);
        EXPECT_EQ("Player leaves table", opinion->GetTitle());
        EXPECT_EQ("eric has left the table prematurely.", opinion->GetQuestion());
        EXPECT_EQ("Don't send", opinion->GetDontReportButton()->GetLabel());
        EXPECT_EQ(opinion->GetDontReportButton(), opinion->GetDefaultItem());
        EXPECT_TRUE(opinion->IsCountingDown());
        wxButton* report = opinion->GetReportButton();
        for (int left = 10; left >= 1; --left) {
            EXPECT_FALSE(report->IsEnabled()) << left;
            EXPECT_EQ(wxString::Format("Send report (%d)", left), report->GetLabel());
            EXPECT_FALSE(ClickButton(opinion, UserLeaveTableOpinionDialog::ID_REPORT)) << left;
            opinion->Tick();
        }
        EXPECT_TRUE(report->IsEnabled());
        EXPECT_EQ("Send report", report->GetLabel());
        EXPECT_FALSE(opinion->IsCountingDown());
        EXPECT_TRUE(ClickButton(opinion, UserLeaveTableOpinionDialog::ID_REPORT));
    });
    handler.RequestOpinion(31, "eric", Chair::EAST, 0, 0);
    EXPECT_EQ(0, script.Shown()) << "no modal run inside the message handler";
    EXPECT_EQ(1u, handler.PendingCount());
    PumpEvents(3);
    EXPECT_EQ(1, script.Shown());
    EXPECT_EQ(std::vector<std::string>{"LeaveOpinion 31 1"}, Answers());
    EXPECT_TRUE(host.SystemLines().empty());
    EXPECT_EQ(0u, handler.PendingCount());
}

TEST_F(LeaveOpinion, EveryOtherEndIsNoReportWithAStatusLine)
{
    const std::pair<const char*, std::function<void(wxDialog*)>> ends[] = {
        {"Enter at once (the default button)",
         [](wxDialog* dialog) {
             wxWindow* chosen = dialog->GetDefaultItem();
             ASSERT_NE(nullptr, chosen);
             EXPECT_TRUE(ClickButton(dialog, chosen->GetId()));
         }},
        {"Don't send", [](wxDialog* dialog) { EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT)); }},
        {"the close box", [](wxDialog* dialog) { dialog->Close(); }},
        {"Don't send after the countdown",
         [](wxDialog* dialog) {
             for (int i = 0; i < 12; ++i)
                 AsOpinion(dialog)->Tick();
             EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT));
         }},
    };
    UserLeaveOpinionHandler handler(host);
    int id = 40;
    for (const auto& [what, end] : ends) {
        host.calls.clear();
        host.lines.clear();
        {
            ModalScript script;
            script.Expect(end);
            handler.RequestOpinion(++id, "wendy", Chair::WEST, 1, 2);
            PumpEvents(3);
        }
        EXPECT_EQ(std::vector<std::string>{"LeaveOpinion " + std::to_string(id) + " 0"}, Answers()) << what;
        EXPECT_EQ(std::vector<std::string>{"You didn't report wendy leaving the table."}, host.SystemLines()) << what;
    }
}

TEST_F(LeaveOpinion, AHugeNameIsAskedAboutAndReportedCutToTheLengthOfAName)
{
    // The server's name of any length: the question and the status line
    // show its first characters of a name's length and an ellipsis.
    const std::pair<std::string, std::string> cases[] = {
        {"bert" + std::string(110000, ' '), "bert" + std::string(45, ' ')},
        {std::string(110000, '\n'), std::string(49, '\n')},
        {std::string(110000, '9'), std::string(49, '9')},
    };
    UserLeaveOpinionHandler handler(host);
    int id = 60;
    for (const auto& [name, kept] : cases) {
        const std::string shown = kept + utf8::ELLIPSIS;
        host.lines.clear();
        {
            ModalScript script;
            script.Expect([&](wxDialog* dialog) {
                UserLeaveTableOpinionDialog* opinion = AsOpinion(dialog);
                ASSERT_NE(nullptr, opinion);
                EXPECT_EQ(wxString::FromUTF8(shown + " has left the table prematurely."), opinion->GetQuestion());
                EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT));
            });
            handler.RequestOpinion(++id, name, Chair::WEST, 1, 2);
            PumpEvents(3);
            EXPECT_EQ(1, script.Shown());
        }
        EXPECT_EQ(std::vector<std::string>{"You didn't report " + shown + " leaving the table."}, host.SystemLines());
    }
}

TEST_F(LeaveOpinion, AQuestionStillWaitingWhenTheHandlerGoesSendsNothing)
{
    {
        UserLeaveOpinionHandler handler(host);
        handler.RequestOpinion(50, "nora", Chair::NORTH, 0, 0);
    }
    ModalScript script;  // nothing may open
    PumpEvents(3);
    EXPECT_TRUE(Answers().empty());
    for (wxWindow* window : wxTopLevelWindows)
        EXPECT_EQ(nullptr, dynamic_cast<UserLeaveTableOpinionDialog*>(window));
}

// The session that asked ends (the main window ends it and closes the
// server's boxes unanswered, as its connection goes): whether the question
// stands, waits behind another question that holds the program, or has
// not opened yet, nothing answers it (what the handler would send or write
// runs as an answer to the ended session, which the main window drops) and
// nothing of it opens later. The next session's question is asked as usual.
TEST_F(LeaveOpinion, ASessionsEndAnswersNothingOfItsQuestionsAndOpensNoneOfThem)
{
    const auto endSession = [] {
        askingsession::EndCurrent();
        unaskedboxes::CloseUnanswered();
    };
    struct Case {
        const char* name;
        int shown;  // modal runs: the question's, the box's it waits behind
        std::function<void(UserLeaveOpinionHandler&, ModalScript&)> run;
    };
    const Case cases[] = {
        {"standing", 1,
         [&](UserLeaveOpinionHandler& handler, ModalScript& script) {
             script.Expect([&](wxDialog*) { endSession(); });
             const askingsession::Answering asked(askingsession::Current());
             handler.RequestOpinion(31, "eric", Chair::EAST, 0, 0);
         }},
        {"waiting behind a question that holds the program", 1,
         [&](UserLeaveOpinionHandler& handler, ModalScript& script) {
             // The server's question holds the program; the leave question,
             // asked while it stands, waits for it; then the session ends.
             script.Expect([&](wxDialog* dialog) {
                 EXPECT_NE(nullptr, dynamic_cast<MessageDialog*>(dialog));
                 {
                     const askingsession::Answering asked(askingsession::Current());
                     handler.RequestOpinion(32, "erin", Chair::EAST, 0, 0);
                 }
                 PumpEvents(3);
                 EXPECT_EQ(1u, handler.PendingCount());
                 endSession();
             });
             const askingsession::Answering asked(askingsession::Current());
             const UnaskedScope unasked;
             EXPECT_EQ(wxCANCEL, MessageDialog::Show("Take part?", wxEmptyString, host.window, wxYES | wxNO, wxYES));
         }},
        {"asked, not open yet", 0,
         [&](UserLeaveOpinionHandler& handler, ModalScript&) {
             {
                 const askingsession::Answering asked(askingsession::Current());
                 handler.RequestOpinion(33, "ed", Chair::EAST, 0, 0);
                 handler.RequestOpinion(34, "eve", Chair::EAST, 0, 0);
             }
             endSession();
         }},
    };
    for (const Case& c : cases) {
        host.calls.clear();
        host.lines.clear();
        UserLeaveOpinionHandler handler(host);
        {
            ModalScript script;
            c.run(handler, script);
            PumpEvents(5);
            EXPECT_EQ(c.shown, script.Shown()) << c.name;
        }
        for (const std::string& answer : Answers())
            EXPECT_NE(std::string::npos, answer.find(" for an ended session")) << c.name << ": " << answer;
        for (const std::string& line : host.SystemLines())
            EXPECT_NE(std::string::npos, line.find(" for an ended session")) << c.name << ": " << line;
        EXPECT_EQ(0u, handler.PendingCount()) << c.name;
        for (wxWindow* window : wxTopLevelWindows)
            EXPECT_EQ(nullptr, dynamic_cast<UserLeaveTableOpinionDialog*>(window)) << c.name;

        // The new session's question opens and is answered.
        host.calls.clear();
        {
            ModalScript script;
            script.Expect([](wxDialog* dialog) {
                EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT));
            });
            {
                const askingsession::Answering asked(askingsession::Current());
                handler.RequestOpinion(40, "fay", Chair::EAST, 0, 0);
            }
            PumpEvents(5);
        }
        EXPECT_EQ(std::vector<std::string>{"LeaveOpinion 40 0"}, Answers()) << c.name;
    }
}

// A question of the server that runs modally holds the program: a leave
// question asked while it stands waits, and opens once it is answered (not
// inside its run, where it would stand behind it and disable it).
TEST_F(LeaveOpinion, AQuestionAskedWhileAnotherHoldsTheProgramOpensOnceThatOneIsAnswered)
{
    UserLeaveOpinionHandler handler(host);
    ModalScript script;
    script.Expect([&](wxDialog* dialog) {
        EXPECT_NE(nullptr, dynamic_cast<MessageDialog*>(dialog));
        handler.RequestOpinion(35, "ezra", Chair::EAST, 0, 0);
        PumpEvents(5);
        EXPECT_EQ(1, script.Shown()) << "the leave question opened inside the other's run";
        EXPECT_EQ(1u, handler.PendingCount());
        EXPECT_TRUE(ClickButton(dialog, MessageDialog::ID_YES));
    });
    script.Expect([](wxDialog* dialog) {
        EXPECT_NE(nullptr, dynamic_cast<UserLeaveTableOpinionDialog*>(dialog));
        EXPECT_TRUE(ClickButton(dialog, UserLeaveTableOpinionDialog::ID_DONT_REPORT));
    });
    {
        const UnaskedScope unasked;
        EXPECT_EQ(wxYES, MessageDialog::Show("Take part?", wxEmptyString, host.window, wxYES | wxNO, wxYES));
    }
    PumpEvents(5);
    EXPECT_EQ(2, script.Shown());
    EXPECT_EQ(std::vector<std::string>{"LeaveOpinion 35 0"}, Answers());
}

}  // namespace
