/*
 * Receives the server's byte stream, cuts it into messages and runs the handler for a message's
 * command code. The unprocessed bytes are one window in buffer_, starting at head_ and length_
 * bytes long: a read moves it to the front and appends, and Consume advances it. ProcessBuffer
 * repeats Parse, Consume and ExecuteCommand, and the handler then reads its fields from the shared
 * data object. A nested call must not parse into that object while a handler still reads it, so it
 * only stores bytes. The flags readSkipped_, skipToMessageEnd_ and stoppedAtLimit_ carry
 * unfinished work to a later read or pass.
 */
#include "protocol/serverrequest.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "model/activityprocess.h"
#include "model/clientuser.h"
#include "model/table.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/coreservices.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"
#include "protocol/transport.h"

namespace {

// Guards ProcessBuffer against re-entry from inside a handler (a modal
// dialog or a command sent can call back into the receiver on the GUI
// thread). Process-wide, like the GUI thread it protects.
int processingNesting = 0;

// Counts the ProcessBuffer calls now on the stack. The destructor takes the count back on every
// way out, including an early return and an exception that leaves the loop.
struct NestingGuard {
    NestingGuard()
    {
        if (++processingNesting > 4)
            processingNesting = 1;  // heals itself if a decrement was ever lost
    }
    ~NestingGuard() { --processingNesting; }
    bool Nested() const { return processingNesting > 1; }
};

const char* const BAILOUT_STATUS =
    "Er is een systeemfout opgetreden. Meld dit aub bij support.\nMogelijk is informatie verloren gegaan.";

} // namespace

// Takes the game from the core_ parameter and refuses to start without one, because handlers use
// the game pointer as never null. The buffer is one byte larger than BUFFER_SIZE so that a
// completely full buffer still has room for its closing NUL.
ServerRequest::ServerRequest(CoreServices& core_, const MessageRoutes& routes_, SettingsServices& settings_,
                             Clock& clock)
    : core(core_), routes(routes_), settings(settings_), game(core_.GetGame()), clock_(clock),
      buffer_(BUFFER_SIZE + 1, '\0')
{
    if (!game)
        throw std::logic_error("[ServerRequest::ServerRequest] game != 0");
    lastReadMs_ = clock_.NowMs();
    CreateCarouselModels();
    CreateServerMessageHandler();
}

ServerRequest::~ServerRequest() = default;

// Clears what belongs to one connection. A handler may call this during ProcessBuffer: the loop
// then finds length_ at 0 and stops. lastReadMs_ keeps its old value, which does no harm because
// GetIdleTime returns 0 while dataReceived_ is false.
void ServerRequest::Reset()
{
    dataReceived_ = false;
    data.Reset();
    // Bytes of an unfinished message of the previous connection must not be
    // read as the start of the new connection's stream.
    head_ = 0;
    length_ = 0;
    buffer_[0] = '\0';
    skipToMessageEnd_ = false;
    readSkipped_ = false;
    ResetActivityTables();
    ResetCarouselModels();
}

void ServerRequest::HandleSocketInput(Transport* transport)
{
    // Must be taken before ProcessBuffer runs. It tells whether this call came from outside the
    // receive loop, and only such a call may do the catch-up reads below.
    const bool outermost = processingNesting == 0;
    if (transport)
        ReadFrom(*transport);
    buffer_[head_ + length_] = '\0';
    ProcessBuffer();
    if (!transport || !outermost)
        return;
    // Bytes that a nested call had no room for still wait in the socket.
    while (readSkipped_ && !routes.link.IsHoldingMessages() && !stoppedAtLimit_ && length_ < BUFFER_SIZE) {
        // Cleared before the read, so that a nested call during the next ProcessBuffer can set it
        // again and cause another round. If the loop ends early because messages are held or the
        // limit was reached, the flag stays set.
        readSkipped_ = false;
        ReadFrom(*transport);
        buffer_[head_ + length_] = '\0';
        ProcessBuffer();
    }
}

// The time is noted before the check for room, so an input event that finds the buffer full still
// restarts the idle time.
void ServerRequest::ReadFrom(Transport& transport)
{
    dataReceived_ = true;
    lastReadMs_ = clock_.NowMs();
    // Moves the window to offset 0, which is why the read below can append at length_ alone. A
    // nested call can do this while an outer handler runs, so keep no pointer into buffer_ across
    // ExecuteCommand; the loop works out its position from head_ anew each round.
    Compact();
    const std::size_t room = BUFFER_SIZE - length_;
    if (room == 0) {
        readSkipped_ = true;
        return;
    }
    const std::size_t got = transport.Read(buffer_.data() + length_, room);
    // Capped at the room offered, so a larger return value cannot push length_ past the buffer.
    length_ += std::min(got, room);
}

// Leaves dataReceived_ and lastReadMs_ alone, so text added here does not count as socket activity
// for GetIdleTime.
void ServerRequest::HandleData(const std::string& text)
{
    Compact();
    const std::size_t n = std::min(text.size(), BUFFER_SIZE - length_);
    std::memcpy(buffer_.data() + length_, text.data(), n);
    length_ += n;
    buffer_[length_] = '\0';
    ProcessBuffer();
}

std::uint32_t ServerRequest::GetIdleTime() const
{
    if (!dataReceived_)
        return 0;
    return static_cast<std::uint32_t>(clock_.NowMs() - lastReadMs_);
}

void ServerRequest::Consume(std::size_t n)
{
    // Without this cap a count above length_ would make the unsigned subtraction wrap to a huge
    // length.
    n = std::min(n, length_);
    head_ += n;
    length_ -= n;
    // An empty window goes back to the start, which saves the next Compact its move.
    if (length_ == 0)
        head_ = 0;
    buffer_[head_ + length_] = '\0';
}

void ServerRequest::Compact()
{
    if (head_ == 0)
        return;
    // Source and target can overlap, so this has to be memmove and not memcpy.
    std::memmove(buffer_.data(), buffer_.data() + head_, length_);
    head_ = 0;
    buffer_[length_] = '\0';
}

std::string ServerRequest::BufferText() const
{
    const char* start = buffer_.data() + head_;
    return std::string(start, strnlen(start, length_));
}

void ServerRequest::DropBuffer(const char* prefix)
{
    buffer_[head_ + length_] = '\0';
    core.Print(std::string(prefix) + " (data='" + BufferText() + "')");
    head_ = 0;
    length_ = 0;
    buffer_[0] = '\0';
}

std::string ServerRequest::MessageText(std::size_t n) const
{
    const char* start = buffer_.data() + head_;
    // The text ends at the nearest of three limits: n bytes, the first message end, or a NUL. The
    // result is a copy, so it stays valid after the bytes are consumed.
    n = std::min(n, length_);
    const void* end = std::memchr(start, CommandData::MESSAGE_END, n);
    if (end)
        n = static_cast<std::size_t>(static_cast<const char*>(end) - start);
    return std::string(start, strnlen(start, n));
}

void ServerRequest::DropMessage(const char* prefix)
{
    core.Print(std::string(prefix) + " (data='" + MessageText(length_) + "')");
    SkipRestOfDroppedMessage();
}

// With no message end in the buffer everything is discarded and skipToMessageEnd_ stays as it was,
// so a skip in progress goes on with the next bytes. Otherwise the flag is cleared and whatever
// follows the message is kept.
bool ServerRequest::SkipRestOfDroppedMessage()
{
    const char* start = buffer_.data() + head_;
    const void* end = std::memchr(start, CommandData::MESSAGE_END, length_);
    if (!end) {
        head_ = 0;
        length_ = 0;
        buffer_[0] = '\0';
        return false;
    }
    std::size_t n = static_cast<const char*>(end) - start + 1;
    std::size_t i = n;
    // Digits after the message end belong to the dropped message only if COUNT_END closes them;
    // otherwise they stay as the start of what follows. For three text bytes, the end, "12" and
    // COUNT_END, n is first 4, i stops at 6 and n becomes 7.
    while (i < length_ && start[i] >= '0' && start[i] <= '9')
        ++i;
    if (i < length_ && start[i] == CommandData::COUNT_END)
        n = i + 1;
    Consume(n);
    skipToMessageEnd_ = false;
    return true;
}

void ServerRequest::ProcessBuffer()
{
    NestingGuard nesting;
    if (nesting.Nested()) {
        core.Print("ProcessBuffer is called recursively. Just storing data, original call will handle it.");
        return;
    }

    // Set only past the nesting check, so a nested call leaves the outer pass's result untouched.
    stoppedAtLimit_ = false;
    int count = 0;
    std::size_t lastSize = 0;
    int lastState = CD_COMPLETE;
    // The hold is tested again before each message, because the handler just run may have started
    // it. The messages behind it then stay in the buffer.
    while (length_ > 0 && !routes.link.IsHoldingMessages()) {
        if (skipToMessageEnd_ && !SkipRestOfDroppedMessage())
            break;
        // The skip can use up the last byte, and there is then nothing left to parse.
        if (length_ == 0)
            break;

        // The limit is checked before a message is taken out of the buffer,
        // so the message that would exceed it waits for the next call.
        if (count >= MAX_MESSAGES_PER_CALL) {
            // Sizes only: the buffer holds other players' chat, which does
            // not belong in a report to the server.
            core.RaiseMessage("Client has performed bailout of data handling loop!\nMessages handled: " +
                              std::to_string(count) + "\nLast cmd_size: " + std::to_string(lastSize) +
                              "\nLast error: " + std::to_string(lastState) +
                              "\nBytes waiting: " + std::to_string(length_) + "\n");
            routes.notices.DisplayMessage(BAILOUT_STATUS, 5);
            stoppedAtLimit_ = true;
            break;
        }

        const std::size_t used = data.Parse(buffer_.data() + head_, length_);
        const CommandDataError state = data.GetState();
        lastSize = used;
        lastState = state;
        // The bad message alone, before it goes: the messages behind it are
        // no part of it (a read of many bad messages would log the rest of
        // the buffer again for each, at the square of its length).
        if (state == CD_NOT_UTF8)
            core.Print("R Error converting from ISO or UTF8 (data='" + MessageText(used) + "')");
        // The message leaves the buffer before its handler runs. A nested read therefore appends
        // behind the remaining bytes, and a handler that throws cannot cause the same message to
        // be run again.
        Consume(used);

        if (state == CD_COMPLETE) {
            ++count;
            // An exception costs only the message that raised it: it is reported and the loop goes
            // on with the next one.
            try {
                ExecuteCommand();
            } catch (const std::exception& e) {
                core.RaiseException("Executing server command: ", e);
            }
            continue;
        }
        // The start of a message stays in the buffer and the pass ends; a later call tries again
        // with more bytes behind it.
        if (state == CD_INCOMPLETE) {
            if (length_ >= BUFFER_SIZE) {
                // A full buffer without a message end can never complete:
                // drop it and the rest of that message when it arrives.
                DropBuffer("Out of buffer");
                skipToMessageEnd_ = true;
            }
            break;
        }
        if (state == CD_TOO_LONG) {
            // Only the over-long message goes: the messages behind it in
            // the buffer (already whole) are handled as usual.
            ++count;
            DropMessage("Out of buffer");
            continue;
        }
        if (state == CD_NOT_UTF8) {
            // Messages that are not executed count towards the limit too, so a long run of bad or
            // empty ones cannot keep the loop going beyond it.
            ++count;
            continue;
        }
        if (state == CD_EMPTY) {
            ++count;
            continue;
        }
        // Any state not handled above clears the whole buffer, including messages behind the
        // current one, and ends the pass.
        DropBuffer("Unknown protocol");
        break;
    }
}

// The video link message carries the user's access token: the traffic log
// shows the message with that field emptied, as the sender does with the
// password of the log-on.
static std::string BlankVideoToken(const std::string& text, int code)
{
    if (code != SRV_VIDEO_BRIDGE)
        return text;
    // The field between the first \x02 and the next separator is cut out, while both separators
    // stay. So "a\x02token\x02b" is logged as "a\x02\x02b". If no second separator follows,
    // everything after the first is dropped, so a cut-off token is not shown either.
    const std::size_t start = text.find('\x02');
    if (start == std::string::npos)
        return text;
    const std::size_t end = text.find_first_of("\x02\x03\x06", start + 1);
    return text.substr(0, start + 1) + (end == std::string::npos ? std::string() : text.substr(end));
}

void ServerRequest::ExecuteCommand()
{
    const int code = data.GetCode();
    if (core.IsDebug()) {
        // An acknowledgement is left out of the log when the keep-alive was the last command
        // numbered: with keep-alive sequence 41 and next sequence 42 it is skipped. The message
        // itself is still handled.
        const bool keepAliveAck = code == CMD_ACK && serverCommand &&
                                  serverCommand->GetKeepAliveSequence() == serverCommand->GetNextSequence() - 1;
        if (!keepAliveAck)
            core.Print("R " + CommandName(code) + ": " + EscapeForLog(BlankVideoToken(data.GetText(), code)));
    }

    const ClientUser* user = core.GetUser();
    const bool loggedOn = user && user->IsLoggedOn();
    // This comes after the log line, so a message refused here still shows in the debug log.
    if (!loggedOn && code != CMD_LOGIN && code != CMD_CONFIG)
        return;

    // Stored after the handler returns. While a handler runs, and after one that threw out of
    // Route, lastRoutedCode_ still holds the earlier code.
    if (Route(code))
        lastRoutedCode_ = code;
}

// Runs the handler inside the switch and returns true once it is done, whatever the handler made
// of the message. A new command code needs a case here, or its messages are dropped and
// lastRoutedCode_ does not change.
bool ServerRequest::Route(int code)
{
    switch (code) {
    case CMD_ACK: Ack(); return true;
    case CMD_BID: Bid(); return true;
    case CMD_CHAT: Chat(); return true;
    case CMD_ERROR: Error(); return true;
    case CMD_LOGIN: Login(); return true;
    case CMD_NEW_BOARD: NewBoard(); return true;
    case CMD_PLAY_CARD: PlayCard(); return true;
    case CMD_SHOW_HAND: ShowHand(); return true;
    case CMD_UPDATE_GAME: UpdateGame(); return true;
    case CMD_VIEW_TABLE_USERS: ViewTableUsers(); return true;
    case CMD_SYSTEM_MESSAGE: ServerMessage(); return true;
    case CMD_CLAIM: Claim(); return true;
    case CMD_CLAIM_RESPONSE: ClaimResponse(); return true;
    case CMD_USER_MOVEMENT: UserMovement(); return true;
    case CMD_END_OF_GAME: EndOfGame(); return true;
    case CMD_IDENTITY_GET: Identity(); return true;
    case CMD_LOGOUT: Logout(); return true;
    case CMD_ABORT: AbortCommand(); return true;
    case CMD_TABLE_SCORE: TableScore(); return true;
    case CMD_RESET_SCORE: ResetScore(); return true;
    case CMD_LEVEL_UPDATE: LevelUpdate(); return true;
    case CMD_SEARCH_USER: SearchUser(); return true;
    case CMD_HISTORY_RESULT: HistoryResult(); return true;
    case CMD_OPEN_URL: OpenUrl(); return true;
    case CMD_CONFIG: Config(); return true;
    case CMD_TABLE_PARAMETERS: TableParameters(); return true;
    case CMD_TIMER: Timer(); return true;
    case CMD_TOURNAMENT_STATUS: TournamentStatus(); return true;
    case CMD_TOURNAMENT_PARTICIPATE: TournamentParticipate(); return true;
    case CMD_TOURNAMENT_PARAMETERS: TournamentParameters(); return true;
    case CMD_USER_PARAMETERS: UserParameters(); return true;
    case CMD_ACTIVITY_LIST: ActivityList(); return true;

    case SRV_DEBUG: Debug(); return true;
    case SRV_BOARD_RESULT: BoardResult(); return true;
    case SRV_USER_TABLE_PARAMETERS: UserTableParameters(); return true;
    case SRV_TOURNAMENT_REGISTRATION_STATE: TournamentRegistrationState(); return true;
    case SRV_ACTIVITY_RECONNECT_FINISHED: ActivityReconnectFinished(); return true;
    case SRV_ACTIVITY_CHANGE_START: ActivityChangeStart(); return true;
    case SRV_ACTIVITY_CHANGE_END: ActivityChangeEnd(); return true;
    case SRV_TOURNAMENT_INFO: TournamentInfo(); return true;
    case SRV_TOURNAMENT_PARTICIPANT_LIST_OLD: TournamentParticipantListOld(); return true;
    case SRV_BOARD_ERASE: BoardErase(); return true;
    case SRV_HISTORY_ERASE: HistoryErase(); return true;
    case SRV_USERNAME: Username(); return true;
    case SRV_TABLE_PARAMETERS_UPDATE: TableParametersUpdate(); return true;
    case SRV_TABLE_PARAMETERS_ERASE: TableParametersErase(); return true;
    case SRV_SERVER_VERSION: ServerVersion(); return true;
    case SRV_CONTACTS: Contacts(); return true;
    case SRV_TEAMNAMES: TeamNames(); return true;
    case SRV_CAROUSEL_AVAILABLE: CarouselAvailable(); return true;
    case SRV_CAROUSEL_PLAY_STATE: CarouselPlayState(); return true;
    case SRV_CAROUSEL_REGISTRATION_STATE: CarouselRegistrationState(); return true;
    case SRV_CAROUSEL_USER_SETTINGS: CarouselUserSettings(); return true;
    case SRV_TABLE_PARAMETERS: TableParametersV2(); return true;
    case SRV_VIEW_TABLES: ViewTablesV2(); return true;
    case SRV_COMPETITION_RESULT: CompetitionResult(); return true;
    case SRV_COMPETITION_EVALUATION: CompetitionEvaluation(); return true;
    case SRV_USER_LEAVE_OPINION: UserLeaveOpinion(); return true;
    case SRV_FOLLOW_PLAYER: FollowPlayer(); return true;
    case SRV_HISTORY_GET_BY_PLAYERNAME: HistoryByPlayername(); return true;
    case SRV_TOURNAMENT_PARTNERSHIP_REQUEST: TournamentPartnershipRequest(); return true;
    case SRV_TOURNAMENT_PARTNERSHIP_RESPONSE: TournamentPartnershipResponse(); return true;
    case SRV_CONVENTIONCARD: ConventionCard(); return true;
    case SRV_CONVENTIONCARD_LIST: ConventionCardList(); return true;
    case SRV_CONVENTIONCARD_PLAY: ConventionCardPlay(); return true;
    case SRV_VOTE: Vote(); return true;
    case SRV_VOTE_CANCEL: VoteCancel(); return true;
    case SRV_CAROUSEL_TABLEPLAYERS: CarouselTablePlayers(); return true;
    case SRV_VOTE_VERDICT: VoteVerdict(); return true;
    case SRV_PLAY_PAUSE: PlayPause(); return true;
    case SRV_UNDO: Undo(); return true;
    case SRV_ACTIVITY_LIST: ActivityListV2(); return true;
    case SRV_URL_LIST: UrlList(); return true;
    case SRV_ACTIVITY_STATISTICS: ActivityStatistics(); return true;
    case SRV_USER_PERMISSION: UserPermission(); return true;
    case SRV_VOTE_RESPONSE: VoteResponse(); return true;
    case SRV_DIRECTOR_CALL: DirectorCall(); return true;
    case SRV_DIRECTOR_MOVED: DirectorMoved(); return true;
    case SRV_TEAMSMATCH_SETUP: TeamsMatchSetup(); return true;
    case SRV_INVITE_PLAY: InvitePlay(); return true;
    case SRV_LOG: Log(); return true;
    case SRV_UPDATE_CLIENT: UpdateClient(); return true;
    case SRV_PARTICIPANT_LIST: ParticipantList(); return true;
    case SRV_PARTICIPANT_INFO: ParticipantInfo(); return true;
    case SRV_VIDEO_BRIDGE: VideoBridge(); return true;
    case SRV_VIDEO_BRIDGE_WARNING: VideoBridgeWarning(); return true;
    case SRV_GAMES_PLAYED_RESULT: GamesPlayedResult(); return true;
    default: return false;  // no handler: dropped after the log line
    }
}

void ServerRequest::Ack()
{
    const int sequence = data.GetInt();
    if (serverCommand)
        serverCommand->HandleAck(sequence);
}

void ServerRequest::AbortCommand()
{
    // Both fields are read even without a command sender, and in wire order, since each read takes
    // the next field. The table is told of the abort in either case.
    const int sequence = data.GetInt();
    const std::string text = data.GetString();
    if (serverCommand)
        serverCommand->HandleAbort(sequence, text);
    routes.table.Abort();
}

void ServerRequest::NotHandled(const char* place)
{
    if (core.IsDebug())
        core.Print(std::string(place) + " not handled");
}

// Guarded ends up here. The exception stops at that point, so ProcessBuffer does not report it a
// second time and Route still counts the message as routed.
void ServerRequest::ReportException(const char* place, const std::exception& e)
{
    core.RaiseException(place, e);
}

void ServerRequest::ResetActivityTables()
{
    // There may be no current activity, or one without a table list; in both cases there is
    // nothing to empty.
    if (ActivityProcess* activity = core.GetActivityProcess())
        if (Collection<Table>* tables = activity->GetTables())
            tables->reset();
}
