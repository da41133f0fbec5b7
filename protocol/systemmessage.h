#pragma once
// The system-message handler: turns the server's system messages (an id and
// text arguments) into what the user sees. Each message takes one of four
// roads:
//   - ids 98 and 99 carry an inner message together with a Dutch and an
//     English text of their own (98: shown in a box, 99: as a line);
//   - about fifty ids have code of their own (choices between texts, sounds,
//     questions, calls into the main window and the controllers);
//   - the ids of the system-message table show one translated text;
//   - any other id is reported back to the server, unless it came with texts.
// The client's own texts always win over texts that came with a message.
// Inner messages nest at most MAX_NESTING deep: anything deeper is dropped
// and reported, so a hostile message cannot recurse without end.
//
// Missing arguments read as empty texts or 0; surplus ones are ignored. The
// handler never changes the bridge model itself.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "protocol/systemmessagehost.h"
#include "protocol/systemmessagetable.h"
#include "protocol/systemmessagetexts.h"

class CommandData;
class Translator;

class ServerMessageHandler {
public:
    using Args = std::vector<std::string>;
    static constexpr int MAX_NESTING = 8;

    // host: the outside world; translator: null uses the global `translator`.
    explicit ServerMessageHandler(SystemMessageHost& host, const Translator* translator = nullptr);
    // The same, owning its host (the message receiver's handler).
    explicit ServerMessageHandler(std::unique_ptr<SystemMessageHost> host, const Translator* translator = nullptr);

    // One system message; the reader stands after the command code. Standard
    // exceptions pass to the caller, which reports them.
    void ServerMessage(CommandData& data);
    // The body of ids 98 and 99: the three texts, then the inner message.
    void NestedMessage(CommandData& data);
    // One message whose id and arguments are already read.
    void Execute(int id, Args& args);

    // The arguments by index from 0.
    static std::string ArgText(const Args& args, std::size_t n);
    // Argument n as a decimal integer; 0 when missing or not a number.
    static int ArgInt(const Args& args, std::size_t n);
    // True when argument n exists and is not exactly "0".
    static bool ArgIsSet(const Args& args, std::size_t n);
    // Argument n for writing; empty arguments are appended until it exists.
    static std::string& ArgRef(Args& args, std::size_t n);

    // True for the ids that have code of their own.
    static bool IsSpecial(int id);
    const std::map<int, SystemMessageEntry>& GetMessages() const { return messages; }
    bool GetNestedPopup() const { return nestedPopup; }

private:
    bool Special(int id, Args& args);
    void Line(const std::string& text) { host.SystemMessage(text); }
    std::string Get(const std::string& key, const Args& args = {}) const { return texts.Get(key, args); }
    bool IsMe(const std::string& name) const;

    void LevelChange(const Args& args);
    void RoundInfo(Args& args, const char* twoHalvesKey, const char* plainKey);
    void TournamentResult(const Args& args);
    void TournamentAboutToStart(const Args& args);
    void VugraphBoardResult(const Args& args);
    void Maintenance(const Args& args);
    std::string Side(const SystemMessageTournament& tournament, int seat) const;
    std::string ScoreText(const SystemMessageTournament& tournament, int score) const;
    void RunningScore(const Args& args);
    void RunningScoreV2(const Args& args);

    std::unique_ptr<SystemMessageHost> ownedHost;  // set only by the owning constructor
    SystemMessageHost& host;
    SystemMessageTexts texts;
    bool nestedPopup = false;
    std::string nestedName;
    std::string nestedDutch;
    std::string nestedEnglish;
    std::map<int, SystemMessageEntry> messages;
    int depth = 0;  // nesting of ids 98 and 99 in the message being handled
};
