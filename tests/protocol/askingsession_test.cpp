// Which session the code running now answers: the innermost scope's, and
// after the modal run of a box whose session has ended, that ended session,
// whether a scope holds the run or none does (then until the loop next
// dispatches).
#include "protocol/askingsession.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The loop: what it was asked to call at its next dispatch.
std::vector<void (*)()> atNextDispatch;

class AskingSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        atNextDispatch.clear();
        askingsession::SetLoop([](void (*call)()) { atNextDispatch.push_back(call); });
        asked = askingsession::Current();
    }
    void TearDown() override
    {
        Dispatch();
        askingsession::SetLoop(nullptr);
    }
    // The loop dispatches.
    static void Dispatch()
    {
        const auto calls = atNextDispatch;
        atNextDispatch.clear();
        for (auto call : calls)
            call();
    }

    askingsession::Id asked = 0;
};

TEST_F(AskingSession, OutsideAnyScopeWhatFollowsTheRunAnswersTheEndedSessionUntilTheLoopDispatches)
{
    askingsession::EndCurrent();  // while the box stood
    askingsession::EndedSessionsAnswerFollows();
    EXPECT_TRUE(askingsession::AnswersEndedSession()) << "a command after the run would go out";
    EXPECT_TRUE(askingsession::AnswersEndedSessionsQuestion()) << "a line after the run would be written";
    EXPECT_TRUE(askingsession::HasEnded(askingsession::OwnerOfNewQuestions())) << "a box after the run would open";
    {
        // The program's own doing inside it answers no one.
        const askingsession::ProgramsOwn own;
        EXPECT_FALSE(askingsession::AnswersEndedSession());
    }
    EXPECT_TRUE(askingsession::AnswersEndedSession()) << "the scope inside ended it";
    // A later box's run, before the loop dispatches, asks it once.
    askingsession::EndedSessionsAnswerFollows();
    ASSERT_EQ(1u, atNextDispatch.size());

    Dispatch();
    EXPECT_FALSE(askingsession::AnswersEndedSession()) << "the user's own doing after it answers an ended session";
    EXPECT_FALSE(askingsession::AnswersEndedSessionsQuestion());
    EXPECT_EQ(askingsession::Current(), askingsession::AnsweredNow());
    EXPECT_EQ(askingsession::Current(), askingsession::OwnerOfNewQuestions());
}

// Inside a scope what follows the run answers that scope's session until it
// ends, and the loop is not asked: news of the session that has ended, the
// answer of a question of it, the program's own doing (which answers no one).
TEST_F(AskingSession, InsideAScopeWhatFollowsTheRunAnswersThatScopesSession)
{
    using Kind = askingsession::Answering::Kind;
    struct Case {
        const char* name;
        bool programsOwn;
        Kind kind;
        bool endedBefore;  // the scope's session has ended before the run returns
        bool endedAfter;
        bool questionAfter;
    };
    const Case cases[] = {
        {"news", false, Kind::News, true, true, true},
        {"an answer", false, Kind::Answer, true, true, true},
        {"the program's own doing", true, Kind::News, false, false, false},
    };
    for (const Case& c : cases) {
        const askingsession::Id session = askingsession::Current();
        {
            std::optional<askingsession::Answering> answering;
            std::optional<askingsession::ProgramsOwn> own;
            if (c.programsOwn)
                own.emplace();
            else
                answering.emplace(session, c.kind);
            askingsession::EndCurrent();
            EXPECT_EQ(c.endedBefore, askingsession::AnswersEndedSession()) << c.name;
            askingsession::EndedSessionsAnswerFollows();
            EXPECT_EQ(c.endedAfter, askingsession::AnswersEndedSession()) << c.name;
            EXPECT_EQ(c.questionAfter, askingsession::AnswersEndedSessionsQuestion()) << c.name;
            EXPECT_EQ(c.questionAfter, askingsession::HasEnded(askingsession::OwnerOfNewQuestions())) << c.name;
        }
        EXPECT_TRUE(atNextDispatch.empty()) << c.name;
        EXPECT_FALSE(askingsession::AnswersEndedSession()) << c.name;
    }
}

// A program without a loop has nothing that ends it: what follows a run
// outside any scope is the user's own doing, as before any box ran.
TEST_F(AskingSession, WithoutALoopWhatFollowsARunOutsideAnyScopeIsTheUsersOwn)
{
    askingsession::SetLoop(nullptr);
    askingsession::EndCurrent();
    askingsession::EndedSessionsAnswerFollows();
    EXPECT_FALSE(askingsession::AnswersEndedSession());
    EXPECT_EQ(askingsession::Current(), askingsession::OwnerOfNewQuestions());
}

}  // namespace
