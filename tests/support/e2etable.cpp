/*
 * Reads the program's log as a series of table accounts, and scripts the server's side of a played
 * board. Each look goes through the whole log anew and keeps the marked accounts; the waits repeat
 * it until the newest one fits, and the small readers pick single details out of its text. To
 * await the effect of an action, take TablesWritten before the action and hand the count to
 * WaitForTableAfter, so that an older account already holding the text does not end the wait.
 */
#include "support/e2etable.h"

#include "support/patience.h"

#include <regex>
#include <sstream>
#include <thread>

using namespace std::chrono_literals;

namespace {

// The accounts to act on in the log, oldest first: whole lines only (the
// program may still be writing the last one, and a long account reaches
// the log in pieces), each the last of the accounts written together (it
// ends with the mark; those before tell the table before its frame).
std::vector<std::string> ActOnTables(const std::string& text)
{
    std::vector<std::string> tables;
    const std::string mark = " [act on]";
    std::size_t start = 0;
    // The step moves `start` past the newline even after a `continue`; text behind the last
    // newline is never looked at.
    for (std::size_t end = text.find('\n'); end != std::string::npos; start = end + 1, end = text.find('\n', start)) {
        const std::size_t at = text.find("Table after ", start);
        // A match beyond `end` belongs to a later line, which gets its own round.
        if (at == std::string::npos || at > end)
            continue;
        const std::string line = text.substr(at, end - at);
        // The length is tested first: on a shorter line the subtraction would wrap around and
        // compare would throw.
        if (line.size() >= mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0)
            tables.push_back(line);
    }
    return tables;
}

}  // namespace

std::string LastTable(const ProgramRunner& program)
{
    const std::vector<std::string> tables = ActOnTables(program.Log());
    return tables.empty() ? std::string() : tables.back();
}

std::size_t TablesWritten(const ProgramRunner& program)
{
    return ActOnTables(program.Log()).size();
}

std::string WaitForTableAfter(const ProgramRunner& program, std::size_t written, const std::string& text,
                              std::chrono::milliseconds timeout)
{
    const auto end = PatientDeadline(timeout);
    std::string table;
    while (std::chrono::steady_clock::now() < end) {
        // Count and text come from the same reading of the log. With `written` 3, a fourth account
        // must be there and the newest must hold the text.
        const std::vector<std::string> tables = ActOnTables(program.Log());
        table = tables.empty() ? std::string() : tables.back();
        if (tables.size() > written && table.find(text) != std::string::npos)
            return table;
        std::this_thread::sleep_for(20ms);
    }
    // After a time-out this may be an old account that holds the text.
    return table;
}

std::string WaitForTable(const ProgramRunner& program, const std::string& text, std::chrono::milliseconds timeout)
{
    return WaitForTable(
        program, [&text](const std::string& table) { return table.find(text) != std::string::npos; }, timeout);
}

std::string WaitForTable(const ProgramRunner& program, const std::function<bool(const std::string&)>& wanted,
                         std::chrono::milliseconds timeout)
{
    const auto end = PatientDeadline(timeout);
    std::string table;
    while (std::chrono::steady_clock::now() < end) {
        table = LastTable(program);
        // While the log has no account yet, `wanted` is asked about "" and must cope with it.
        if (wanted(table))
            return table;
        std::this_thread::sleep_for(20ms);
    }
    return table;
}

bool TakesClicks(const std::string& table, const std::string& hand)
{
    // Without the section nothing is known of the locks, so the answer is no; a section that is
    // there but empty locks no hand.
    if (table.find("[click lock: ") == std::string::npos)
        return false;
    std::istringstream locked(Section(table, "click lock"));
    std::string letter;
    while (locked >> letter)
        if (letter == hand)
            return false;
    return true;
}

bool Where(const std::string& table, const std::string& name, int& x, int& y)
{
    // The name must stand at the start or after a blank or colon, so "A" does not match inside
    // "DA@812,640". It goes into the pattern as it is, so characters special to a regex act as
    // such. Groups 2 and 3 are the coordinates; `x` and `y` stay untouched when nothing matches.
    const std::regex pattern("(^|[ :])" + name + "@(-?[0-9]+),(-?[0-9]+)");
    std::smatch match;
    if (!std::regex_search(table, match, pattern))
        return false;
    x = std::stoi(match[2]);
    y = std::stoi(match[3]);
    return true;
}

std::string Section(const std::string& table, const std::string& name)
{
    const std::size_t at = table.find("[" + name + ": ");
    if (at == std::string::npos)
        return std::string();
    // The 3 covers the bracket, the colon and the blank: for "play" the text starts 7 characters
    // on.
    const std::size_t start = at + name.size() + 3;
    return table.substr(start, table.find(']', start) - start);
}

std::string Calls(const std::string& table)
{
    std::istringstream cells(Section(table, "auction"));
    std::string calls, cell;
    while (cells >> cell) {
        if (cell == "-")
            continue;
        // The blank goes before each call but the first, so none trails.
        calls += (calls.empty() ? "" : " ") + cell;
    }
    return calls;
}


ScriptedServer& ScriptAliceSeatedSouth(ScriptedServer& server)
{
    constexpr int CMD_LOGIN = 9;
    constexpr int CLI_CONVENTIONCARD_LIST = 2034;
    // The seats are sent only once both list requests have come. The fifth field of a "22" line is
    // the seat: 0 north, 1 east, 2 alice, 3 west. The server is returned so that the caller can go
    // on with the chain.
    return server.Expect(CMD_LOGIN)
        .Send("9|0|alice|20|0|")
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Expect(CLI_CONVENTIONCARD_LIST)
        .Send("1002|1|1")
        .Send("22|north||alice|0|6|0|1")
        .Send("22|east||alice|1|6|0|1")
        .Send("22|west||alice|3|6|0|1")
        .Send("22|alice||alice|2|6|0|0");
}

// The handlers hold references to `calls` and `cards`, so both lists must outlive the script.
void ScriptSouthDeclaresOneNoTrump(ScriptedServer& server, int tricks, std::vector<ScriptedServer::ClientFrame>& calls,
                                   std::vector<ScriptedServer::ClientFrame>& cards)
{
    constexpr int CMD_PLAY_CARD = 11;
    constexpr int CLI_BID = 2045;
    using Frame = ScriptedServer::ClientFrame;
    std::string deal;
    // Card i is the character 'A' + i, from 'B' for card 1 to 'u' for card 52.
    for (int i = 1; i <= 52; ++i)
        deal += static_cast<char>('A' + i);
    ScriptAliceSeatedSouth(server.Accept())
        .NewBoard(2, 70, 1, 7, deal, 2, 1);  // board 7, South deals, nobody vulnerable: South's own hand
    // Each of the client's commands is acknowledged, then echoed.
    server.Expect(CLI_BID, [&calls](const Frame& f) { calls.push_back(f); }, 60s)
        .AckLast()
        .Send("1||0|2|151")  // South 1NT
        .Send("1||0|3|811")
        .Send("1||0|0|811")
        .Send("1||0|1|811");
    // Each hand holds 13 cards in a row: North from 1, East from 14, South from 27, West from 40.
    // Trick 0 is 40, 1, 14, 27, and `tricks` may be at most 13. Nobody else has a club and there
    // are no trumps, so West wins each trick and leads again.
    for (int t = 0; t < tricks; ++t) {
        server.Send("11||3|" + std::to_string(40 + t));  // West leads a club
        if (t == 0)
            server.ShowHand("", 0);  // the dummy's hand after the opening lead (no table parameters: no host)
        // The declarer plays the dummy's card too, so each trick adds two frames to `cards`, the
        // dummy's first: two tricks give four.
        server.Expect(CMD_PLAY_CARD, [&cards](const Frame& f) { cards.push_back(f); }, 30s)
            .AckLast()
            .Send("11||0|" + std::to_string(1 + t))     // dummy's spade, as sent
            .Send("11||1|" + std::to_string(14 + t))    // East's heart
            .Expect(CMD_PLAY_CARD, [&cards](const Frame& f) { cards.push_back(f); }, 30s)
            .AckLast()
            .Send("11||2|" + std::to_string(27 + t));   // South's diamond, as sent
    }
}

std::string RankOfTrick(int t)
{
    // `t` runs from 0 to 12; trick 3 gives "J".
    return std::string(1, "AKQJT98765432"[t]);
}
