// Replies reach only the callback of the command they answer: every kind of
// reply under the sequence number of every kind of waiting request. A reply
// of another kind is dropped (the request keeps waiting for its own); an
// abort reaches every request as a failure with its text, which no callback
// can take for its own kind of payload. Run under the sanitizers too: a
// payload taken for another type is undefined behaviour there.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/contact.h"
#include "model/participant.h"
#include "model/serverlog.h"
#include "protocol/async.h"
#include "protocol/support/srvfixture.h"

namespace {

constexpr int SEQ = 7;

// A request waiting under SEQ; what its callbacks saw, in their own terms.
struct Waiter {
    const char* what;
    std::function<void(ServerCommand&, std::string&)> send;
    const char* ownReply;  // the reply that answers it
    const char* ownResult;
};

std::string Failure(const Async& a) { return "no:" + a.Text(); }

const std::vector<Waiter>& Waiters()
{
    static const std::vector<Waiter> waiters = {
        {"user-name check",
         [](ServerCommand& c, std::string& got) {
             c.UsernameGet("anna", [&got](const Async& a) { got = a.success ? "name:" + a.Text() : Failure(a); });
         },
         "1013|7|1|anna", "name:anna"},
        {"user search",
         [](ServerCommand& c, std::string& got) {
             c.SearchUser("anna", [&got](const Async& a) {
                 const std::shared_ptr<Contact> found = a.As<Contact>();
                 got = found ? "contact:" + found->name + "@" + found->location.host
                             : a.success ? "ok" : Failure(a);
             });
         },
         "34|anna|12|3|Friday|4|bert|7", "contact:anna@bert"},
        {"participant request",
         [](ServerCommand& c, std::string& got) {
             c.TournamentParticipantInfoGet("12", [&got](const Async& a) {
                 const std::shared_ptr<Participant> found = a.As<Participant>();
                 got = found ? "participant:" + found->name : a.success ? "ok" : Failure(a);
             });
         },
         "1058|7|12|1|Team A|2|2", "participant:Team A"},
        {"log request",
         [](ServerCommand& c, std::string& got) {
             c.LogGet(
                 4, 1, [&got](std::shared_ptr<ServerLog> log) { got = "log:" + std::to_string(log->firstId); },
                 [&got](const Async& a) { got = a.success ? "ok" : Failure(a); });
         },
         "1055|7|30|n|e|s|w|4~1|l~", "log:30"},
        {"plain command",
         [](ServerCommand& c, std::string& got) {
             c.TournamentInfoGet(3, [&got](const Async& a) {
                 got = !a.success ? Failure(a) : a.HasPayload() ? "payload" : "ok";
             });
         },
         "0|7", "ok"},
    };
    return waiters;
}

class ReplyMatching : public SrvFixture {};

TEST_F(ReplyMatching, EachReplyReachesOnlyItsOwnKindOfRequest)
{
    // "-": not called, still waiting for its own reply.
    struct Case {
        const char* reply;
        const char* readable;
        std::vector<std::string> results;  // in the order of Waiters()
    };
    const Case cases[] = {
        {"acknowledgement", "0|7", {"-", "-", "-", "ok", "ok"}},
        {"abort", "27|7|refused", {"no:refused", "no:refused", "no:refused", "no:refused", "no:refused"}},
        {"user name", "1013|7|1|anna", {"name:anna", "-", "-", "-", "-"}},
        {"user name unknown", "1013|7|0|", {"no:", "-", "-", "-", "-"}},
        {"user search", "34|anna|12|3|Friday|4|bert|7", {"-", "contact:anna@bert", "-", "-", "-"}},
        {"participant", "1058|7|12|1|Team A|2|2", {"-", "-", "participant:Team A", "-", "-"}},
        {"log", "1055|7|30|n|e|s|w|4~1|l~", {"-", "-", "-", "log:30", "-"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.results.size(), Waiters().size());
        for (std::size_t w = 0; w < Waiters().size(); ++w) {
            const Waiter& waiter = Waiters()[w];
            const std::string where = std::string(c.reply) + " under a " + waiter.what;
            command.Reset();
            command.SetNextSequence(SEQ);
            std::string got = "-";
            waiter.send(command, got);
            Receive(c.readable);
            EXPECT_EQ(got, c.results[w]) << where;
            if (got != "-")
                continue;
            // Dropped: the request still gets its own reply, once.
            Receive(waiter.ownReply);
            EXPECT_EQ(got, waiter.ownResult) << where;
            got = "-";
            Receive(waiter.ownReply);
            EXPECT_EQ(got, "-") << where;
        }
    }
    EXPECT_EQ(Malformed(), 0);
}

TEST_F(ReplyMatching, ADroppedReplyIsLoggedWithBothKinds)
{
    command.SetNextSequence(SEQ);
    command.UsernameGet("anna", [](const Async&) {});
    core.printed.clear();
    Receive("34|anna|12|3|Friday|4|bert|7");
    Receive("1013|8|1|anna");
    ASSERT_EQ(core.printed.size(), 2u);
    EXPECT_NE(core.printed[0].find("ServerRequest::SearchUser()"), std::string::npos) << core.printed[0];
    EXPECT_NE(core.printed[0].find("CMD_SEARCH_USER"), std::string::npos) << core.printed[0];
    EXPECT_NE(core.printed[0].find("CLI_USERNAME_GET"), std::string::npos) << core.printed[0];
    EXPECT_NE(core.printed[1].find("ServerRequest::Username()"), std::string::npos) << core.printed[1];
    EXPECT_EQ(command.GetCallbackCount(), 1u);
}

TEST(AsyncPayload, AnsweredOnlyAsItsOwnType)
{
    const Async contact(true, std::make_shared<Contact>("anna"));
    EXPECT_NE(contact.As<Contact>(), nullptr);
    EXPECT_EQ(contact.As<Participant>(), nullptr);
    EXPECT_EQ(contact.As<std::string>(), nullptr);
    EXPECT_EQ(contact.Text(), "");
    EXPECT_TRUE(contact.Holds<Contact>());
    EXPECT_FALSE(contact.Holds<std::string>());

    const Async abort(false, std::make_shared<std::string>("refused"));
    EXPECT_EQ(abort.Text(), "refused");
    EXPECT_EQ(abort.As<Contact>(), nullptr);
    EXPECT_EQ(abort.As<Participant>(), nullptr);

    const Async ack(true);
    EXPECT_FALSE(ack.HasPayload());
    EXPECT_EQ(ack.Text(), "");
    EXPECT_EQ(ack.As<Contact>(), nullptr);
    EXPECT_FALSE(ack.Holds<std::string>());

    // A copy keeps the type; a const view of the type is the same type.
    const Async copy = contact;
    EXPECT_EQ(copy.As<const Contact>()->name, "anna");
}

}  // namespace
