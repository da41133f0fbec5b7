// The system messages with code of their own, driven as wire messages
// against the recording host: which texts they choose by their arguments,
// whom they address, what they ask, which sounds they play and what they
// change in the main window, the table and the controllers. The logged-in
// user is "Anna"; durations of the fake translation read "<seconds>s".
#include "model/utf8.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "systemmessage_fakes.h"

namespace {

using Events = std::vector<std::string>;
using Setup = std::function<void(SystemMessageFixture&)>;

// One row of a test table: a message to send and the complete log it must leave. Rows are built by
// aggregate initialisation, so the order of the fields here is the order of the values in each
// row. Inserting a field in the middle would shift the values in all of the tables below; a new
// optional one belongs at the end with a default.
struct Case {
    // Becomes the last part of the test's name, as in Table/SpecialCases.Run/BoardSeenByMe.
    // GoogleTest accepts only letters, digits and underscores there and refuses duplicates within
    // one instantiation, so a new row needs a fresh name of that form.
    const char* name;
    // The message number. Several rows may share one to reach its different branches: 82 appears
    // five times, once for each mix of lead time, duration, language and extra text.
    int id;
    // Positional arguments, as text even where they are numbers. A missing argument and an empty
    // one are different inputs: for id 24, {"2", "6"} expects "Round 2 of 6", while {"2", "6", ""}
    // expects "The 1st half of round 2". Scores come in hundredths, so "5512" has to read 55.12%.
    // Whether a user name must match in case depends on the message: "anna" is someone else for id
    // 7, but the user herself for id 8, where no line is expected.
    std::vector<std::string> args;
    // The whole event log in order, not a selection from it. Each entry starts with its kind, such
    // as "line: ", "ask 1034/6: " or "sound ", followed by the exact text, so a changed comma or a
    // straight apostrophe in place of a curved one fails the row. An empty list is a demand too:
    // the message must leave no event at all, as for id 73 with "0".
    Events expected;
    // Changes the host or the translator before the message arrives. Left out, it stays null and
    // the fixture keeps its defaults. That difference is itself tested: id 29 with the same six
    // arguments expects nothing by default, and a result line once PairsMatchpoints has supplied a
    // tournament.
    Setup setup = nullptr;
};

// The setup shared by rows that need a pairs tournament scored in percentages. With it "5512"
// reads 55.12% and seat 0 reads NS. Rows that need something else set their own three values: {1,
// 1, 1} makes seat 1 read E instead of a pair, {4, 3, 1} turns "1250" into 12.50 VP, and a third
// value of 2 makes a result name its section when a sixth argument gives one, so "2" becomes
// section B.
void PairsMatchpoints(SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{2, 1, 1}; }

// Has no state of its own; it exists to bind the parameter type to the test. The instantiations
// below all feed this one suite and differ in their prefix, which must stay unique because it
// keeps their tests apart.
class SpecialCases : public ::testing::TestWithParam<Case> {};

// Runs once for each row of each table, so a new case needs a new row and no new test code. The
// order inside matters: fixture, then setup, then message.
TEST_P(SpecialCases, Run) {
    const Case& c = GetParam();
    // Built inside the body, so each row starts from a new host. A tournament, a board or a box
    // answer set for one row can't reach the next, and rows may run alone or in any order.
    SystemMessageFixture f;
    // Has to come before Run, because the rows expect the message to be handled with the changed
    // state. The check is needed as well: most rows leave setup null, and calling an empty
    // std::function throws std::bad_function_call.
    if (c.setup) c.setup(f);
    // Compares complete vectors, so an extra event, a missing one or two in the wrong order all
    // fail. For id 9, "sit Bob 2 1" and "refresh" must both stand before the line of text.
    EXPECT_EQ(f.Run(c.id, c.args), c.expected);
}

// Handed to each instantiation as its name generator. Without it GoogleTest would number the rows,
// and inserting one would rename those after it and break filters that select a test by name.
std::string Name(const ::testing::TestParamInfo<Case>& info) { return info.param.name; }

// Connections, seats and boards at the table.
INSTANTIATE_TEST_SUITE_P(
    Table, SpecialCases,
    ::testing::Values(
        Case{"NewConnectionStopsAutomaticReconnect", 4, {},
             {"line: Tolvenmark received a new connection request from your account.", "auto reconnect off"}},
        Case{"BoardSeenByMe", 7, {"Anna"},
             {"line: You have seen several hands of the current board. The table host is advised to deal a new "
              "board, unless you don't have any influence on the final result of the board."}},
        Case{"BoardSeenByOtherCaseIsSomeoneElse", 7, {"anna"},
             {"line: anna has seen several hands of the current board. The table host is advised to deal a new "
              "board, unless anna doesn't have any influence on the final result of the board."}},
        Case{"ConnectionRecovered", 9, {"Bob", "2"},
             {"sit Bob 2 1", "refresh",
              "line: The connection with Bob has been recovered. However, it's possible Bob didn't receive the "
              "most recent messages."}},
        Case{"ConnectionFailedOfAPlayer", 17, {"Bob", "1"},
             {"sit Bob 1 0", "refresh", "line: The connection with Bob is temporarily broken."}},
        Case{"ConnectionFailedOfASpectatorIsSilent", 17, {"Bob", "4"}, {"sit Bob 4 0", "refresh"}},
        Case{"TableDoesNotExist", 19, {"12"}, {"line: The table 12 doesn't exist."}},
        Case{"TableDoesNotExistAnymore", 19, {}, {"line: The table table you selected doesn't exist anymore."}},
        Case{"SeatOccupied", 20, {"2"}, {"line: You can't sit South, the chair is occupied."}},
        Case{"BoardNotAvailable", 21, {"2", "B-12"},
             {"line: You can't retrieve the requested board (Butler B-12), because it's not yet completely "
              "finished."}},
        Case{"BoardPlayedByMe", 22, {"Anna"},
             {"line: You have requested to become a player at this table, but you have already played the board "
              "that's currently in progress. The current players should finish or skip this board to enable you "
              "to join. Everyone at the table has received this message."}},
        Case{"BoardPlayedByOther", 22, {"Bob"},
             {"line: Bob has requested to become a player at this table, but already played the board that's "
              "currently in progress. Finish or skip this board to allow Bob to join."}},
        Case{"ChatNotDelivered", 33, {"5", "Bob"}, {"not delivered 5 Bob"}},
        Case{"CommentatorMe", 50, {"Anna", "1"}, {"line: You are now a commentator at this table."}},
        Case{"CommentatorOther", 50, {"Bob", "1"}, {"line: Bob is now a commentator at this table."}},
        Case{"NoLongerCommentatorMe", 50, {"Anna", "0"}, {"line: You are not a commentator anymore at this table."}},
        Case{"NoLongerCommentatorOther", 50, {"Bob", "2"}, {"line: Bob is not a commentator anymore at this table."}},
        Case{"MovementSilent", 73, {"1"},
             {"line5: Messages about user movement are temporarly disabled, because of the number of users on "
              "this table."}},
        Case{"MovementSilentOff", 73, {"0"}, {}},
        Case{"MovementSilentMissing", 73, {}, {}},
        Case{"GameInProgressStays", 80, {},
             {"ask 1034/6: It's not allowed to leave the table while playing a board.\nIf you leave now, "
              "sanctions may follow.\n\nDo you want to leave the table?"}},
        Case{"GameInProgressLeaves", 80, {},
             {"ask 1034/6: It's not allowed to leave the table while playing a board.\nIf you leave now, "
              "sanctions may follow.\n\nDo you want to leave the table?",
              "join lobby back"},
             [](SystemMessageFixture& f) { f.host.boxAnswer = 2; }},
        Case{"ArtificialScoreMyTimeout", 81, {"Anna", "4"},
             {"line: On the last board an artificial score has been assigned because you didn’t bid or play "
              "within the required time."}},
        Case{"ArtificialScoreTheirTimeout", 81, {"Bob", "4"},
             {"line: On the last board an artificial score has been assigned because Bob didn’t bid or play "
              "within the required time."}},
        Case{"ArtificialScoreILeft", 81, {"Anna", "0"},
             {"line: An artificial score was given on the last board because you left the table during the "
              "round."}},
        Case{"ArtificialScoreTheyLeft", 81, {"Bob", "1"},
             {"line: An artificial score was given on the last board because Bob left the table during the "
              "round."}},
        Case{"PlayCancelled", 85, {"2", "12"}, {"line: The board (B-12) has been cancelled."}},
        Case{"BoardsSkipped", 130, {"5"},
             {"line: You will not play all boards this round because some of the boards have already been seen "
              "by at least one of the players at the table. You therefore will start this round with board 5."}},
        Case{"BoardsSkippedNoNext", 130, {"0"},
             {"line: You will not play all boards this round because some of the boards have already been seen "
              "by at least one of the players at the table."}}),
    Name);

// Team matches.
INSTANTIATE_TEST_SUITE_P(
    Teams, SpecialCases,
    ::testing::Values(
        Case{"ReadyToStartWithSound", 12, {},
             {"line: All chairs at both tables are now occupied.",
              "line: You can start the match (Hosting -> Start Match).", "sound team ready"}},
        Case{"ResultWon", 13, {"1", "23", "15", "12.71", "7.29", "", "Lions"},
             {"line: The teams match was won by Lions with an IMPs result of 23 - 15. The result in VPs is 12.71 "
              "- 7.29."}},
        Case{"ResultDraw", 13, {"1", "15", "15", "10.00", "10.00", "", "Lions"},
             {"line: The teams match was a draw with an IMPs result of 15 - 15. The result in VPs is 10.00 - "
              "10.00."}},
        Case{"ResultNotFinal", 13, {"0", "23", "15", "12.71", "7.29", "", "Lions"}, {}},
        Case{"WaitForEndOfMatch", 51, {"1"},
             {"line: All boards of the match have been played at this table. As soon as the other table "
              "finishes, you'll receive the match result."}},
        Case{"WaitHalfway", 51, {"0"},
             {"line: All boards of the first half have been played at this table. The moment the other table "
              "finishes, you'll receive the result of the first half."}},
        Case{"SecondHalfByMe", 52, {"Anna"},
             {"line: The second half can be started by the host (Anna) of the match.",
              "line: You can start the match (Hosting -> Start Match)."}},
        Case{"SecondHalfByOther", 52, {"Bob"}, {"line: The second half can be started by the host (Bob) of the match."}},
        Case{"TeamsResult", 134, {"23", "15", "1271", "729"},
             {"line: The result of the previous match is: we 23 IMP they 15 IMP = 12.71 VP (they 7.29 VP)."}}),
    Name);

// Tournaments: rounds, starts, registration, results.
INSTANTIATE_TEST_SUITE_P(
    Tournament, SpecialCases,
    ::testing::Values(
        Case{"PlaytimeExceeded", 15, {"0", "600"},
             {"line: The maximum playing time of 10 minutes is exceeded for this board. The board will be treated "
              "as a recreational board."}},
        Case{"PlaytimeLeft", 15, {"90", "600"},
             {"line: You have 1 minute left to finish this board; thereafter this board will be treated as a "
              "recreational board (the maximum playing time for a board is 10 minutes)."}},
        Case{"NotStartedHowToRegister", 23, {"1"},
             {"line: The tournament hasn't started yet.",
              "line: You can register for the tournament from the Tourney Info window (View -> Tables, click the "
              "tournament name, and click on the Info button)."}},
        Case{"NotStartedAlreadyRegistered", 23, {"0"},
             {"line: The tournament hasn't started yet.",
              "line: You are already a participant of the tournament, for more information see the Tourney Info "
              "Window (View -> Tables, click the tournament name, and click on the Info button)."}},
        Case{"RoundInfoFirstHalf", 24, {"2", "6", "1", "0"}, {"line: The 1st half of round 2 is now in progress."}},
        Case{"RoundInfoSecondHalf", 24, {"2", "6", "1", "1"}, {"line: The 2nd half of round 2 is now in progress."}},
        Case{"RoundInfoPlain", 24, {"2", "6", "0", "1"}, {"line: Round 2 of 6 is now in progress."}},
        Case{"RoundInfoEmptyHalfCountsAsSet", 24, {"2", "6", ""}, {"line: The 1st half of round 2 is now in progress."}},
        Case{"RoundInfoNoHalves", 24, {"2", "6"}, {"line: Round 2 of 6 is now in progress."}},
        Case{"RoundTimeLeft", 25, {"300"}, {"line: This round ends in 5 minutes."}},
        Case{"RoundStartWithSound", 26, {"3", "6"}, {"line: Round 3 of 6 has started.", "sound round start"}},
        Case{"RoundStartSecondHalf", 26, {"3", "6", "1", "1"},
             {"line: The 2nd half of round 3 has started.", "sound round start"}},
        Case{"StartRaisesWindow", 27, {}, {"line: The tournament has started.", "raise"}},
        Case{"RoundProlonged", 35, {"120"}, {"line: The tournament director has prolonged this round with 120s."}},
        Case{"RoundShortened", 35, {"-120"}, {"line: The tournament director has shortened this round with 120s."}},
        Case{"RoundShortenedByZero", 35, {"0"}, {"line: The tournament director has shortened this round with 0s."}},
        Case{"AboutToStartWatchingAsks", 62, {"42", "Spring Cup", "100"},
             {"sound tournament",
              "ask 1034/6: Warning: You didn't join the lobby of the tournament 'Spring Cup' yet which will start "
              "in 1 minute. You have to be present in the tournament lobby when the tournament starts.\n\nDo you "
              "want to go to the lobby of the tournament now?"}},
        Case{"AboutToStartYesJoinsTheLobby", 62, {"42", "Spring Cup", "150"},
             {"sound tournament",
              "ask 1034/6: Warning: You didn't join the lobby of the tournament 'Spring Cup' yet which will start "
              "in 2 minutes. You have to be present in the tournament lobby when the tournament starts.\n\nDo you "
              "want to go to the lobby of the tournament now?",
              "join activity 42 table 1"},
             [](SystemMessageFixture& f) {
                 // Chair 4 lies past the four playing seats 0 to 3, so this user counts as
                 // watching and gets the question. The next row sets chair 2 and expects a plain
                 // warning line instead, without sound or question. The time is cut to whole
                 // minutes: 150 seconds reads "2 minutes" and 100 seconds reads "1 minute".
                 f.host.userChair = 4;
                 // The answer that makes the question lead to an action. With it the log gains
                 // "join activity 42 table 1", where 42 is the message's first argument; the row
                 // above leaves the answer alone and ends at the question. Id 80 uses the same
                 // value to go from asking to "join lobby back".
                 f.host.boxAnswer = 2;
             }},
        Case{"AboutToStartSeatedWarns", 62, {"42", "Spring Cup", "100"},
             {"line: Warning: You didn't join the lobby of the tournament 'Spring Cup' yet which will start in 1 "
              "minute. You have to be present in the tournament lobby when the tournament starts."},
             [](SystemMessageFixture& f) { f.host.userChair = 2; }},
        Case{"AboutToStartLaterWarns", 62, {"42", "Spring Cup", "600"},
             {"line: Warning: You didn't join the lobby of the tournament 'Spring Cup' yet which will start in 10 "
              "minutes. You have to be present in the tournament lobby when the tournament starts."}},
        // The server's name of any length is cut to a title's length.
        Case{"AboutToStartWithAHugeNameAsksWithTheNameCut", 62, {"42", "Spring Cup" + std::string(110000, 'b'), "100"},
             {"sound tournament",
              "ask 1034/6: Warning: You didn't join the lobby of the tournament 'Spring Cup" + std::string(89, 'b') +
                  utf8::ELLIPSIS + "' yet which will start in 1 minute. You have to be present in the tournament lobby "
                  "when the tournament starts.\n\nDo you want to go to the lobby of the tournament now?"}},
        Case{"AboutToStartMuchLaterAlerts", 62, {"42", "Spring Cup", "900"},
             {"line: The tournament 'Spring Cup' for which you have registered will start in 15 minutes. Please "
              "be sure to be in the lobby of the tournament when it starts."}},
        Case{"AutomatchAbsent", 63, {"1", "Cup"},
             {"line: You registered for the tournament 'Cup' without a partner, but you were not present in the "
              "lobby of the tournament when the matching of the players took place. You can try to find a "
              "partner in the lobby of the tournament."}},
        Case{"AutomatchNoMatch", 63, {"2", "Cup"},
             {"line: You registered for the tournament 'Cup' without a partner, but we couldn't find a partner "
              "for you. You can try to find a partner in the lobby of the tournament."}},
        Case{"AutomatchExpired", 63, {"3", "Cup"},
             {"line: It's not possible anymore to register for this tournament without a partner (this is "
              "possible until 5 minutes before the starting time)."}},
        Case{"AutomatchOtherReason", 63, {"4", "Cup"}, {}},
        Case{"ParticipationAbsent", 64, {"4", "Cup"},
             {"line: The tournament 'Cup' for which you registered has started. Because you were not present in "
              "the lobby of the tournament at the starting time, you are not a participant. You can still "
              "participate if you make sure you and your partner are present at the tournament during the first "
              "round. After the first round it's not possible to participate anymore."}},
        Case{"ParticipationPartnerAbsent", 64, {"5", "Cup"},
             {"line: The tournament 'Cup' for which you registered has started. Because your partner was not "
              "present in the lobby of the tournament at the starting time, you are not a participant. You can "
              "still participate if you make sure you and your partner are present at the tournament during the "
              "first round. After the first round it's not possible to participate anymore."}},
        Case{"ParticipationOtherReason", 64, {"3", "Cup"}, {}},
        Case{"ArtificialScorePercent", 66, {"1", "B-7", "4550"},
             {"line: Board B-7 didn't finish in time at your table. You got 45.50% on this board."}},
        Case{"ArtificialScoreImps", 66, {"2", "7", "-3"},
             {"line: Board 7 didn't finish in time at your table. You got -3 IMP on this board."}},
        Case{"ParticipationPoints", 68, {"12"}, {"participation points 12"}},
        Case{"AutomatchDisabledBox", 75, {"42"},
             {"tournament box 42: The option to subscribe without a partner has been disabled for you."}},
        Case{"NotQualifiedBox", 76, {"42"},
             {"tournament box 42: You didn't qualify to participate at this tournament."}},
        Case{"ExtraTime", 97, {"60", "10"},
             {"line: This round is extended by 60s, to allow tables which are almost finished with their last "
              "board (trick 10 or further), to quickly play the final cards."}}),
    Name);

// Activities and the carousel.
INSTANTIATE_TEST_SUITE_P(
    Activity, SpecialCases,
    ::testing::Values(
        Case{"Joined", 56, {"3", "Spring Cup"}, {"line: You have joined the activity Tourney Spring Cup."}},
        Case{"JoinedAHugeName", 56, {"3", "Spring Cup" + std::string(110000, ':')},
             {"line: You have joined the activity Tourney Spring Cup" + std::string(89, ':') + utf8::ELLIPSIS + "."}},
        Case{"Lost", 57, {"9", "2", "Derby"},
             {"line: The connection to the Tolvenmark activity 'Teams Derby' is lost. If you don't join an other "
              "activity, you will automatically be recovered as soon as the activity is recovered. Our apologies "
              "for the discomfort."}},
        Case{"Unavailable", 58, {"9", "4", ""},
             {"line: Currently there is no connection to the Tolvenmark activity 'Vugraph'."}},
        Case{"Recovered", 59, {"9", "7", "X"},
             {"line: The connection with the Tolvenmark activity '?? X' is recovered."}},
        Case{"NotAllowed", 95, {"1", "League"}, {"line: You are not allowed to enter Competition League."}},
        Case{"TimeoutWarningMeWithSound", 77, {"30", "Anna"},
             {"line1: If you don't act within 30s, you will be forced to leave the table automatically.",
              "attention with sound"},
             [](SystemMessageFixture& f) { f.host.beep[1] = true; }},
        Case{"TimeoutWarningMeQuiet", 77, {"30", "Anna"},
             {"line1: If you don't act within 30s, you will be forced to leave the table automatically.",
              "attention"}},
        Case{"TimeoutWarningOther", 77, {"30", "Bob"},
             {"line: If player Bob does not act within 30s, he or she will leave the table automatically."}},
        Case{"TimeoutBan", 78, {"600"},
             {"box: You didn’t respond in time. You won’t be able to play at a Tarvelo table for 600s."}},
        Case{"SuspensionMe", 79, {"3600", "Anna"},
             {"box: You can no longer register for 3600s for Tarvelo because you have not completed your last "
              "Tarvelo round.\n\nNot completing a round causes inconvenience, whether the cause lies in connection "
              "problems or problems of a different nature. To prevent further inconvenience to fellow players, it "
              "is only possible in 3600s to register for Tarvelo again."}},
        Case{"SuspensionOther", 79, {"3600", "Bob"},
             {"box: Bob has not completed the Tarvelo round and can no longer register for Tarvelo for 3600s.\n\n"
              "Not completing a round causes inconvenience, whether the cause lies in connection problems or "
              "problems of a different nature. To prevent further inconvenience to other players, it is only "
              "possible for Bob to register for Tarvelo in 3600s."}},
        Case{"ScoringMethodStarted", 92, {"0", "1"},
             {"line: You registered without preference for Match Points or Butler. Your first table is a match "
              "points table."}},
        Case{"ScoringMethodChanged", 92, {"1", "2"}, {"line3: Attention! You are now playing butler."}}),
    Name);

// The tail shared by every maintenance text. It begins with a space because it follows a finished
// sentence, and it ends without one, so rows with an extra text add " See you soon." with its own
// space and rows with an empty extra expect nothing after the full stop. The rows wrap their first
// part in std::string since a literal and a pointer can't be added. They also fix the switch in
// wording: 3600 seconds ahead still reads "In 3600s", 4000 reads "At 22:00". The duration is given
// in minutes, so "30" becomes 1800s.
const char* const kFinalWords =
    " Thereafter you can log back in. Boards being played will be cancelled. We apologize for any inconvenience.";

// Maintenance countdowns.
INSTANTIATE_TEST_SUITE_P(
    Maintenance, SpecialCases,
    ::testing::Values(
        Case{"SoonWithDuration", 82, {"1800", "22:00", "30", "", ""},
             {std::string("line: In 1800s Tolvenmark will be interrupted for maintenance for the duration of "
                          "1800s.") +
              kFinalWords}},
        Case{"AnHourAheadStillCountsDown", 82, {"3600", "22:00", "0"},
             {std::string("line: In 3600s Tolvenmark will be interrupted for maintenance for a short amount of "
                          "time.") +
              kFinalWords}},
        Case{"LaterAtTimeShortWithEnglishExtra", 82, {"4000", "22:00", "0", "Tot straks.", "See you soon."},
             {std::string("line: At 22:00 Tolvenmark will be interrupted for maintenance for a short amount of "
                          "time.") +
              kFinalWords + " See you soon."}},
        Case{"DutchChoosesTheDutchExtra", 82, {"4000", "22:00", "0", "Tot straks.", "See you soon."},
             {std::string("line: At 22:00 Tolvenmark will be interrupted for maintenance for a short amount of "
                          "time.") +
              kFinalWords + " Tot straks."},
             [](SystemMessageFixture& f) { f.translator.UseDutch(); }},
        Case{"NoExtraText", 82, {"4000", "22:00", "0", "", ""},
             {std::string("line: At 22:00 Tolvenmark will be interrupted for maintenance for a short amount of "
                          "time.") +
              kFinalWords}}),
    Name);

// Tournament results and running scores.
INSTANTIATE_TEST_SUITE_P(
    Scores, SpecialCases,
    ::testing::Values(
        Case{"ResultWithoutTournamentNothing", 29, {"", "3", "20", "1", "5512", "0"}, {}},
        Case{"ResultOwn", 29, {"", "3", "20", "1", "5512", "0"},
             {"line: The tournament result is determined. You achieved rank 3 of 20 with a score of 55.12%."},
             PairsMatchpoints},
        Case{"ResultOther", 29, {"Bob & Carl", "1", "20", "1", "6100"}, {"line: Place 1: Bob & Carl (61.00%)"},
             PairsMatchpoints},
        Case{"ResultOwnInSection", 29, {"", "3", "20", "1", "5512", "2"},
             {"line: The tournament result is determined. In section B you achieved rank 3 of 20 with a score of "
              "55.12%."},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{2, 1, 2}; }},
        Case{"ResultOtherInSection", 29, {"Bob & Carl", "1", "20", "1", "6100", "1"},
             {"line: Place 1 in section A: Bob & Carl (61.00%)"},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{2, 1, 2}; }},
        Case{"ResultSectionsNeedSixArguments", 29, {"Bob & Carl", "1", "20", "1", "6100"},
             {"line: Place 1: Bob & Carl (61.00%)"},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{2, 1, 2}; }},
        Case{"ResultTeamsInVictoryPoints", 29, {"", "2", "8", "0", "1550", "0"},
             {"line: The tournament result is determined. You achieved rank 2 of 8 with a score of 15.50 VP."},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{4, 3, 1}; }},
        Case{"ResultImps", 29, {"", "2", "8", "2", "-3", "0"},
             {"line: The tournament result is determined. You achieved rank 2 of 8 with a score of -3 IMP."},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{2, 2, 1}; }},
        Case{"RunningWithoutTournamentNothing", 117, {"0", "5512"}, {}},
        Case{"RunningPairs", 117, {"0", "5512"}, {"line: The running score of NS is 55.12%. "}, PairsMatchpoints},
        Case{"RunningPairsSeatFarOutOfRange", 117, {"2147483647", "5512"},
             {"line: The running score of E is 55.12%. "}, PairsMatchpoints},
        Case{"RunningIndividuals", 117, {"1", "5000", "3", "4800"},
             {"line: The running score of E is 50.00%. The running score of W is 48.00%. "},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{1, 1, 1}; }},
        Case{"RunningTeams", 117, {"1", "1250"}, {"line: The running score of EW is 12.50 VP. "},
             [](SystemMessageFixture& f) { f.host.tournament = SystemMessageTournament{4, 3, 1}; }},
        Case{"RunningV2WithoutTournamentNothing", 141, {"0", "5512", "3", "7"}, {}},
        Case{"RunningV2One", 141, {"0", "5512", "3", "7"}, {"line: Running score: NS 55.12% (3/7)."},
             PairsMatchpoints},
        Case{"RunningV2Two", 141, {"0", "5512", "3", "7", "1", "4488", "4", "7"},
             {"line: Running score: NS 55.12% (3/7) and EW 44.88% (4/7)."}, PairsMatchpoints},
        Case{"RunningV2MissingFourth", 141, {"0", "5512", "3"}, {"line: Running score: NS 55.12% (3/)."},
             PairsMatchpoints}),
    Name);

// Level changes: the text for others, and the table's level range always.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpecialCases,
    ::testing::Values(
        Case{"PromotedAboveTheCap", 8, {"Bob", "4", "7"},
             {"line: Bob is promoted to level 5**.", "levels 3-5", "update seats"},
             [](SystemMessageFixture& f) { f.host.table = {1, 3, 4, true}; }},
        Case{"Demoted", 8, {"Bob", "5", "2"}, {"line: Bob is demoted to level 2.", "levels 2-4", "update seats"},
             [](SystemMessageFixture& f) { f.host.table = {1, 3, 4, true}; }},
        Case{"SameLevelReadsAsDemotion", 8, {"Bob", "3", "3"},
             {"line: Bob is demoted to level 3.", "levels 3-4", "update seats"},
             [](SystemMessageFixture& f) { f.host.table = {1, 3, 4, true}; }},
        Case{"MyOwnLevelInOtherCaseShowsNoLine", 8, {"anna", "6", "8"}, {"levels 3-5", "update seats"},
             [](SystemMessageFixture& f) { f.host.table = {1, 3, 4, true}; }},
        Case{"CapOfTheTablesScoringKind", 8, {"Bob", "8", "9"},
             {"line: Bob is promoted to level 9.", "levels 3-9", "update seats"},
             [](SystemMessageFixture& f) {
                 // The first value selects the entry of maxLevel that applies to this table; the
                 // next two are its current level range, 3 to 4. The other rows of this suite use
                 // 1 as the first value. The range is expected to stretch just far enough to take
                 // in the new level: demotion to 2 gives 2-4, level 3 leaves 3-4, and here level 9
                 // gives 3-9.
                 f.host.table = {2, 3, 4, true};
                 // Two different caps, so the row can tell whether the table's own kind was
                 // consulted. Under kind 2 the cap is 9, and level 9 is written as it is. In the
                 // first row the cap is 5, and level 7 is written as 5 with two stars, one for
                 // each level above the cap, while the range stops at 5. The last row shows that
                 // the stars are bounded too: level 2000000000 must not produce a text of that
                 // length.
                 f.host.maxLevel = {{1, 5}, {2, 9}};
             }},
        Case{"AbsurdLevelHasBoundedStars", 8, {"Bob", "1", "2000000000"},
             {"line: Bob is promoted to level 5********************.", "levels 3-5", "update seats"},
             [](SystemMessageFixture& f) { f.host.table = {1, 3, 4, true}; }}),
    Name);

// Vugraph board results: rooms, the seat they are seen from, and the IMPs.
SystemMessageRoom Room(int declarer) {
    // The result text is only "R" and the seat it was asked for, so the expected line reveals from
    // which seat each room was viewed. The declarer is independent of that and shows up as the
    // compass name: Room(2) in the closed room reads "South R1", declarer 2 viewed from seat 1.
    // The lambda captures nothing, so it may outlive this call.
    return SystemMessageRoom{declarer, [](int seat) { return "R" + std::to_string(seat); }};
}

// The key 101 is what the message sends as its first argument; 7 is the board number shown in the
// text. The open room gets declarer 0, North, and the closed room declarer 1, East, so swapped
// rooms would show in the expected line. Id 99 has no entry here, which is how the first row
// reaches the unknown board.
void TwoRooms(SystemMessageFixture& f) { f.host.boards[101] = SystemMessageBoard{7, Room(0), Room(1)}; }

// The second argument, "5", is the IMP result. It is expected in the text only when both rooms
// have a result: the rows with a single room pass it too, but end after that room. The closed room
// is viewed one seat further than the open one, as the two labels R0 and R1 show for a spectator.
// A board with neither room filled gives no line.
INSTANTIATE_TEST_SUITE_P(
    Vugraph, SpecialCases,
    ::testing::Values(
        Case{"UnknownBoardNothing", 72, {"99", "5"}, {}, TwoRooms},
        Case{"BoardWithoutPlaysNothing", 72, {"101", "5"}, {},
             [](SystemMessageFixture& f) { f.host.boards[101] = SystemMessageBoard{7, {}, {}}; }},
        Case{"WatchingFromNorth", 72, {"101", "5"}, {"line: Board 7, Open: North R0 - Closed: East R1 = 5 IMPs."},
             TwoRooms},
        Case{"SeatedEastWestNegatesImps", 72, {"101", "5"},
             {"line: Board 7, Open: North R1 - Closed: East R2 = -5 IMPs."},
             [](SystemMessageFixture& f) {
                 // Called directly, since a row holds one setup and this lambda takes its place.
                 // Without the boards the message would find nothing to report and the seat values
                 // below would have no effect.
                 TwoRooms(f);
                 // Seat 3 is one of the odd seats, East and West, so the result is shown from
                 // their side and 5 becomes -5. A spectator and seat 0 keep the sign.
                 f.host.userChair = 3;
                 // The seat drawn at the top is the starting point for both views: the open room
                 // is seen from seat 1 and the closed room from the one after it, giving R1 and
                 // R2.
                 f.host.topChair = 1;
             }},
        Case{"SeatedInTheClosedRoomTurnsOneSeat", 72, {"101", "5"},
             {"line: Board 7, Open: North R3 - Closed: East R0 = 5 IMPs."},
             [](SystemMessageFixture& f) {
                 TwoRooms(f);
                 // An even seat, so the IMPs keep their sign. Together with the closed table
                 // below, it shows that the sign follows the user's seat and not the room.
                 f.host.userChair = 0;
                 // Chosen so that the seat count wraps: together with the closed table, one of the
                 // two views passes seat 3 and starts again at 0.
                 f.host.topChair = 2;
                 // Puts the user's own table in the closed room, which turns both views one seat
                 // further. Starting from top chair 2, the open room is seen from 2 + 1 = 3 and
                 // the closed room from 3 + 1 = 4, which wraps to 0, hence R3 and R0. With an open
                 // table the same chair would stand for R2 and R3.
                 f.host.table.open = false;
             }},
        Case{"OnlyTheOpenRoom", 72, {"101", "5"}, {"line: Board 7, Open: North R0."},
             [](SystemMessageFixture& f) { f.host.boards[101] = SystemMessageBoard{7, Room(0), {}}; }},
        Case{"OnlyTheClosedRoom", 72, {"101", "5"}, {"line: Board 7, Closed: South R1."},
             [](SystemMessageFixture& f) { f.host.boards[101] = SystemMessageBoard{7, {}, Room(2)}; }}),
    Name);

// Guards the set of ids that IsSpecial accepts by its size and its limits. Adding or removing a
// special message means changing the numbers here on purpose. An id swapped for another within the
// limits would pass, which is why the next test goes through the ids one by one.
TEST(SpecialCaseIds, FiftyIdsAllBetweenFourAnd141AndNoneInTheTable) {
    int count = 0;
    // Starts below zero and runs well past 141, so negative numbers and numbers beyond the last
    // special id are asked about too. The limits inside use EXPECT, which lets the loop go on and
    // report every id that is out of bounds.
    for (int id = -5; id < 300; ++id) {
        if (!ServerMessageHandler::IsSpecial(id)) continue;
        ++count;
        EXPECT_GE(id, 4);
        EXPECT_LE(id, 141);
    }
    // Checked after the loop, so an id that breaks the limits is still counted, and both failures
    // appear in one run.
    EXPECT_EQ(count, 50);
}

// Ties IsSpecial to what the handler really does. An id without code of its own is recognised by
// the one "Unsupported system msg" event it sends, and that must happen exactly when IsSpecial
// says no. It catches both mistakes: an id declared special without code, and code for an id that
// isn't declared.
TEST(SpecialCaseIds, EverySpecialIdHasItsOwnCodeAndNoOtherIdIsTakenForOne) {
    // Ids with an entry in the table are left out. One that is answered from there is neither
    // special nor reported as unsupported, so both sides of the comparison would be false and it
    // would fail without anything being wrong.
    std::set<int> tableIds;
    for (const auto& entry : SystemMessageTable) tableIds.insert(entry.id);
    for (int id = 0; id < 200; ++id) {
        // Besides the table's ids, 98 and 99 are skipped, so this test says nothing about how
        // those two are handled.
        if (id == 98 || id == 99 || tableIds.count(id)) continue;
        // Adds the id to a failure message. The comparison at the end has two booleans, which
        // alone wouldn't tell which of the 200 rounds failed.
        SCOPED_TRACE(id);
        // A new fixture for each id, so the log holds the events of this message only and nothing
        // an earlier one changed on the host can influence it.
        SystemMessageFixture f;
        // Differs from 2, the answer with which the rows for ids 62 and 80 go on to join
        // something. The message is then run without arguments, so special code must also cope
        // with all of them missing.
        f.host.boxAnswer = 8;
        const auto events = f.Run(id);
        // True only if the unsupported notice, with this very id, is the sole event. A special
        // message that stays silent without its arguments, as 73 does, gives an empty log and so
        // still counts as handled.
        const bool reported =
            events == Events{"send: Unsupported system msg [" + std::to_string(id) + "], create a system msg with text."};
        // For two booleans, being unequal means that exactly one is true. Reported and not special
        // passes, as does special and not reported. If an id were removed from IsSpecial while its
        // code stayed, both would be false and the test would fail.
        EXPECT_NE(reported, ServerMessageHandler::IsSpecial(id));
    }
}

}  // namespace
