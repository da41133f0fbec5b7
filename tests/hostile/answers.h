#pragma once
// The hostile server's answers to the client's own waiting requests: each
// command the client sends with a reply callback (a user search, a user-name
// check, participant information, the server log, a played board, convention
// cards, an identity, ...) is answered under its sequence number with every
// kind of reply a server sends under such a number (the acknowledgement, an
// abort, a user name, a user found, a participant, a log) and the records
// such requests wait for, each now and then mutated, sent twice or held back
// for a later batch, when the callback is long gone. With crossing off only
// the acknowledgement, an abort and the request's own kind of reply are sent.
//
// A flood of server messages may make the client send a request for each
// (every activity list asks for the tables again): requests seen while
// `waitingLimit` replies still wait for their batch go unanswered, as a
// server that is behind might leave them, rather than growing a backlog that
// takes the rest of the run to send.
//
// Everything is drawn from one seeded generator: a seed gives the same
// answers to the same requests.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace hostile {

class Mutator;

enum class ReplyKind {
    Ack,
    Abort,
    Username,
    UserFound,
    Participant,
    Log,
    Identity,
    Card,
    CardList,
    PlayedBoard,
    PlayedRecord,
    GamesPlayed,
};
constexpr int REPLY_KINDS = 12;

// The client commands answered, with the name the figures show; 0 for one
// that is not answered.
const char* AwaitedName(int code);
// The reply of the kind under the sequence number; `variant` picks among its
// forms (an abort's text, a name known or not, a user present or not).
std::string ReplyOf(ReplyKind kind, int sequence, int variant);

class Answers {
public:
    static constexpr std::size_t NO_LIMIT = std::numeric_limits<std::size_t>::max();

    Answers(std::uint64_t seed, Mutator& mutator, bool crossing, std::size_t waitingLimit = NO_LIMIT);

    // A client frame seen: a command that waits gets its replies queued.
    void Request(int sequence, int code);
    // The replies for the next batch, at most `most`: those of the requests
    // seen since the last call and the late ones whose batch has come; the
    // rest wait, in their order, for the next call.
    std::vector<std::string> Due(std::size_t most = NO_LIMIT);
    // Replies still held back.
    std::size_t HeldBack() const { return held_.size(); }

    struct Figures {
        long requests = 0;
        long replies = 0;
        long late = 0;
        long twice = 0;
        long mutated = 0;
        long unanswered = 0;  // requests seen while the backlog was full
        std::map<std::string, long> byRequest;  // requests answered, by name
    };
    const Figures& Counts() const { return figures_; }

private:
    struct Late {
        std::string bytes;
        int batches = 0;  // batches still to wait
    };
    void Queue(std::string bytes);
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(random_() % n); }

    std::mt19937_64 random_;
    Mutator& mutator_;
    bool crossing_;
    std::size_t waitingLimit_;
    std::vector<std::string> now_;
    std::vector<Late> held_;
    Figures figures_;
};

}  // namespace hostile
