#pragma once
// The outgoing half of the game-server connection (the command sender).
//
// Every client command goes through Send, which frames it as
//   sequence number 0x02 code 0x02 payload 0x06
// with the next sequence number, keeps an optional reply callback under that
// number, writes the frame through the main window and writes the traffic
// log line (debug mode). The acknowledgement or abort of that sequence
// number calls the callback once; a reset drops the callbacks uncalled.
//
// One command at a time may be the awaited one: SetWaitForReply, called
// directly before a builder, turns the wait cursor on until the reply of the
// next command sent arrives (GetWaitTime measures it). A builder that then
// sends nothing clears the wait again, so it never sticks to a later command.
//
// Every text field of every builder passes through CleanField: the control
// bytes of the wire format (NUL, 0x02, 0x03, 0x06, 0x07) cannot reach the
// wire inside a field, so no text can end a field, a record or a message.
//
// One builder method per client command; each returns true when its frame
// was written.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/async.h"
#include "protocol/clock.h"
#include "protocol/messageroutes.h"
#include "protocol/server.h"

class Account;
class Bid;
class Card;
class CHistory;
class ContractResult;
class ConventionCard;
class CoreServices;
class Participant;
class RegistrationRequest;
class ServerLog;
class SettingsServices;
class Table;
class Teams;
struct Vote;

// A table of an activity's list as the client already holds it.
struct KnownTable {
    int number = 0;
    int revision = 0;
};

class ServerCommand : public Server {
public:
    static constexpr int MAX_SEQUENCE = 2147483646;

    ServerCommand(CoreServices& core, const MessageRoutes& routes, SettingsServices& settings,
                  Clock& clock = SteadyClock());

    // Per-connection reset: sequence 0, no awaited command, callbacks
    // dropped uncalled. The server version stays.
    void Reset() override;

    // Frames and writes one command; true when written.
    bool Send(int code, const std::string& payload, ReplyCallback callback = nullptr);

    // Marks the next command sent as the awaited one; false while the main
    // window is already busy.
    bool SetWaitForReply();
    // Whether a reply is awaited now (SetWaitForReply would refuse).
    bool IsWaitingForReply() const;
    // Milliseconds the awaited command has waited (it stops at the reply);
    // 0 without an awaited command.
    int GetWaitTime() const;
    void ResetAwaited();
    int GetAwaitedCode() const { return awaitedCode_; }
    int GetAwaitedSequence() const { return awaitedSequence_; }

    void HandleAck(int sequence);
    void HandleAbort(int sequence, const std::string& text);
    void DoCallback(int sequence, const Async& value, bool erase);
    // Whether a reply callback is waiting under that sequence number for a
    // command of that code.
    bool IsAwaitingReply(int sequence, int code) const;
    // The one way a reply that carries data (a contact, a participant, a
    // user name) reaches its callback: only a callback of the command that
    // the reply answers (code) is called, once, and forgotten. A reply under
    // the number of another kind of command, or of none, is logged under
    // `where` and dropped; the callback waiting there stays. True when
    // delivered.
    bool DeliverReply(int sequence, int code, const Async& value, const char* where);
    // Commands whose answer is a message of its own (the user search, the
    // user-name check, the participant information): a plain acknowledgement
    // carries nothing for their callbacks.
    static bool RepliesWithData(int code);
    void ReceivedReply(int sequence);

    int GetNextSequence() const { return nextSequence_; }
    // The clock the sender measures its waits with.
    Clock& GetClock() const { return clock_; }
    int GetKeepAliveSequence() const { return keepAliveSequence_; }
    // For tests and the counter's wrap: the number the next frame carries.
    void SetNextSequence(int sequence) { nextSequence_ = sequence; }
    std::size_t GetCallbackCount() const { return callbacks_.size(); }

    // The one place where text becomes a field: control bytes of the wire
    // format are replaced by a blank.
    static std::string CleanField(std::string_view text);

    // --- log-on ---
    bool Login(const Account& account);

    // --- game play ---
    bool Bid(const ::Bid& call);
    bool PlayCard(int table, int seat, const Card& card);
    bool Claim(const std::string& explanation, int tricks);
    // The claim stamp of a moment given in 100-nanosecond units since
    // 1 January 1970 UTC: low 32 bits, masked with 0x8FFFFFFF, signed.
    static int ClaimStamp(std::int64_t ticks);
    bool ClaimResponse(int claim, int answer);
    bool Undo(int table);
    bool VoteResponse(const ::Vote& vote, int answer);
    bool UserLeaveOpinion(int request, int answer);
    bool NewBoard(int table, int board);
    bool ResetScore();
    // Reserved seats (table parameter 4) of the table on view.
    bool TableParameters(bool value);
    bool CallTournamentDirector(int table);

    // --- tables and lobby ---
    // Sends nothing (false) when the id is the current activity already.
    bool ActivityChange(int activity);
    bool ActivityList();
    bool ViewTables(int activity, ReplyCallback callback = nullptr);
    // The same request naming the tables already known, each by number and
    // revision, so that the server can leave out what did not change; no
    // list (or an empty one) asks for every table.
    bool ViewTablesKnown(int activity, const std::vector<KnownTable>* known, ReplyCallback callback = nullptr);
    bool ViewTableUsers(int activity, int table);
    bool JoinTableById(int table, int flag);
    bool JoinLobby(int flag);
    bool JoinTableByName(const std::string& name, int flag);
    bool ServeTable(const ::Table& settings);
    bool Sit(const std::string& tableName, int seat);
    // Seats a user at the table on view.
    bool AssignSeats(int seat, const std::string& user);
    bool NewHost(const std::string& tableName, const std::string& user);
    bool RemoveUser(const std::string& user);
    bool ChangeLabel(const std::string& text);
    bool FollowPlayer(const std::string& user, bool follow);
    bool SetCommentator(bool make, const std::string& user);
    bool SetVugraph(bool flag);
    bool TableEnableVideoBridge(int mode);
    bool VideoBridgePermission(int request, bool allow);
    bool VideoBridgeWatch(bool flag);
    bool InvitePlay(int first, int second, int answer);
    bool CourseSelect(const std::string& text);

    // --- chat, reports and connection ---
    bool Chat(int channel, const std::string& text, const std::string& recipient);
    bool SystemMessage(const std::string& text);
    bool Error(const std::string& text);
    bool ConnectionTest(bool waiting, int count);
    bool Logout();
    bool LogGet(int board, int record, ReplyCallback callback);
    // CLI_LOG_GET whose log (SRV_LOG naming this request) reaches onLog only,
    // once; onReply gets the acknowledgement or abort as usual. A log never
    // goes to a callback of another kind of request.
    using ServerLogCallback = std::function<void(std::shared_ptr<ServerLog>)>;
    bool LogGet(int board, int record, ServerLogCallback onLog, ReplyCallback onReply);
    // Hands a received log to the pending log request of that sequence number
    // and forgets the request; false, with nothing called, when no log request
    // is pending under that number. Acknowledgement, abort and reset end a
    // pending log request.
    bool DeliverLog(int sequence, std::shared_ptr<ServerLog> log);

    // --- tournaments, teams, competitions, carousel, vugraph ---
    bool TournamentRegistrate(int tournament, const RegistrationRequest& request, int flag);
    bool TournamentInviteResponse(int tournament, const std::string& inviter, bool accept);
    bool TournamentParticipate(int tournament, int answer);
    bool TournamentParticipantsGet(int tournament);
    bool TournamentInfoGet(int tournament, ReplyCallback callback);
    // Sends nothing (false) for a participant without members.
    bool TournamentParticipantAdd(const Participant& participant, ReplyCallback callback);
    bool TournamentParticipantInfoGet(const std::string& key, ReplyCallback callback);
    bool TournamentParticipantModify(const Participant& participant, ReplyCallback callback);
    bool TournamentParticipantMove(const Participant& participant, const std::string& target, ReplyCallback callback);
    bool TournamentParticipantRemove(const std::string& key, ReplyCallback callback);
    bool TournamentReplacePlayer(const std::string& player, const std::string& replacement);
    bool TournamentDirectorAssign(int tournament, bool add, const std::string& user);
    bool TournamentAdminReady(int criterion);
    bool PauseSet(int tournament, int seconds, int flag);
    bool Timer(const std::string& text);
    bool TeamsMatchSetup(const Teams& teams);
    bool PreviousCompetitionEvaluation(int competition, int evaluation);
    bool CarouselParticipate(int scoring, const std::string& partner, int flag);
    bool CarouselUserSettingsKeepPartner(bool value);
    bool CarouselUserSettingsKeepTable(bool value);
    bool CarouselUserSettingsQuit(bool value);
    bool CarouselUserSettingsReady(bool value);
    bool VugraphHistoryResultSet(int board, bool closedRoom, const ContractResult& result);
    bool HistoryErase(int first, int second);
    bool MatchFinish();
    bool MatchRestart();
    bool PlayerNameChange(const std::string& text);
    // The names of the four players at a table, chairs 0-3 in turn; each
    // name is one field of its own.
    bool PlayerNames(int table, const std::string (&names)[4]);

    // --- convention cards ---
    bool ConventionCardList(const std::string& owner);
    bool ConventionCardGet(const std::string& owner, int id, int version);
    // The callback, when given, learns whether the server took the card.
    bool ConventionCardSet(const ConventionCard& card, bool select, ReplyCallback callback = nullptr);
    bool ConventionCardDel(int id);
    // Sends nothing (false) for id 0; otherwise selects the card in the
    // card store first.
    bool ConventionCardSelect(int id);
    bool ConventionCardPlay(const std::string& partner);

    // --- users, contacts, identities and results ---
    bool SearchUser(const std::string& user, ReplyCallback callback);
    bool UsernameGet(const std::string& user, ReplyCallback callback);
    // Notification bits: 1 sound on entering, 2 sound on leaving, 4 message
    // on entering, 8 message on leaving (see NotificationBits).
    bool ContactSet(const std::string& user, int code, int notificationBits, const std::string& note, int flag);
    static int NotificationBits(bool soundEnter, bool soundLeave, bool messageEnter, bool messageLeave);
    bool ContactRemove(const std::string& user);
    bool IdentityGet(const std::string& user);
    bool IdentityUpdate(const std::string& fullName, const std::string& secondText, const std::string& information,
                        int firstNumber, int secondNumber);
    bool HistoryResult(int first, int second);
    bool BoardResultGetById(int id, bool flag);
    bool BoardResultGetByNr(int first, int second, bool flag);
    bool GetHistoryByPlayername(int number, const std::string& user);
    bool HistoryResultSet(const CHistory& history, const std::string& reason, ReplyCallback callback = nullptr);

private:
    // A builder that sends nothing: ends a wait asked for this command and
    // returns false.
    bool Refuse();
    // Number of the table on view in the table controller (0 without one).
    int TableOnViewNumber() const;
    std::string BlankPassword(const std::string& frame, int code) const;

    CoreServices& core_;
    MessageRoutes routes;
    SettingsServices& settings_;
    Clock& clock_;

    int nextSequence_ = 0;
    int keepAliveSequence_ = -1;
    int awaitedCode_ = 0;
    int awaitedSequence_ = -1;
    Stopwatch awaitedWatch_;
    std::map<int, ReplyCallback> callbacks_;
    std::map<int, ServerLogCallback> logRequests_;
    std::map<int, int> callbackCodes_;  // command code of each waiting callback
};

// The one command sender, set by the main window while it exists.
extern ServerCommand* serverCommand;

// The version the server announced on this connection (chooses older payload
// layouts); 0 when there is no sender.
int CurrentServerVersion();
