/*
 * Plays the server's side for commands that wait for a reply. Request looks the command up in a
 * table, builds several replies to it and puts them either among those ready to go or among those
 * held back; Due counts the held ones down and hands out what is ready. On the way a reply may be
 * mutated, sent twice or delayed, and the figures record how often. The order of the kinds comes
 * from a seeded generator, so it depends on the seed and on the sequence of requests.
 */
#include "hostile/answers.h"

#include "hostile/mutator.h"

#include <algorithm>
#include <iterator>

namespace hostile {

namespace {

// Ties a command code to the name it is counted under and to the reply that answers it properly;
// Ack means that no other record is expected.
struct Awaited {
    int code;
    const char* name;
    ReplyKind own;
};

// The client's commands sent with a reply callback (or waiting for a record
// of their own).
const Awaited AWAITED[] = {
    {34, "user search", ReplyKind::UserFound},
    {2015, "user-name check", ReplyKind::Username},
    {2049, "participant information", ReplyKind::Participant},
    {2048, "server log", ReplyKind::Log},
    {7, "played board by number", ReplyKind::PlayedBoard},
    {68, "played board by id", ReplyKind::PlayedBoard},
    {2033, "convention card", ReplyKind::Card},
    {2034, "convention card list", ReplyKind::CardList},
    {24, "identity", ReplyKind::Identity},
    {2030, "games of a player", ReplyKind::GamesPlayed},
    {18, "table list", ReplyKind::Ack},
    {2025, "table list", ReplyKind::Ack},
    {2006, "tournament information", ReplyKind::Ack},
    {2051, "participant added", ReplyKind::Ack},
    {2050, "participant changed", ReplyKind::Ack},
    {2052, "participant moved", ReplyKind::Ack},
    {2022, "participant removed", ReplyKind::Ack},
    {53, "participant added", ReplyKind::Ack},
    {2031, "convention card stored", ReplyKind::Ack},
    {2029, "result set", ReplyKind::Ack},
};

// Null means that nobody waits for this command; Request then sends nothing, and AwaitedName
// passes the null on.
const Awaited* Find(int code)
{
    for (const Awaited& awaited : AWAITED)
        if (awaited.code == code)
            return &awaited;
    return nullptr;
}

// A deal of 52 distinct cards, as the server writes it.
std::string Deal()
{
    // Runs from 'B' to 'u', leaving out 'A', which would be card index 0.
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    return deal;
}

}  // namespace

const char* AwaitedName(int code)
{
    const Awaited* awaited = Find(code);
    return awaited ? awaited->name : nullptr;
}

// Only some kinds carry the sequence number; Card and PlayedBoard, for instance, ignore it. The
// variant picks among alternative texts and must not be negative, since Abort uses its remainder
// as an index: variant 5 gives the empty reason.
std::string ReplyOf(ReplyKind kind, int sequence, int variant)
{
    const std::string s = std::to_string(sequence);
    std::string text;
    switch (kind) {
    case ReplyKind::Ack: text = "0|" + s; break;
    case ReplyKind::Abort: {
        static const char* const reasons[] = {"refused", "not authorized", ""};
        text = "27|" + s + "|" + reasons[variant % 3];
        break;
    }
    case ReplyKind::Username: text = variant % 2 ? "1013|" + s + "|1|anna" : "1013|" + s + "|0|"; break;
    case ReplyKind::UserFound:
        text = variant % 2 ? "34|anna|12|3|Friday pairs|4|T4|" + s : "34|anna|0|0||0||" + s;
        break;
    case ReplyKind::Participant: text = "1058|" + s + "|7|0|anna|2|2~3|team|anna|1|1~anna|bert"; break;
    case ReplyKind::Log: text = "1055|" + s + "|30|n|e|s|w|4~1|a line of the log~"; break;
    case ReplyKind::Identity: text = "24|1|anna|Anna Smith|x|likes squeezes|unused|5|6"; break;
    case ReplyKind::Card: text = "1035|anna|8|3|Anna's card|{}|0"; break;
    case ReplyKind::CardList: text = "1036|anna|8~8|a~9|b"; break;
    case ReplyKind::PlayedBoard:
        text = "1001|30|7|1|5|3|2|" + Deal() + "|1|0|7|anna|44|2|0|10|590|60|40|B|1";
        break;
    case ReplyKind::PlayedRecord:
        text = "41|1|30|4|n|e|s|w|1|44|1|10|-620|0|100|451811811811|BCDE|0";
        break;
    case ReplyKind::GamesPlayed: text = "1061|30|5|-3~40|22"; break;
    }
    return Unescape(text + "$");
}

Answers::Answers(std::uint64_t seed, Mutator& mutator, bool crossing, std::size_t waitingLimit)
    : random_(seed ^ 0x5eed5eedULL), mutator_(mutator), crossing_(crossing), waitingLimit_(waitingLimit)
{
}

void Answers::Request(int sequence, int code)
{
    const Awaited* awaited = Find(code);
    if (!awaited)
        return;
    // Tested before the replies are added, so one request can overshoot the limit. With a limit of
    // 10 and 9 waiting, three kinds sent twice each bring the total to 15.
    if (now_.size() + held_.size() >= waitingLimit_) {
        ++figures_.unanswered;
        return;
    }
    ++figures_.requests;
    ++figures_.byRequest[awaited->name];
    std::vector<ReplyKind> kinds;
    for (int k = 0; k < REPLY_KINDS; ++k) {
        const auto kind = static_cast<ReplyKind>(k);
        // Without crossing, only the acknowledgement, the abort and the command's own reply
        // remain; with it, replies meant for other commands come as well.
        if (crossing_ || kind == ReplyKind::Ack || kind == ReplyKind::Abort || kind == awaited->own)
            kinds.push_back(kind);
    }
    // Any order: an abort may come before the record, the acknowledgement
    // before or after the reply that carries data.
    std::shuffle(kinds.begin(), kinds.end(), random_);
    // The first reply takes the callback: each kind in turn comes first,
    // now, so that each reaches every kind of waiting callback.
    const auto lead = std::find(kinds.begin(), kinds.end(),
                                static_cast<ReplyKind>(figures_.requests % REPLY_KINDS));
    // A kind filtered out above cannot lead, and the shuffled order then stands. Otherwise the
    // rotation moves the lead to the front and keeps the order of the rest: Ack, Log, Abort with
    // Abort leading becomes Abort, Ack, Log.
    if (lead != kinds.end())
        std::rotate(kinds.begin(), lead, lead + 1);
    bool first = true;
    for (ReplyKind kind : kinds) {
        std::string bytes = ReplyOf(kind, sequence, static_cast<int>(Below(6)));
        // Mutated before copying, so both copies carry the same bytes.
        if (Below(5) == 0) {
            bytes = mutator_.Vary(bytes);
            ++figures_.mutated;
        }
        const int copies = Below(3) == 0 ? 2 : 1;
        if (copies == 2)
            ++figures_.twice;
        for (int copy = 0; copy < copies; ++copy) {
            // Only the very first copy skips Queue; its duplicate may already be delayed.
            if (first)
                now_.push_back(bytes);
            else
                Queue(bytes);
            first = false;
        }
    }
}

void Answers::Queue(std::string bytes)
{
    if (Below(4) == 0) {
        held_.push_back({std::move(bytes), 1 + static_cast<int>(Below(3))});
        ++figures_.late;
    } else {
        now_.push_back(std::move(bytes));
    }
}

std::vector<std::string> Answers::Due(std::size_t most)
{
    // Counting down comes before the selection below, so a reply held for one batch can leave in
    // the very next call, behind those already waiting.
    for (auto it = held_.begin(); it != held_.end();) {
        if (--it->batches <= 0) {
            now_.push_back(std::move(it->bytes));
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    std::vector<std::string> out;
    // What exceeds the maximum stays in order for the next call: of five ready replies and a
    // maximum of 3, two remain.
    if (now_.size() <= most) {
        out = std::move(now_);
        now_.clear();
    } else {
        out.assign(std::make_move_iterator(now_.begin()), std::make_move_iterator(now_.begin() + most));
        now_.erase(now_.begin(), now_.begin() + most);
    }
    // Counted when handed out, each copy separately, so replies still waiting are not included.
    figures_.replies += static_cast<long>(out.size());
    return out;
}

}  // namespace hostile
