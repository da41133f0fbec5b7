// The receiver and its handlers under a stream of damaged server messages.
//
// Typical messages of many kinds (log-on reply, configuration, table lists,
// a board with its calls and cards, chat, votes, tournaments, the carousel,
// results, convention cards, system messages) are damaged in a fixed,
// repeatable way: cut short, fields duplicated, swapped or dropped, stray
// record separators and counts, numbers replaced by words or by numbers far
// out of range, broken UTF-8, huge counts. The stream is fed in uneven reads
// through the socket path. Nothing may crash or hang, no handler may let an
// exception out to the receive loop, nothing but a deliberate report of a
// damaged message may be raised, and after every damaged message a valid one
// is still handled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "model/conventioncarddefaults.h"
#include "model/activitytype.h"
#include "model/tournament.h"
#include "protocol/commandcodes.h"
#include "protocol/messagereader.h"
#include "protocol/support/srvfixture.h"

namespace {

// A small generator of our own, so that the stream is the same on every
// standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. n-1 (n > 0).
    std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Next() % n); }

private:
    std::uint64_t state_;
};

std::string Deal()
{
    std::string deal;
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    return deal;
}

// Valid messages in readable form (| ends a field, ~ a record), without
// their final 0x06.
std::vector<std::string> TypicalMessages()
{
    const std::string deal = Deal();
    std::vector<std::string> messages = {
        // connection and user
        "9|0|Anna|30|2|hello",
        "9|3|Wrong password",
        "43|7|0|Lobby|10|12|0|0|0|1|25|4|1",
        "5|Server going down",
        "32|7|1|0|0|1",
        "42|https://example.org/news",
        "52|4|1|8|1",
        "1000|17",
        "1002|1|1|3|1",
        "1005",
        "1013|5|1|anna",
        "1017|0|60500|6.5",
        "1047|3~1|https://example.org/help~2|https://example.org/faq",
        "1049|head~1|0|2~9|0|2~4|0|1",
        "1056|1|url=https://example.org/x.exe",
        // activities
        "45|2|600",
        "63|1|0|Lobby|-1|0|12|3|Friday pairs|4711|2",
        "1006|8|2|Teams",
        "1007|8|2|Teams",
        "1046|header~5|1|Comp|0|1|1~7|0|Lobby|0|0|0",
        "1048|4|10|20|30",
        // tables
        "17|8|17|2|0|anna|1|2|me|0",
        "44|17|anna|fun|1|0|1|0|12|1|5|6|1|0|1|1|0",
        "1015|4|Table 4|lbl|1|0|1|0|12|1|5|6|0|0|1|0|1",
        "1016|4",
        "1024|11|9|99|2|serious|16|1|17|1|18|2",
        "1025|5~3|bert|1|0|1|1|12|1|3|4|lbl|0||0~4|carl|1|0|1|1|12|1|3|4|lbl|0||0",
        "1025|5|2|0~4|dora|1|0|1|1|12|0|1|2|x|0||1|2|sortme",
        // the board
        "10|2|70|1|7|" + deal + "|0|1",
        "1||0|0|142|5+ spades",
        "1||0|1|811",
        "11||1|14",
        "11||2|27",
        "13|anna|0|" + deal.substr(0, 13),
        "16|2|70|1|7|" + deal + "|0|1|141811811811|Ob",
        "20|all trumps|13|4712",
        "21|4712|1|1",
        "30|3|120|-50|2|1",
        "23",
        "31",
        "1028|9|bert|1|0|0",
        "1030|1|0|anna",
        "1044|1",
        "1044|0",
        "1045|1",
        "1059|https://video.example.org/room/5",
        "1060|3|1",
        // users and chat
        "2|anna|table 4|me|hello|0|2",
        "22|anna|carl|bert|2|4|0|0",
        "24|1|anna|Anna Smith|x|likes squeezes|unused|5|6",
        "34|anna|12|3|Friday pairs|4|bert|3",
        "1018|1~anna|1|3|5|0|friend~bert|0|101|0|1|~carl|1|2|15|2|",
        // votes and invitations
        "1040|3|41|1|anna|1",
        "1041|0|41",
        "1043|8|42|1",
        "1050|8|42|2|bert",
        "1054|0|1|88|anna|x|2|Lions|Tigers|bert|16",
        // tournaments and teams
        "1008|7|1|n|0|2|1|1|3|8|600|2026-12-20 19:30|-6|1|1|9|a|b|14|5|1|6|7|2|3|r|18|1|1|1",
        "48|1|2|1|3|4|5|600|x|1|9|6|3|1|1",
        "46|2|3",
        "47|7|2",
        "1003|7|2|anna|1~me|1|anna|0|c|1|d|0",
        "1032|7|n|x|anna|1|3|5~a|b|c|d",
        "1033|7|n|x|anna|1|3|4",
        "1009|7|a|b",
        "1057|7~1|0|2|t~2|a|1|4~2|0|1|u",
        "1058|0|1|0|n|2|2~3|t|a|1|1~a|b",
        "1053|3|h|1|16|0|3|1|2~11|a|b|c|d|5~12|e|f|g|h|-5",
        "1019|x|y|A|B",
        "1051|2|4|a|t|0|9",
        "1052|td|1|12",
        // carousel and competitions
        "1020|2|1",
        "1021|1|1",
        "1022|3|1|p",
        "1023|1|1|2|0",
        "1042|3|2|1|0",
        "1027|h~1|4|1|7|2026-03-01~",
        "1026|h~1|4|0|5|3|2|44|2|9|1|2|1|0|1~",
        // results
        "1001|30|7|1|5|3|2|BCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstu|1|0|7|a|44|2|0|10|590|60|40|B|1",
        "41|1|30|4|n|e|s|w|1|44|1|10|-620|0|100|451811811811|BCDE|0",
        "1031|30|a|-1",
        "1061|30|5|-3~40|22",
        "1010|30",
        "1011|30|4",
        "1055|0|30|n|e|s|w|4~1|l~",
        // convention cards
        "1035|me|8|3|n|{}|0",
        "1036|me|8~8|a~9|b",
        "1037|a|0|1~b|1|0",
        // system messages
        "19|3",
        "19|9|Bob|2",
        "19|33|5|Bob",
        "19|8|Bob|4|7",
        "19|62|42|Spring Cup|100",
        "19|77|30|Anna",
        "19|99|SRV_NEW|Hallo \\1|Hello \\1~10|Bob",
        // the dispatcher's own
        "0|5",
        "27|6|refused",
    };
    return messages;
}

// Every system message id with arguments of the usual kinds, and a nested
// message inside a nested one.
std::vector<std::string> SystemMessages()
{
    std::vector<std::string> messages;
    for (int id = 0; id <= 140; ++id)
        messages.push_back("19|" + std::to_string(id) + "|Bob|2|3|Spring Cup|100|anna");
    messages.push_back("19|98|A|Een \\1|One \\1~99|B|Twee \\2|Two \\2~10|x|y");
    return messages;
}

// Fields of a message split at the field ends (record ends stay inside).
std::vector<std::string> Fields(const std::string& wire)
{
    std::vector<std::string> out(1);
    for (char c : wire) {
        if (c == '\x02')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string Join(const std::vector<std::string>& fields)
{
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? "\x02" : "") + fields[i];
    return out;
}

const char* const kStrangeNumbers[] = {
    "x", "north", "", " ", "-", "+5", "1.5", "0x10", "١٢",
    "99999999999999999999999", "2147483647", "2147483648", "-2147483648", "-2147483649", "-1", "1000000000",
    "65535", "4294967296",
};
const char* const kBadUtf8[] = {
    "\xC3\x28", "\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xE2\x82", "\xF4\x90\x80\x80", "\x80",
};
const std::string kStrangeTexts[] = {
    "\xC3\xA9t\xC3\xA9 \xE2\x99\xA0", "%s%n%d", "\\1\\2\\9", "~", "..\\..\\x", std::string(3000, 'w'),
};

// One damage applied to a message (wire form without its 0x06; the code is
// the first field). Returns the damaged message.
std::string Damage(const std::string& message, Random& random)
{
    std::vector<std::string> fields = Fields(message);
    const std::size_t n = fields.size();
    switch (random.Below(14)) {
    case 0: // cut short at any byte
        return message.substr(0, random.Below(message.size() + 1));
    case 1: { // a field twice
        const std::size_t i = random.Below(n);
        fields.insert(fields.begin() + i, fields[i]);
        return Join(fields);
    }
    case 2: { // two fields swapped (not the code)
        if (n < 3)
            return message + "\x02" + message;
        const std::size_t i = 1 + random.Below(n - 1), j = 1 + random.Below(n - 1);
        std::swap(fields[i], fields[j]);
        return Join(fields);
    }
    case 3: { // a field left out
        if (n < 2)
            return message;
        fields.erase(fields.begin() + 1 + random.Below(n - 1));
        return Join(fields);
    }
    case 4: { // a stray record separator anywhere
        std::string out = message;
        out.insert(random.Below(out.size() + 1), 1, '\x03');
        return out;
    }
    case 5: { // a field replaced by a word or a number out of range
        const std::size_t i = n > 1 ? 1 + random.Below(n - 1) : 0;
        fields[i] = kStrangeNumbers[random.Below(std::size(kStrangeNumbers))];
        return Join(fields);
    }
    case 6: { // broken UTF-8 inside a field
        std::string out = message;
        out.insert(random.Below(out.size() + 1), kBadUtf8[random.Below(std::size(kBadUtf8))]);
        return out;
    }
    case 7: { // every number field huge or negative
        const char* value = random.Below(2) ? "2147483647" : "-2147483648";
        for (std::size_t i = 1; i < n; ++i)
            if (!fields[i].empty() && fields[i].find_first_not_of("-0123456789") == std::string::npos)
                fields[i] = value;
        return Join(fields);
    }
    case 8: { // a long run of extra records or fields
        std::string out = message;
        const std::size_t copies = 50 + random.Below(400);
        const std::string piece = random.Below(2) ? "\x03" "1\x02" "a\x02" : "\x02" "7";
        for (std::size_t i = 0; i < copies; ++i)
            out += piece;
        return out;
    }
    case 9: { // a text field replaced by odd text
        const std::size_t i = n > 1 ? 1 + random.Below(n - 1) : 0;
        fields[i] = kStrangeTexts[random.Below(std::size(kStrangeTexts))];
        return Join(fields);
    }
    case 10: { // a stray count end, NUL or message end inside
        static const char stray[] = {'\x07', '\0', '\x06', '\x02'};
        std::string out = message;
        out.insert(random.Below(out.size() + 1), 1, stray[random.Below(sizeof stray)]);
        return out;
    }
    case 11: { // the code replaced
        static const char* const codes[] = {"", "x", "-1", "99999999999", "1062", "1999", "07", " 9"};
        fields[0] = codes[random.Below(std::size(codes))];
        return Join(fields);
    }
    case 12: { // fields moved into a record of their own
        if (n < 3)
            return message + "\x03";
        const std::size_t i = 1 + random.Below(n - 1);
        fields[i] = "\x03" + fields[i];
        return Join(fields);
    }
    default: { // two damages at once
        const std::string once = Damage(message, random);
        return Damage(once.empty() ? message : once, random);
    }
    }
}

// The application object of these tests: a current tournament and a
// convention-card store to reach the deeper paths, and a record of every
// exception that was not a deliberate report of a damaged message.
class RobustCore : public SrvCore {
public:
    ConventionCardDefaults cardStore;
    int currentTournamentId = 7;
    std::vector<std::string> unexpected;

    RobustCore() { cards = &cardStore; }
    Tournament* GetCurrentTournament() override { return tournaments.getOrCreate(currentTournamentId).get(); }
    void RaiseException(const std::string& place, const std::exception& e) override
    {
        FakeCore::RaiseException(place, e);
        if (!dynamic_cast<const MalformedMessage*>(&e) || place.find("ServerRequest::") == std::string::npos)
            unexpected.push_back("[" + place + "] " + typeid(e).name() + ": " + e.what());
    }
};

// Ends the process with the message that was being handled when the stream
// takes far longer than it should (a handler that never returns).
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : thread_([this, limit] { Watch(limit); }) {}
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    void SetCurrent(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        current_ = text;
    }

private:
    void Watch(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wake_.wait_for(lock, limit, [this] { return done_; })) {
            std::fprintf(stderr, "Hang while handling: %s\n", Show(current_).c_str());
            std::abort();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string current_;
    std::thread thread_;
};

class Robustness : public ::testing::Test {
protected:
    RecordingGameObserver observer;  // outlives the game that calls it
    RobustCore core;
    Subscription observerSubscription;  // ends before the game
    FakeFrame frame;
    SrvSettings settings;
    ManualClock clock;
    ServerRequest request{core, frame, settings, clock};
    ServerCommand command{core, frame, settings, clock};
    KeyTranslator keys;

    void SetUp() override
    {
        serverCommand = &command;
        translator = &keys;
        core.SetLoggedOn(true);
        core.user.userName = "me";
        observerSubscription = core.game.Subscribe(&observer);
        core.user.chair = Chair::SOUTH;
        frame.tableController.table.host = "anna";
        core.tournaments.getOrCreate(7)->participantType = 2;
        settings.activityType = ACTIVITY_TEAMS;
    }
    void TearDown() override
    {
        serverCommand = nullptr;
        translator = nullptr;
    }

    // The bytes through the socket path, in reads of uneven size.
    void Feed(const std::string& wire, Random& random)
    {
        ScriptedTransport socket;
        for (std::size_t at = 0; at < wire.size();) {
            const std::size_t size = 1 + random.Below(random.Below(4) ? 64 : 4096);
            socket.chunks.push_back(wire.substr(at, size));
            at += size;
        }
        // Each read takes at least one byte while the buffer has room, and a
        // full buffer is dropped; the bound only keeps a fault from hanging.
        for (std::size_t reads = 0; !socket.chunks.empty() && reads < 4 * wire.size() + 4; ++reads)
            request.HandleSocketInput(&socket);
    }

    // A valid chat line is handled (the receiver and its state survived).
    ::testing::AssertionResult ValidMessageHandled(int round, Random& random)
    {
        const std::string text = "still here " + std::to_string(round);
        core.SetLoggedOn(true);  // a damaged log-off must not hide the next message
        const std::size_t before = frame.chatHandler.calls.size();
        Feed(Wire("2|zed|t1|me|" + text + "|0|0$"), random);
        if (frame.chatHandler.calls.size() != before + 1 ||
            frame.chatHandler.calls.back().find(text) == std::string::npos)
            return ::testing::AssertionFailure() << "the valid chat line was not handled";
        if (request.GetBufferLength() != 0)
            return ::testing::AssertionFailure() << request.GetBufferLength() << " bytes left in the buffer";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(Robustness, DamagedMessagesNeitherCrashNorStopTheReceiver)
{
    const std::vector<std::string> typical = TypicalMessages();
    const std::vector<std::string> system = SystemMessages();
    // A fixed seed; another one can be tried with TOLVEN_ROBUSTNESS_SEED.
    const char* seed = std::getenv("TOLVEN_ROBUSTNESS_SEED");
    Random random(seed ? std::strtoull(seed, nullptr, 10) : 20261214);
    Watchdog watchdog(std::chrono::seconds(60));
    const auto start = std::chrono::steady_clock::now();
    const int rounds = 20000;
    int failures = 0;

    for (int round = 0; round < rounds && failures < 10; ++round) {
        const std::vector<std::string>& pool = random.Below(4) == 0 ? system : typical;
        const std::string& message = pool[random.Below(pool.size())];
        std::string damaged = Damage(Wire(message), random);
        damaged += '\x06';
        if (random.Below(5) == 0)
            damaged += std::to_string(random.Next() % 100000) + '\x07';  // the count that may follow
        watchdog.SetCurrent(damaged);

        const std::size_t reported = core.unexpected.size();
        Feed(damaged, random);
        if (core.unexpected.size() != reported) {
            ++failures;
            ADD_FAILURE() << Show(damaged) << " (from " << message << "): " << core.unexpected.back();
        }
        // A message end inside the damage can leave its tail unfinished; a
        // message end of its own closes it.
        if (request.GetBufferLength() != 0)
            Feed(std::string(1, '\x06'), random);
        const ::testing::AssertionResult handled = ValidMessageHandled(round, random);
        if (!handled) {
            ++failures;
            ADD_FAILURE() << "after " << Show(damaged) << " (from " << message << "): " << handled.message();
        }
        // Now and then the valid messages too, so that the state the damaged
        // ones meet changes (a board in play, tables listed, a tournament).
        if (round % 7 == 0)
            Feed(Wire(typical[random.Below(typical.size())] + "$"), random);
        if (round % 50 == 0)
            Feed(Wire("10|2|70|1|7|" + Deal() + "|0|1$1||0|0|142|x$1||0|1|811$1||0|2|811$1||0|3|811$11||1|14$"), random);
    }

    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 30.0) << "the stream took far too long";
    EXPECT_EQ(failures, 0);
}

TEST_F(Robustness, AStreamDamagedAcrossMessageEndsIsReadOn)
{
    // Runs of valid messages with bytes lost, changed or added anywhere, so
    // that messages run into each other or split in two.
    const std::vector<std::string> typical = TypicalMessages();
    const char* seed = std::getenv("TOLVEN_ROBUSTNESS_SEED");
    Random random(seed ? std::strtoull(seed, nullptr, 10) : 4711);
    Watchdog watchdog(std::chrono::seconds(60));
    static const char bytes[] = {'\x02', '\x03', '\x06', '\x07', '\0', '7', 'x', '\xC3', '\xFF'};
    int failures = 0;
    for (int round = 0; round < 1500 && failures < 10; ++round) {
        std::string stream;
        for (int i = 0; i < 12; ++i)
            stream += Wire(typical[random.Below(typical.size())] + "$");
        for (std::size_t k = 1 + random.Below(6); k > 0 && !stream.empty(); --k) {
            const std::size_t at = random.Below(stream.size());
            switch (random.Below(3)) {
            case 0: stream.erase(at, 1 + random.Below(8)); break;
            case 1: stream[at] = bytes[random.Below(sizeof bytes)]; break;
            default: stream.insert(at, 1, bytes[random.Below(sizeof bytes)]); break;
            }
        }
        watchdog.SetCurrent(stream);
        const std::size_t reported = core.unexpected.size();
        Feed(stream + "\x06", random);
        if (core.unexpected.size() != reported) {
            ++failures;
            ADD_FAILURE() << Show(stream) << ": " << core.unexpected.back();
        }
        const ::testing::AssertionResult handled = ValidMessageHandled(round, random);
        if (!handled) {
            ++failures;
            ADD_FAILURE() << "after " << Show(stream) << ": " << handled.message();
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST_F(Robustness, HugeAndOversizedMessagesAreDroppedAndTheNextIsHandled)
{
    Random random(7);
    const std::string huge[] = {
        std::string("2\x02") + std::string(130000, 'a') + "\x06",                 // longer than a message may be
        std::string("1025\x02" "5") + std::string(30000, '\x03') + "\x06",        // records without fields
        std::string("1057\x02" "7") + [] {                                          // many participants
            std::string s;
            for (int i = 0; i < 5000; ++i)
                s += "\x03" + std::to_string(i) + "\x02" "0\x02" "2\x02" "t\x02";
            return s;
        }() + "\x06",
        std::string(250000, 'z'),                                                  // a full buffer, no end
        std::string("99999999999999999999\x07") + "\x06",
    };
    for (const std::string& wire : huge) {
        Feed(wire + "\x06", random);
        ASSERT_TRUE(ValidMessageHandled(0, random)) << Show(wire.substr(0, 40));
        EXPECT_TRUE(core.unexpected.empty()) << core.unexpected.front();
    }
}

}  // namespace
