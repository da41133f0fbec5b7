/*
 * Turns numbered system messages from the server into status lines, message boxes, sounds and
 * other calls on the host. ServerMessage reads the id and arguments, and Execute looks for a
 * handling in a fixed order: code of its own in Special, the table of plain texts, then texts the
 * server sent along. If none fits, it reports the id as unsupported. Ids 98 and 99 wrap another
 * message and supply those texts; they go through NestedMessage, which calls ServerMessage again.
 * The nested texts, the popup flag and the depth are shared state, and the texts are cleared when
 * the wrapper is done.
 */
#include "protocol/systemmessage.h"

#include "model/user.h"
#include "model/utf8.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>

#include "protocol/commanddata.h"

namespace {

constexpr int BUTTON_YES = 2;
constexpr int BUTTONS_OK = 4;
constexpr int BUTTONS_YES_NO = 1034;
constexpr int DEFAULT_FIRST = 6;

// Seats 0 to 3 take part in the play. Other numbers, such as the -1 of a user without a seat, do
// not.
bool IsPlayingChair(int chair) { return chair >= 0 && chair <= 3; }
// Any seat number the server sends, taken modulo 4 first so that no sum
// can overflow.
int NextChair(int chair) { return (chair % 4 + 5) % 4; }
// Adds 6 rather than 2 because a remainder in C++ keeps the sign of a negative number. Chair 3
// gives 9 and so 1; chair -1 gives 5 and so 1 as well.
int PartnerChair(int chair) { return (chair % 4 + 6) % 4; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes must be compared first, since this form of std::equal would read past the end of a
    // shorter b. The casts are needed because std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// True when a further, non-empty record follows; the reader then stands on it.
bool InnerRecordFollows(CommandData& data) {
    if (!data.NextRecord()) return false;
    const std::string rest = data.GetRemaining();
    // A record with nothing but the end mark counts as empty, so a wrapper at the end of a message
    // is not taken to hold an inner one.
    return !rest.empty() && rest != std::string(1, CommandData::MESSAGE_END);
}

}  // namespace

// The host is only borrowed here and must outlive the handler.
ServerMessageHandler::ServerMessageHandler(SystemMessageHost& host_, const Translator* translator)
    : host(host_), texts(translator) {
    // Copies the table for lookup by id; if an id occurs twice, the later entry replaces the
    // earlier one.
    for (const auto& entry : SystemMessageTable) messages[entry.id] = entry;
}

// Takes ownership of the host. The reference is bound to *ownedHost, so ownedHost must be declared
// before host in the class, as members are initialised in the order of their declaration.
ServerMessageHandler::ServerMessageHandler(std::unique_ptr<SystemMessageHost> host_, const Translator* translator)
    : ownedHost(std::move(host_)), host(*ownedHost), texts(translator) {
    for (const auto& entry : SystemMessageTable) messages[entry.id] = entry;
}

// --- arguments ---

std::string ServerMessageHandler::ArgText(const Args& args, std::size_t n) {
    // A missing argument reads as an empty text, so a short message never reaches beyond the list.
    return n < args.size() ? args[n] : std::string();
}

// The whole argument must be a number that fits an int, otherwise the result is 0: " +5" gives 5,
// while "12a", an empty text and "3000000000" give 0. A caller can't tell a sent 0 from a missing
// or damaged argument.
int ServerMessageHandler::ArgInt(const Args& args, std::size_t n) {
    if (n >= args.size()) return 0;
    const std::string& text = args[n];
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
    // std::from_chars accepts neither leading spaces nor a plus sign, so both are skipped by hand.
    if (start < text.size() && text[start] == '+') ++start;
    long long value = 0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(first, last, value);
    if (result.ec != std::errc() || result.ptr != last || value < INT_MIN || value > INT_MAX) return 0;
    return static_cast<int>(value);
}

// Only the exact text "0" and a missing argument count as off. An empty text counts as set.
bool ServerMessageHandler::ArgIsSet(const Args& args, std::size_t n) { return n < args.size() && args[n] != "0"; }

// Lengthens the list with empty texts when needed, so that a missing argument can be written. The
// reference holds only until the list grows again.
std::string& ServerMessageHandler::ArgRef(Args& args, std::size_t n) {
    if (args.size() <= n) args.resize(n + 1);
    return args[n];
}

// --- the four roads ---

void ServerMessageHandler::ServerMessage(CommandData& data) {
    const int id = data.GetInt();
    // These two ids carry no message of their own but wrap one. Which of them came decides whether
    // the text supplied with it appears in a box (98) or as a line (99).
    if (id == 98 || id == 99) {
        nestedPopup = id == 98;
        NestedMessage(data);
        return;
    }
    Args args;
    while (data.HasMoreInRecord()) args.push_back(data.GetString());
    Execute(id, args);
}

// Reads a name, a Dutch and an English text, then moves to the next record, which starts with the
// id of the inner message. If that id is 200 and the client doesn't know it, Execute shows the
// supplied text with the inner arguments filled in.
void ServerMessageHandler::NestedMessage(CommandData& data) {
    // The texts live only while this message is handled, even when a case
    // throws; the depth likewise.
    struct Scope {
        ServerMessageHandler& handler;
        ~Scope() {
            handler.nestedName.clear();
            handler.nestedDutch.clear();
            handler.nestedEnglish.clear();
            --handler.depth;
        }
    } scope{*this};
    ++depth;

    nestedName = data.GetString();
    nestedDutch = data.GetString();
    nestedEnglish = data.GetString();
    if (!InnerRecordFollows(data)) return;
    // The depth was raised before this test, so a wrapper at level MAX_NESTING is still handled
    // and the next one is dropped. Without the limit, a message of many wrappers would recurse
    // until the stack is used up.
    if (depth > MAX_NESTING) {
        host.Raise("ServerRequest::ServerMessage()",
                   "System message nested more than " + std::to_string(MAX_NESTING) + " deep; dropped.");
        return;
    }
    ServerMessage(data);
}

// The order matters: an id the client knows uses the client's own text even when the server sent
// one along. The arguments can be changed because RoundInfo replaces one of them.
void ServerMessageHandler::Execute(int id, Args& args) {
    if (Special(id, args)) return;

    const auto found = messages.find(id);
    if (found != messages.end()) {
        const SystemMessageEntry& entry = found->second;
        const std::string text = texts.Get(entry.key, args, !entry.popup);
        if (entry.popup)
            host.SystemMessageBox(text);
        else
            host.SystemMessage(text);
        return;
    }

    // Both languages must be there. With only one of them the message is reported as unsupported,
    // like an id without any text.
    if (!nestedDutch.empty() && !nestedEnglish.empty()) {
        const std::string text = texts.Fill(texts.Pick(nestedEnglish, nestedDutch), args, !nestedPopup);
        if (nestedPopup)
            host.SystemMessageBox(text);
        else
            host.SystemMessage(text);
        // A note for the developers: the lines that would make the message
        // one of the client's own.
        host.Print(std::string("A new system msg ") + (nestedPopup ? "(popup)" : ""));
        host.Print("const int SERVER_" + nestedName + " = " + std::to_string(id) + ";");
        host.Print("INSERT strings VALUES (\"" + nestedName + "\", " + std::to_string(id) + ", \"" + nestedDutch +
                   "\", \"" + nestedEnglish + "\", \"\");");
        return;
    }

    host.SendSystemMessage("Unsupported system msg [" + std::to_string(id) + "], create a system msg with text.");
}

// --- the ids with code of their own ---

bool ServerMessageHandler::IsSpecial(int id) {
    // Must name the same ids as the cases in Special. Special doesn't consult this list, so a new
    // case has to be added in both places.
    static const int ids[] = {4,  7,  8,  9,  12, 13, 15, 17, 19, 20, 21, 22, 23,  24,  25,  26,  27,
                              29, 33, 35, 50, 51, 52, 56, 57, 58, 59, 62, 63, 64,  66,  68,  72,  73,
                              75, 76, 77, 78, 79, 80, 81, 82, 85, 92, 95, 97, 117, 130, 134, 141};
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

bool ServerMessageHandler::IsMe(const std::string& name) const { return name == host.GetUserName(); }

// Returns true for each id that has a case, even when its arguments led to no line, so that
// Execute doesn't go on to the table or report the id as unsupported.
bool ServerMessageHandler::Special(int id, Args& args) {
    // Both shorthands tolerate missing arguments: A gives an empty text and N gives 0, so a short
    // message takes the branch for empty or zero.
    const auto A = [&](std::size_t n) { return ArgText(args, n); };
    const auto N = [&](std::size_t n) { return ArgInt(args, n); };

    switch (id) {
    case 4:
        Line(Get("MSG_CONNECTION_NEW_REQUEST"));
        host.SetAutoReconnect(false);
        break;
    case 7:
        Line(IsMe(A(0)) ? Get("MSG_BOARD_ALREADY_SEEN_2ND") : Get("MSG_BOARD_ALREADY_SEEN_3RD", {A(0)}));
        break;
    case 8:
        LevelChange(args);
        break;
    case 9:
        // Seats the player with 1 as the last argument when his connection is back; case 17 does
        // the same with 0 when it is lost.
        host.SitUser(A(0), N(1), 1);
        host.RefreshWindow();
        Line(Get("MSG_CONNECTION_RECOVERED", {A(0)}));
        break;
    case 12:
        Line(Get("MSG_TEAMS_SUFFICIENT_USERS"));
        Line(Get("MSG_TEAMS_READY_TO_START"));
        host.PlaySound(SoundRole::TeamReady);
        break;
    case 13:
        // The result is shown only if the first argument is 1. Arguments 1 and 2 are the two
        // scores: 30 and 30 pick the draw text, 30 and 28 the result text.
        if (N(0) == 1)
            Line(Get(N(1) != N(2) ? "MSG_TEAMS_RESULT" : "MSG_TEAMS_RESULT_DRAW", {A(6), A(1), A(2), A(3), A(4)}));
        break;
    case 15:
        if (N(0) == 0)
            Line(Get("MSG_PLAYTIME_WARNING_2", {texts.Minutes(N(1))}));
        else
            Line(Get("MSG_PLAYTIME_WARNING_1", {texts.Minutes(N(0)), texts.Minutes(N(1))}));
        break;
    case 17:
        host.SitUser(A(0), N(1), 0);
        host.RefreshWindow();
        // The seat is updated for everyone, but only the loss of a player in seats 0 to 3 is worth
        // a line.
        if (IsPlayingChair(N(1))) Line(Get("MSG_CONNECTION_FAILED", {A(0)}));
        break;
    case 19:
        Line(!A(0).empty() ? Get("MSG_TABLE_DOES_NOT_EXIST", {A(0)}) : Get("MSG_TABLE_DOES_NOT_EXIST_ANYMORE"));
        break;
    case 20:
        Line(Get("MSG_SIT_OCCUPIED", {texts.ChairName(N(0))}));
        break;
    case 21:
        Line(Get("MSG_BOARD_NOT_AVAILABLE", {texts.ScoringName(N(0)), A(1)}));
        break;
    case 22:
        Line(IsMe(A(0)) ? Get("MSG_BOARD_ALREADY_PLAYED_2ND") : Get("MSG_BOARD_ALREADY_PLAYED_3RD", {A(0)}));
        break;
    case 23:
        Line(Get("MSG_TOURNAMENT_READY_TO_START"));
        Line(Get(N(0) == 1 ? "MSG_TOURNAMENT_HOW_TO_REGISTER" : "MSG_TOURNAMENT_ALREADY_REGISTERED"));
        break;
    case 24:
        RoundInfo(args, "MSG_TOURNAMENT_TWOHALVES_ROUND_INFO", "MSG_TOURNAMENT_ROUND_INFO");
        break;
    case 25:
        Line(Get("MSG_TOURNAMENT_ROUND_TIME_LEFT", {texts.Minutes(N(0))}));
        break;
    case 26:
        RoundInfo(args, "MSG_TOURNAMENT_TWOHALVES_ROUND_START", "MSG_TOURNAMENT_ROUND_START");
        host.PlaySound(SoundRole::RoundStart);
        break;
    case 27:
        Line(Get("MSG_TOURNAMENT_START"));
        host.RaiseWindow();
        break;
    case 29:
        TournamentResult(args);
        break;
    case 33:
        host.ChatNotDelivered(N(0), A(1));
        break;
    case 35:
        // The sign carries the direction: 5 prolongs the round by 5 and -5 shortens it by 5. The
        // negation is done in long long, because the lowest int has no positive counterpart.
        if (N(0) > 0)
            Line(Get("MSG_TOURNAMENT_ROUND_PROLONGED", {std::to_string(N(0))}));
        else
            Line(Get("MSG_TOURNAMENT_ROUND_SHORTENED", {std::to_string(-static_cast<long long>(N(0)))}));
        break;
    case 50:
        if (N(1) == 1)
            Line(IsMe(A(0)) ? Get("MSG_VUGRAPH_COMMENTATOR_YES_2ND") : Get("MSG_VUGRAPH_COMMENTATOR_YES_3RD", {A(0)}));
        else
            Line(IsMe(A(0)) ? Get("MSG_VUGRAPH_COMMENTATOR_NO_2ND") : Get("MSG_VUGRAPH_COMMENTATOR_NO_3RD", {A(0)}));
        break;
    case 51:
        Line(Get(N(0) != 0 ? "MSG_TEAMS_WAIT_FOR_OTHER_TABLE_ENDOFMATCH" : "MSG_TEAMS_WAIT_FOR_OTHER_TABLE_HALFWAY"));
        break;
    case 52:
        Line(Get("MSG_TEAMS_TEAMS_READY_FOR_SECOND_HALF", {A(0)}));
        if (IsMe(A(0))) Line(Get("MSG_TEAMS_READY_TO_START"));
        break;
    case 56:
        Line(Get("MSG_ACTIVITY_JOIN", {texts.ActivityTitle(N(0), A(1))}));
        break;
    case 57:
        Line(Get("MSG_ACTIVITY_CONNECTION_LOST", {texts.ActivityTitle(N(1), A(2))}));
        break;
    case 58:
        Line(Get("MSG_ACTIVITY_CONNECTION_UNAVAILABLE", {texts.ActivityTitle(N(1), A(2))}));
        break;
    case 59:
        Line(Get("MSG_ACTIVITY_CONNECTION_RECOVERED", {texts.ActivityTitle(N(1), A(2))}));
        break;
    case 62:
        TournamentAboutToStart(args);
        break;
    case 63:
        // Reasons other than 1 to 3 show nothing, yet the message counts as handled. Case 64 does
        // the same for numbers other than 4 and 5.
        if (N(0) == 1)
            Line(Get("MSG_TOURNAMENT_AUTOMATCHING_FAILED_ABSENT", {A(1)}));
        else if (N(0) == 2)
            Line(Get("MSG_TOURNAMENT_AUTOMATCHING_FAILED_NO_MATCH", {A(1)}));
        else if (N(0) == 3)
            Line(Get("MSG_TOURNAMENT_AUTOMATCHING_FAILED_EXPIRED"));
        break;
    case 64:
        if (N(0) == 4)
            Line(Get("MSG_TOURNAMENT_PARTICIPATION_FAILED_ABSENT", {A(1)}));
        else if (N(0) == 5)
            Line(Get("MSG_TOURNAMENT_PARTICIPATION_FAILED_PARTNER_ABSENT", {A(1)}));
        break;
    case 66:
        Line(Get("MSG_SCORE_ARTIFICIAL", {A(1), texts.Score(N(0), N(2))}));
        break;
    case 68:
        host.InsufficientParticipationPoints(N(0));
        break;
    case 72:
        VugraphBoardResult(args);
        break;
    case 73:
        if (ArgIsSet(args, 0)) host.DisplayMessage(Get("MSG_TABLE_MOVEMENT_SILENT_ON"), 5);
        break;
    case 75:
        host.ShowTournamentMessageBox(N(0), Get("MSG_TOURNAMENT_AUTOMATCH_USER_DISABLED"));
        break;
    case 76:
        host.ShowTournamentMessageBox(N(0), Get("MSG_TOURNAMENT_NOT_QUALIFIED_TO_PARTICIPATE"));
        break;
    case 77:
        // Only the player who is running out of time gets the warning with a call for attention,
        // with sound if either of the first two beep settings is on. The others read a plain line.
        if (IsMe(A(1))) {
            host.DisplayMessage(Get("MSG_CAROUSEL_TIMEOUT_WARNING", {texts.Duration(N(0))}), 1);
            host.Attention(host.GetBeep(0) || host.GetBeep(1));
        } else {
            Line(Get("MSG_CAROUSEL_TIMEOUT_WARNING_OTHER_PLAYERS", {A(1), texts.Duration(N(0))}));
        }
        break;
    case 78:
        host.SystemMessageBox(Get("MSG_CAROUSEL_TIMEOUT_BAN", {texts.Duration(N(0))}));
        break;
    case 79:
        if (IsMe(A(1)))
            host.SystemMessageBox(Get("MSG_CAROUSEL_SUSPENSION", {texts.Duration(N(0))}));
        else
            host.SystemMessageBox(Get("MSG_CAROUSEL_SUSPENSION_OTHERS", {A(1), texts.Duration(N(0))}));
        break;
    case 80:
        if (host.ShowMessageBox(Get("MSG_GAME_IN_PROGRESS"), BUTTONS_YES_NO, DEFAULT_FIRST) == BUTTON_YES)
            host.JoinLobby(true);
        break;
    case 81:
        if (N(1) == 4)
            Line(IsMe(A(0)) ? Get("MSG_ME_TIMEOUT_CAUSED_ARTIFICIAL_SCORE")
                            : Get("MSG_USER_TIMEOUT_CAUSED_ARTIFICIAL_SCORE", {A(0)}));
        else
            Line(IsMe(A(0)) ? Get("MSG_ME_LEAVING_TABLE_CAUSED_ARTIFICIAL_SCORE")
                            : Get("MSG_USER_LEAVING_TABLE_CAUSED_ARTIFICIAL_SCORE", {A(0)}));
        break;
    case 82:
        Maintenance(args);
        break;
    case 85:
        Line(Get("MSG_PLAY_CANCELLED",
                 {SystemMessageTexts::Initial(texts.ScoringName(N(0))) + "-" + std::to_string(N(1))}));
        break;
    case 92:
        if (N(0) == 0)
            Line(Get("MSG_CAROUSEL_SCORINGMETHOD_STARTED", {SystemMessageTexts::Lower(texts.ScoringName(N(1)))}));
        else
            host.DisplayMessage(
                Get("MSG_CAROUSEL_SCORINGMETHOD_CHANGED", {SystemMessageTexts::Lower(texts.ScoringName(N(1)))}), 3);
        break;
    case 95:
        Line(Get("MSG_JOIN_ACTIVITY_NOT_ALLOWED", {texts.ActivityTitle(N(0), A(1))}));
        break;
    case 97:
        Line(Get("MSG_TOURNAMENT_EXTRA_TIME", {texts.Duration(N(0)), A(1)}));
        break;
    case 117:
        RunningScore(args);
        break;
    case 130: {
        std::string text = Get("MSG_BOARDS_SKIPPED");
        // The second sentence is added only when the first argument is a number above 0.
        if (N(0) > 0) text += " " + Get("MSG_BOARDS_SKIPPED_NEXT", {std::to_string(N(0))});
        Line(text);
        break;
    }
    case 134:
        Line(Get("MSG_TOURNAMENT_TEAMS_RESULT", {A(0), A(1), texts.Decimal2(N(2)), texts.Decimal2(N(3))}));
        break;
    case 141:
        RunningScoreV2(args);
        break;
    default:
        return false;
    }
    return true;
}

// Announces another player's new level and widens the level range of the table. The user's own
// change gives no line, but it does count for the range and the seats.
void ServerMessageHandler::LevelChange(const Args& args) {
    const std::string player = ArgText(args, 0);
    const int oldLevel = ArgInt(args, 1);
    const int newLevel = ArgInt(args, 2);
    const SystemMessageTableInfo table = host.GetTable();
    // Scoring 1 is capped by the maximum of kind 1, every other scoring by that of kind 2.
    const int cap = host.GetMaxLevel(table.scoring == 1 ? 1 : 2);
    const int shown = std::min(newLevel, cap);

    if (!SameIgnoringCase(player, host.GetUserName())) {
        // Each level above the cap becomes a star: with a cap of 10, level 12 is shown as "10**".
        // The count is held between 0 and MAX_LEVEL_STARS, and long long keeps the difference of
        // two ints from overflowing.
        const long long above = static_cast<long long>(newLevel) - cap;
        const std::string level =
            std::to_string(shown) + std::string(static_cast<std::size_t>(std::clamp<long long>(above, 0, User::MAX_LEVEL_STARS)), '*');
        Line(Get(oldLevel < newLevel ? "MSG_LEVEL_CHANGE_UP" : "MSG_LEVEL_CHANGE_DOWN", {player, level}));
    }
    // The range can only widen here: 5 to 8 becomes 5 to 10 for a shown level of 10, and stays as
    // it is for 6.
    host.SetTableLevels(std::min(table.lowestLevel, shown), std::max(table.highestLevel, shown));
    host.UpdateSeats();
}

// Argument 2 tells whether the round has two halves and argument 3 whether this is the second.
// Argument 2 is then overwritten with the name of the half, because the text is filled from the
// same list.
void ServerMessageHandler::RoundInfo(Args& args, const char* twoHalvesKey, const char* plainKey) {
    const char* key = plainKey;
    if (ArgIsSet(args, 2)) {
        ArgRef(args, 2) = Get(ArgIsSet(args, 3) ? "STR_SECOND_HALF" : "STR_FIRST_HALF");
        key = twoHalvesKey;
    }
    Line(Get(key, args));
}

void ServerMessageHandler::TournamentResult(const Args& args) {
    const auto tournament = host.GetCurrentTournamentSummary();
    if (!tournament) return;
    // The section stands in argument 5, so the section texts need at least six arguments besides a
    // tournament with more than one section.
    const bool sections = tournament->sections > 1 && args.size() >= 6;
    const bool own = ArgText(args, 0).empty();
    const char* key = sections ? (own ? "MSG_TOURNAMENT_RESULT_V2_SECTION_L1" : "MSG_TOURNAMENT_RESULT_V2_SECTION_L2")
                               : (own ? "MSG_TOURNAMENT_RESULT_V2_L1" : "MSG_TOURNAMENT_RESULT_V2_L2");
    // Scoring 3 turns argument 4 into victory points; for other scorings argument 3 tells how
    // argument 4 is to be written.
    const std::string score =
        tournament->scoring == 3 ? texts.Vp(ArgInt(args, 4)) : texts.Score(ArgInt(args, 3), ArgInt(args, 4));
    Line(Get(key, {ArgText(args, 0), ArgText(args, 1), ArgText(args, 2), score,
                   SystemMessageTexts::SectionLetter(ArgInt(args, 5))}));
}

void ServerMessageHandler::TournamentAboutToStart(const Args& args) {
    const int activityId = ArgInt(args, 0);
    // The tournament's name is the server's: cut to a title's length for
    // the question and the line.
    const std::string name = utf8::ShownTitle(ArgText(args, 1));
    const int seconds = ArgInt(args, 2);
    // With 120 seconds left, a user outside seats 0 to 3 is asked to move to the tournament, while
    // a seated player gets only a line and isn't disturbed in his game. From 151 seconds on,
    // everyone gets the line.
    if (!IsPlayingChair(host.GetUserChair()) && seconds <= 150) {
        // The sound comes before the box, since the box returns only with the answer.
        host.PlaySound(SoundRole::Tournament);
        const std::string text = Get("MSG_TOURNAMENT_START_WARNING", {name, texts.Minutes(seconds)}) + "\n\n" +
                                 Get("MSG_TOURNAMENT_MOVE_TO_TOURNAMENT");
        if (host.ShowMessageBox(text, BUTTONS_YES_NO, DEFAULT_FIRST) == BUTTON_YES)
            host.JoinActivity(activityId, 1);  // table 1: the activity's lobby
        return;
    }
    // Up to and including 600 seconds the warning text is used, above that the alert text.
    Line(Get(seconds <= 600 ? "MSG_TOURNAMENT_START_WARNING" : "MSG_TOURNAMENT_START_ALERT",
             {name, texts.Minutes(seconds)}));
}

void ServerMessageHandler::VugraphBoardResult(const Args& args) {
    const auto board = host.FindBoard(ArgInt(args, 0));
    if (!board) return;
    // Held as long long so that the change of sign below can't overflow.
    long long imps = ArgInt(args, 1);

    const bool seated = host.GetUserChair() != -1;
    const int viewSeat = seated ? host.GetTopChair() : 0;
    // The sign follows the side of the viewer: 5 IMPs seen from seat 0 or 2 become -5 from seat 1
    // or 3. A user without a seat looks from seat 0.
    if (viewSeat == 1 || viewSeat == 3) imps = -imps;
    // The rooms are shown from neighbouring seats, as team-mates sit in opposite directions. From
    // seat 0 at an open table the open room is seen from 0 and the closed one from 1. At a closed
    // table it is 1 and 2, and 2 is the partner of 0, so his own room again shows his own side.
    const int resultSeat = seated && !host.GetTable().open ? NextChair(viewSeat) : viewSeat;

    std::string text;
    if (board->openRoom) {
        const auto& room = *board->openRoom;
        text += Get("STR_OPEN") + ": " + texts.ChairName(room.declarer) + " " +
                (room.resultLine ? room.resultLine(resultSeat) : std::string());
    }
    if (board->closedRoom) {
        const auto& room = *board->closedRoom;
        if (!text.empty()) text += " - ";
        text += Get("STR_CLOSED") + ": " + texts.ChairName(room.declarer) + " " +
                (room.resultLine ? room.resultLine(NextChair(resultSeat)) : std::string());
    }
    // The IMPs compare two results, so they are added only when both rooms have one.
    if (board->openRoom && board->closedRoom) text += " = " + std::to_string(imps) + " " + Get("STR_IMPS");
    if (!text.empty()) Line(Get("MSG_VUGRAPH_BOARD_RESULT", {std::to_string(board->number), text}));
}

void ServerMessageHandler::Maintenance(const Args& args) {
    const long long untilStart = ArgInt(args, 0);
    const long long minutes = ArgInt(args, 2);
    // Up to an hour ahead the line counts down, so 1800 seconds are shown as a duration; beyond
    // that it uses the time text from argument 1.
    const std::string prefix = untilStart <= 3600
                                   ? Get("MSG_MAINTENANCE_IN_TIME_PREFIX", {texts.Duration(untilStart)})
                                   : Get("MSG_MAINTENANCE_AT_TIME_PREFIX", {ArgText(args, 1)});
    // The length comes in minutes and Duration takes seconds. The product is made in long long, as
    // a large int times 60 would overflow. Without a positive length the short text is used.
    std::string body = minutes > 0 ? Get("MSG_MAINTENANCE", {prefix, texts.Duration(minutes * 60)})
                                   : Get("MSG_MAINTENANCE_SHORT", {prefix});
    body += " " + Get("MSG_MAINTENANCE_FINAL_WORDS");
    const bool dutch = texts.IsDutch();
    const std::string dutchExtra = ArgText(args, 3);
    const std::string englishExtra = ArgText(args, 4);
    // The server may add a remark in either language; only the one in the user's language is
    // appended.
    if (!dutchExtra.empty() && dutch) body += " " + dutchExtra;
    if (!englishExtra.empty() && !dutch) body += " " + englishExtra;
    Line(body);
}

std::string ServerMessageHandler::Side(const SystemMessageTournament& tournament, int seat) const {
    std::string side = SystemMessageTexts::Initial(texts.ChairName(seat));
    // Above type 1 a side is a pair: seat 1 gives the initials of chairs 1 and 3. Otherwise the
    // initial of the seat stands alone.
    if (tournament.type > 1) side += SystemMessageTexts::Initial(texts.ChairName(PartnerChair(seat)));
    return side;
}

std::string ServerMessageHandler::ScoreText(const SystemMessageTournament& tournament, int score) const {
    return tournament.scoring == 3 ? texts.Vp(score) : texts.Score(tournament.scoring, score);
}

void ServerMessageHandler::RunningScore(const Args& args) {
    const auto tournament = host.GetCurrentTournamentSummary();
    if (!tournament) return;
    std::string text;
    // The arguments come in pairs of seat and score, so four arguments give two scores in one
    // line. If the last score is missing it reads as 0.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const int seat = ArgInt(args, i);
        text += Get("MSG_RUNNING_SCORE", {Side(*tournament, seat), ScoreText(*tournament, ArgInt(args, i + 1))}) + " ";
    }
    Line(text);
}

void ServerMessageHandler::RunningScoreV2(const Args& args) {
    const auto tournament = host.GetCurrentTournamentSummary();
    if (!tournament) return;
    std::vector<std::string> sides;
    // Here each side takes four arguments: seat, score and two texts that are passed on unread.
    // With "3" and "12" as those texts, the entry ends in "(3/12)".
    for (std::size_t i = 0; i < args.size(); i += 4) {
        const int seat = ArgInt(args, i);
        sides.push_back(texts.Fill("\\1 \\2 (\\3/\\4)", {Side(*tournament, seat),
                                                        ScoreText(*tournament, ArgInt(args, i + 1)),
                                                        ArgText(args, i + 2), ArgText(args, i + 3)}));
    }
    Line(Get("MSG_RUNNING_SCORE_V2", {texts.JoinList(sides)}));
}
