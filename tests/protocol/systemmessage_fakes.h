/*
 * Takes a system message from wire text to a flat list of strings that a test can compare whole.
 * Run puts an id and its arguments in one record, Deliver joins the records into wire text, parses
 * it and calls the handler, and the handler's calls on the host append to one shared vector, which
 * keeps their order across boxes, prints and sounds. Answers the handler asks for, such as the
 * table, the chair or the button pressed, are plain fields to set before delivering. Run clears
 * the events first, while a direct Deliver adds to what is there.
 */
#pragma once
// Test doubles for the system messages: a translation service that answers
// from the English texts (with the placeholder rules of the real one and
// easily recognised number formats), a host that records every outside call
// as one line of text, and a helper that feeds a wire message to the handler.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/commanddata.h"
#include "protocol/systemmessage.h"
#include "protocol/translator.h"
#include "support/fakeloggedonuser.h"
#include "support/fakemaxlevels.h"
#include "support/fakeuserattention.h"
#include "support/fakeusermessages.h"
#include "systemmessage_english.h"

// Number formats of the fake: durations read "<seconds>s"; hundredths read
// with two decimals in the language's separator ("12.34", Dutch "12,34").
class FakeTranslator : public Translator {
public:
    std::map<std::string, std::string> texts = SystemMessageEnglish();

    // Changes only the language code; the other entries stay English. The code is looked up again
    // at each use, so objects that already hold this translator see the switch at once.
    void UseDutch() { texts["LANG_CODE"] = "nl"; }

    std::string Text(const std::string& key) const override {
        const auto found = texts.find(key);
        return found == texts.end() ? key : found->second;
    }

    // Walks the text once. Outside a placeholder characters are copied; after a backslash an
    // optional modifier and a 1-based number are collected until some other character ends them.
    // With the argument Bob, "Hello \$1!" collects $ and 1, and the ! first triggers the insertion
    // and is then copied itself. Inserted arguments are not scanned again, so a backslash inside
    // one stays plain text.
    std::string Format(const std::string& key, const std::vector<std::string>& args) const override {
        const std::string text = Text(key);
        std::string out;
        bool inside = false;
        std::size_t number = 0;
        char modifier = 0;
        // Number 0 means no argument was named, and a number past the end has no argument to show.
        // Both add nothing, so \3 with two arguments simply vanishes.
        const auto emit = [&] {
            if (number >= 1 && number <= args.size()) out += Parameter(modifier, args[number - 1]);
        };
        for (char c : text) {
            if (!inside) {
                if (c == '\\') {
                    inside = true;
                    number = 0;
                    modifier = 0;
                } else {
                    out += c;
                }
            } else if (c >= '0' && c <= '9') {
                // Digits add up in base ten, so \12 means argument 12 and not argument 1 followed
                // by a 2.
                number = number * 10 + static_cast<std::size_t>(c - '0');
            } else if (c == '\\') {
                // After a number, a backslash closes that placeholder and opens the next, so the
                // state stays inside and \1\2 gives both arguments back to back. Without a number
                // it is the second of a pair, which stands for one literal backslash.
                if (number > 0) {
                    emit();
                    number = 0;
                    modifier = 0;
                } else {
                    out += '\\';
                    inside = false;
                }
            } else if (number > 0) {
                emit();
                out += c;
                inside = false;
            } else if (!modifier) {
                modifier = c;
            } else {
                // A second non-digit before any number means this is no placeholder: the backslash
                // and the first character are dropped, so \ab gives just b.
                out += c;
                inside = false;
            }
        }
        // A placeholder at the very end has no following character to close it; without this step
        // "Hello \$1" would lose its argument.
        if (inside) emit();
        return out;
    }

private:
    // Reads the argument only if the whole of it is a number. Trailing characters, as in 12abc,
    // give 0, and so do empty and too large values, for which stoll throws.
    static long long Whole(const std::string& arg) {
        try {
            std::size_t used = 0;
            const long long value = std::stoll(arg, &used);
            return used == arg.size() ? value : 0;
        } catch (...) {
            return 0;
        }
    }

    std::string Hundredths(const std::string& arg) const {
        long long value = Whole(arg);
        const bool negative = value < 0;
        // The sign is taken off first and put back in front, because division and remainder of a
        // negative value would misplace it: -5 becomes 5, the cents are padded to 05, and the
        // result is -0.05.
        if (negative) value = -value;
        std::string cents = std::to_string(value % 100);
        if (cents.size() < 2) cents = "0" + cents;
        const std::string sep = Text("LANG_CODE") == "nl" ? "," : ".";
        return (negative ? "-" : "") + std::to_string(value / 100) + sep + cents;
    }

    // The two link modifiers keep their mark and put the argument between 0x02 characters, so a
    // test can tell a linked name from a plain one. No modifier, or one not listed, inserts the
    // argument unchanged.
    std::string Parameter(char modifier, const std::string& arg) const {
        switch (modifier) {
        case '$': return std::string("\x02$") + arg + "\x02";
        case '@': return std::string("\x02@") + arg + "\x02";
        case 'd': return std::to_string(Whole(arg)) + "s";
        case '%': return Hundredths(arg) + "%";
        case 'V': return Hundredths(arg) + " VP";
        case 'F': return Hundredths(arg);
        default: return arg;
        }
    }
};

// Every call, status lines among them, goes to `events`.
class RecordingHost : public SystemMessageHost,
                      public FakeUserMessages,
                      public FakeUserAttention,
                      public FakeLoggedOnUser,
                      public FakeMaxLevels {
public:
    RecordingHost()
    {
        // Both bases have a member called log, so each must be named with its class. Pointing them
        // at the same vector puts their entries in sequence with the host's own.
        FakeUserMessages::log = &events;
        FakeUserAttention::log = &events;
        user.userName = "Anna";
        maxLevel = {{1, 5}, {2, 5}};
    }

    std::vector<std::string> events;

    int userChair = -1;
    int boxAnswer = 8;  // the button a question box returns (No)
    std::optional<SystemMessageTournament> tournament;
    SystemMessageTableInfo table;
    int topChair = 0;
    bool beep[2] = {false, false};
    std::map<int, SystemMessageBoard> boards;

    void SystemMessageBox(const std::string& text) override { events.push_back("box: " + text); }
    // Records the question with both numbers and then returns the preset boxAnswer, so a test for
    // another button must set that field before the message is delivered.
    int ShowMessageBox(const std::string& text, int buttons, int defaults) override {
        events.push_back("ask " + std::to_string(buttons) + "/" + std::to_string(defaults) + ": " + text);
        return boxAnswer;
    }
    void ShowTournamentMessageBox(int tournamentId, const std::string& text) override {
        events.push_back("tournament box " + std::to_string(tournamentId) + ": " + text);
    }
    void FollowHyperlink(const std::string& address) override { events.push_back("link " + address); }
    void ShowBrowser(const std::string& address) override { events.push_back("browser " + address); }
    void SetAutoReconnect(bool on) override { events.push_back(std::string("auto reconnect ") + (on ? "on" : "off")); }
    void SitUser(const std::string& name, int chair, int flag) override {
        events.push_back("sit " + name + " " + std::to_string(chair) + " " + std::to_string(flag));
    }
    void RefreshWindow() override { events.push_back("refresh"); }
    void RaiseWindow() override { events.push_back("raise"); }
    bool JoinActivity(int activityId, int tableId) override {
        events.push_back("join activity " + std::to_string(activityId) + " table " + std::to_string(tableId));
        return true;
    }
    void ChatNotDelivered(int reason, const std::string& receiver) override {
        events.push_back("not delivered " + std::to_string(reason) + " " + receiver);
    }
    void InsufficientParticipationPoints(int points) override {
        events.push_back("participation points " + std::to_string(points));
    }
    SystemMessageTableInfo GetTable() const override { return table; }
    // Also updates the stored table, so a later GetTable in the same test returns the new levels.
    void SetTableLevels(int lowest, int highest) override {
        table.lowestLevel = lowest;
        table.highestLevel = highest;
        events.push_back("levels " + std::to_string(lowest) + "-" + std::to_string(highest));
    }
    int GetTopChair() const override { return topChair; }
    void UpdateSeats() override { events.push_back("update seats"); }
    void SendSystemMessage(const std::string& text) override { events.push_back("send: " + text); }
    // When back is false the entry still ends in a space, which an expected string must include.
    void JoinLobby(bool back) override { events.push_back(std::string("join lobby ") + (back ? "back" : "")); }
    void Print(const std::string& line) override { events.push_back("print: " + line); }
    void Raise(const std::string& place, const std::string& text) override {
        events.push_back("error [" + place + "] " + text);
    }
    int GetUserChair() const override { return userChair; }
    std::optional<SystemMessageTournament> GetCurrentTournamentSummary() const override { return tournament; }
    std::optional<SystemMessageBoard> FindBoard(int boardId) const override {
        const auto found = boards.find(boardId);
        if (found == boards.end()) return std::nullopt;
        return found->second;
    }
    bool GetBeep(int index) const override { return index >= 0 && index < 2 && beep[index]; }
    void PlaySound(SoundRole role) override {
        // The numeric value of the role is the index, so the names must stay in the order of the
        // SoundRole enumerators, and a new role needs an entry here.
        static const char* const names[] = {"attention",     "contact entered", "contact left",
                                            "private message", "round start",  "tournament",
                                            "director call", "carousel round", "team ready"};
        events.push_back(std::string("sound ") + names[static_cast<int>(role)]);
    }
};

// Builds the wire text of a system message (code 19) from its records, each a
// list of fields, and hands it to the handler.
inline void Deliver(ServerMessageHandler& handler, const std::vector<std::vector<std::string>>& records) {
    std::string wire = "19";
    for (std::size_t r = 0; r < records.size(); ++r) {
        if (r > 0) wire += CommandData::RECORD_END;
        for (std::size_t f = 0; f < records[r].size(); ++f) {
            // The first record follows the message code, so each of its fields gets a separator in
            // front; in later records the first field directly follows the record separator.
            // Records {98, A} and {10, Bob} become 19, field end, 98, field end, A, record end,
            // 10, field end, Bob, message end.
            if (r == 0 || f > 0) wire += CommandData::FIELD_END;
            wire += records[r][f];
        }
    }
    wire += CommandData::MESSAGE_END;
    CommandData data;
    data.Parse(wire.data(), wire.size());
    handler.ServerMessage(data);
}

// A handler with its fakes, for one test.
struct SystemMessageFixture {
    // The handler is built from the other two members, so it must stay declared last: members are
    // constructed in this order and destroyed in reverse.
    FakeTranslator translator;
    RecordingHost host;
    ServerMessageHandler handler{host, &translator};

    // One message of one record: id and arguments.
    std::vector<std::string> Run(int id, const std::vector<std::string>& args = {}) {
        std::vector<std::string> fields{std::to_string(id)};
        fields.insert(fields.end(), args.begin(), args.end());
        // Drops only the events of earlier messages. Other host state, such as changed table
        // levels, carries over to the next Run.
        host.events.clear();
        Deliver(handler, {fields});
        return host.events;
    }
};
