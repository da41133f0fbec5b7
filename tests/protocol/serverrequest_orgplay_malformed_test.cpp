// A damaged message of every organised-play, result and card kind (a number
// field missing, not a number, or a record cut short, possibly after complete
// records) is reported once, as a damaged message under its handler's place,
// and changes nothing: no record, store, carousel or competition changes and
// no window or controller is told. A sound message of the same kind is
// handled afterwards.
#include "orgplay_fakes.h"

#include "protocol/support/deals.h"

#include <gtest/gtest.h>

using namespace orgfake;

namespace {

// One row of the table: a damaged message, a sound one of the same kind, and the exact report
// expected for the damaged one. The report is compared as a whole, so it must match the handler's
// place and the field's name character for character.
struct Case {
    const char* what;
    std::string damaged;
    std::string sound;  // the same kind, handled afterwards
    const char* report;
};

// The nine fields that open a board result, from board id 30 to the datum score 120. They form a
// sound message by themselves, since a board may arrive without any play records. The rows append
// records to them or cut those records short.
std::vector<std::string> BoardHead()
{
    return {"30", "0", "1", "5", "3", "2", Deal(), "1", "120"};
}
// Takes the head by value and appends to that copy, so a row can be written as one expression
// without changing a vector that another row uses.
std::vector<std::string> With(std::vector<std::string> head, std::initializer_list<std::string> more)
{
    head.insert(head.end(), more);
    return head;
}

// Builds the rows afresh from the fields below. A damaged message normally stops just before the
// field its report names, or holds a word where that field wants a number. Where a message repeats
// records, the damage sits in a later one, because only then can a handler be caught storing the
// first records before it has read them all.
std::vector<Case> Cases()
{
    // A complete result line of fourteen fields. The sixth, here 2, is the declarer, which is the
    // field the cut line further down lacks.
    const std::vector<std::string> resultLine = {"1", "4", "0", "512", "3", "2", "44", "2", "9",
                                                 "6250", "6000", "1", "8", "1"};
    std::vector<std::string> resultMessage = {"h", REC};
    resultMessage.insert(resultMessage.end(), resultLine.begin(), resultLine.end());
    // Copied after the complete line was added, so the cut version still begins with a line that
    // could be stored.
    std::vector<std::string> resultCut = resultMessage;
    // The second line ends after five fields, so reading fails at the sixth, the declarer. Its
    // fourth field is 513 instead of 512, which keeps the two lines distinct.
    resultCut.insert(resultCut.end(), {REC, "1", "4", "0", "513", "3"});
    // A complete play record of twelve fields, with the penalty fourth.
    const std::vector<std::string> boardRecord = {"5", "anna", "44", "2", "0", "10", "590", "60", "40", "B", "1", "0"};
    std::vector<std::string> boardCut = BoardHead();
    boardCut.insert(boardCut.end(), boardRecord.begin(), boardRecord.end());
    // Play records follow one another without a record separator, so only counting fields shows
    // where one ends. After nine head fields and twelve record fields, this second record gives
    // three more and stops before the penalty.
    boardCut.insert(boardCut.end(), {"6", "bert", "44"});

    // Two forms of report occur in the rows. "missing field" names the field at which the message
    // or record ran out, and "not a number in field" also quotes the text found there, as in 'two'
    // for the status.
    return {
        // tournaments
        {"description cut after the name", Frame(SRV_TOURNAMENT_INFO, {"7", "1234", "Sunday pairs"}),
         Frame(SRV_TOURNAMENT_INFO, {"7", "1", "n", "0", "2", "1", "1", "3", "8", "600", "2026-12-20 19:30", "-6",
                                     "1", "1", "9", "a", "b", "14", "p", "3", "1", "0", "x", "5", "1", "6", "7", "2",
                                     "3"}),
         "[ServerRequest::TournamentInfo()] missing field: fee for members"},
        {"parameters without the levels", Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "2", "1", "3", "4", "5", "600", "x"}),
         Frame(CMD_TOURNAMENT_PARAMETERS, {"1", "2", "1", "3", "4", "5", "600", "x", "1", "9"}),
         "[ServerRequest::TournamentParameters()] missing field: lowest level"},
        {"status not a number", Frame(CMD_TOURNAMENT_STATUS, {"two"}), Frame(CMD_TOURNAMENT_STATUS, {"2"}),
         "[ServerRequest::TournamentStatus()] not a number in field status: 'two'"},
        {"participation without the mode", Frame(CMD_TOURNAMENT_PARTICIPATE, {"7"}),
         Frame(CMD_TOURNAMENT_PARTICIPATE, {"7", "1"}),
         "[ServerRequest::TournamentParticipate()] missing field: mode"},
        {"registration without the state", Frame(SRV_TOURNAMENT_REGISTRATION_STATE, {"7"}),
         Frame(SRV_TOURNAMENT_REGISTRATION_STATE, {"7", "2"}),
         "[ServerRequest::TournamentRegistrationState()] missing field: state"},
        {"invitation without the fees", Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST, {"7", "n", "x", "anna", "1"}),
         Frame(SRV_TOURNAMENT_PARTNERSHIP_REQUEST, {"7", "n", "x", "anna", "1", "3", "5"}),
         "[ServerRequest::TournamenPartnershipRequest()] missing field: fee for members"},
        {"answer cut before the answer", Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"7", "n", "x", "anna"}),
         Frame(SRV_TOURNAMENT_PARTNERSHIP_RESPONSE, {"7", "n", "x", "anna", "1", "3"}),
         "[ServerRequest::TournamentPartnershipResponse()] missing field: answer"},
        // participants, team matches, directors
        {"names-only list with a word for the id", Frame(SRV_TOURNAMENT_PARTICIPANT_LIST_OLD, {"seven", "a"}),
         Frame(SRV_TOURNAMENT_PARTICIPANT_LIST_OLD, {"7", "a"}),
         "[ServerRequest::TournamentParticipantListOld()] not a number in field tournament id: 'seven'"},
        {"participant list, second participant cut", Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "2", "t", REC,
                                                                                  "2", "anna", "1", "4", REC, "2", "0"}),
         Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "2", "t"}),
         "[ServerRequest::ParticipantList()] missing field: group"},
        {"participant list, member without its number",
         Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "2", "t", REC, "2", "anna", "1", "4", "bert", "0"}),
         Frame(SRV_PARTICIPANT_LIST, {"7", REC, "1", "0", "2", "t"}),
         "[ServerRequest::ParticipantList()] missing field: member number"},
        {"participant information without the chair", Frame(SRV_PARTICIPANT_INFO, {"0", "1", "0", "n"}),
         Frame(SRV_PARTICIPANT_INFO, {"0", "1", "0", "n", "2"}),
         "[ServerRequest::ParticipantInfo()] missing field: chair"},
        {"team match, second team cut",
         Frame(SRV_TEAMSMATCH_SETUP, {"3", "h", "1", "16", "0", "3", "1", "2", REC, "11", "a", "b", "c", "d", "5", REC,
                                      "12", "e", "f", "g", "h"}),
         Frame(SRV_TEAMSMATCH_SETUP, {"3", "h", "1", "16", "0", "3", "1"}),
         "[ServerRequest::TeamsMatchSetup()] missing field: carry-over"},
        {"director call without the state", Frame(SRV_DIRECTOR_CALL, {"2", "4", "a", "t"}),
         Frame(SRV_DIRECTOR_CALL, {"2", "4", "a", "t", "0"}), "[ServerRequest::DirectorCall()] missing field: state"},
        {"director moved without the table", Frame(SRV_DIRECTOR_MOVED, {"td"}),
         Frame(SRV_DIRECTOR_MOVED, {"td", "1", "12"}), "[ServerRequest::DirectorMoved()] missing field: unused number"},
        // carousel and competitions
        {"availability without the flag", Frame(SRV_CAROUSEL_AVAILABLE, {"2"}), Frame(SRV_CAROUSEL_AVAILABLE, {"2", "1"}),
         "[ServerRequest::CarouselAvailable()] missing field: flag"},
        {"play state a word", Frame(SRV_CAROUSEL_PLAY_STATE, {"one", "1"}), Frame(SRV_CAROUSEL_PLAY_STATE, {"1", "1"}),
         "[ServerRequest::CarouselPlayState()] not a number in field play state: 'one'"},
        {"registration without the number", Frame(SRV_CAROUSEL_REGISTRATION_STATE, {"3"}),
         Frame(SRV_CAROUSEL_REGISTRATION_STATE, {"3", "1", "p"}),
         "[ServerRequest::CarouselRegistrationState()] missing field: number"},
        {"user settings, second pair without its value", Frame(SRV_CAROUSEL_USER_SETTINGS, {"1", "1", "3"}),
         Frame(SRV_CAROUSEL_USER_SETTINGS, {"1", "1", "3", "1"}),
         "[ServerRequest::CarouselUserSettings()] missing field: setting value"},
        {"table players, three chairs", Frame(SRV_CAROUSEL_TABLEPLAYERS, {"3", "2", "1"}),
         Frame(SRV_CAROUSEL_TABLEPLAYERS, {"3", "2", "1", "0"}),
         "[ServerRequest::CarouselTablePlayers()] missing field: chair state"},
        {"evaluations, second record cut",
         Frame(SRV_COMPETITION_EVALUATION, {"h", REC, "1", "4", "1", "7", "2026-03-01", REC, "2", "12"}),
         Frame(SRV_COMPETITION_EVALUATION, {"h", REC, "1", "4", "1", "7", "2026-03-01"}),
         "[ServerRequest::CompetitionEvaluation()] missing field: change"},
        {"results, second line cut", Frame(SRV_COMPETITION_RESULT, resultCut), Frame(SRV_COMPETITION_RESULT, resultMessage),
         "[ServerRequest::CompetitionResult()] missing field: declarer"},
        // played boards and logs
        {"board result, second record cut", Frame(SRV_BOARD_RESULT, boardCut),
         Frame(SRV_BOARD_RESULT, With(BoardHead(), {"5", "anna", "44", "2", "0", "10", "590", "60", "40", "B", "1", "0"})),
         "[ServerRequest::BoardResult()] missing field: penalty"},
        {"board result without the datum score", Frame(SRV_BOARD_RESULT, {"31", "0", "1", "5", "3", "2", Deal(), "1"}),
         Frame(SRV_BOARD_RESULT, BoardHead()), "[ServerRequest::BoardResult()] missing field: datum score"},
        {"play record cut after the declarer",
         Frame(CMD_HISTORY_RESULT, {"1", "30", "5", "n", "e", "s", "w", "1"}),
         Frame(CMD_HISTORY_RESULT, {"1", "30", "5", "n", "e", "s", "w", "1", "44", "1", "10", "-620", "0", "100",
                                    "451811811811", "", "0", "1"}),
         "[ServerRequest::HistoryResult()] missing field: call code"},
        {"play by player without the result", Frame(SRV_HISTORY_GET_BY_PLAYERNAME, {"30", "anna"}),
         Frame(SRV_HISTORY_GET_BY_PLAYERNAME, {"30", "anna", "-1"}),
         "[ServerRequest::HistoryByPlayername()] missing field: result"},
        {"match result with half the totals", Frame(SRV_GAMES_PLAYED_RESULT, {"30", "5", "-3", REC, "40"}),
         Frame(SRV_GAMES_PLAYED_RESULT, {"30", "5", "-3"}),
         "[ServerRequest::GamesPlayedResult()] missing field: other match total"},
        {"board erase with a word", Frame(SRV_BOARD_ERASE, {"thirty"}), Frame(SRV_BOARD_ERASE, {"30"}),
         "[ServerRequest::BoardErase()] not a number in field board id: 'thirty'"},
        {"record erase without the record", Frame(SRV_HISTORY_ERASE, {"30"}), Frame(SRV_HISTORY_ERASE, {"30", "4"}),
         "[ServerRequest::HistoryErase()] missing field: record id"},
        {"log without the second id", Frame(SRV_LOG, {"0", "30", "n", "e", "s", "w"}),
         Frame(SRV_LOG, {"0", "30", "n", "e", "s", "w", "4"}), "[ServerRequest::Log()] missing field: second id"},
        // convention cards
        {"card without the version", Frame(SRV_CONVENTIONCARD, {"me", "8"}),
         Frame(SRV_CONVENTIONCARD, {"me", "8", "3", "n", "{}", "0"}),
         "[ServerRequest::ConventionCard()] missing field: version"},
        {"own list, second entry a word", Frame(SRV_CONVENTIONCARD_LIST, {"me", "8", REC, "8", "a", REC, "nine", "b"}),
         Frame(SRV_CONVENTIONCARD_LIST, {"me", "8", REC, "8", "a"}),
         "[ServerRequest::ConventionCardList()] not a number in field card id: 'nine'"},
        {"cards played, second record cut", Frame(SRV_CONVENTIONCARD_PLAY, {"a", "0", "1", REC, "b", "1"}),
         Frame(SRV_CONVENTIONCARD_PLAY, {"a", "0", "1"}),
         "[ServerRequest::ConventionCardPlay()] missing field: announce flag"},
    };
}

// Runs each row in three steps: set up a state that every sound message can alter, send the
// damaged message and compare a snapshot, then send the sound message and expect the snapshot to
// differ. A new message kind needs a row in Cases(), and perhaps more setup here if its sound
// message would otherwise leave no trace.
TEST(DamagedOrganisedPlayMessages, AreReportedUnderTheirHandlerAndChangeNothing)
{
    for (const Case& c : Cases()) {
        // Adds the row's description to any failure in this pass of the loop, so the checks below
        // need not repeat it.
        SCOPED_TRACE(c.what);
        // Each row needs its own fixture, because the checks count reports from zero and the sound
        // messages alter the stores.
        Fixture f;
        // A current tournament, a stored board with a play record, a
        // competition period, a team activity (the play records carry a
        // room) and a server that still sends the names-only list.
        f.command.SetServerVersion(60400, "6.04.00", false);
        // Many of the tournament rows carry this id, so their sound messages concern the current
        // tournament.
        f.core.currentTournamentId = 7;
        f.core.tournaments.getOrCreate(7)->participantType = 2;
        f.settings.activityType = 2;
        // The erase rows name board 30 and record 4. Both must exist beforehand, or a sound erase
        // would remove nothing and the final comparison would fail.
        f.core.activity.GetBoards()->GetOrCreateBoard(30)->GetOrCreateHistory(4);
        f.receiver.GetPairsCompetition()->SetEvaluation(4, 0, 3, ServerDateTime());
        CarouselCounter carousel;
        // Declared after the counter and the fixture, so the subscription ends before either of
        // them is destroyed.
        Subscription told = f.receiver.GetCarousel()->Subscribe(&carousel);

        // Taken after all setup, including the subscription, so any later difference comes from a
        // message. The counter is passed in so that a notification to a carousel observer can be
        // noticed as well as stored data.
        const std::string before = Observed(f, carousel);
        f.Receive(c.damaged);
        // Comparing the whole list checks the text and also that there was exactly one report.
        EXPECT_EQ(f.core.malformed, std::vector<std::string>{c.report});
        // Damage reports are listed among the exceptions too. Equal lists mean that no other
        // exception was reported beside the expected one.
        EXPECT_EQ(f.core.exceptions, f.core.malformed);
        EXPECT_EQ(Observed(f, carousel), before);
        // The damaged message must be consumed completely, so that the sound one below starts from
        // an empty buffer.
        EXPECT_EQ(f.receiver.GetBufferLength(), 0u);

        f.Receive(c.sound);
        // The single entry is the report of the damaged message; the sound one must add none.
        EXPECT_EQ(f.core.exceptions.size(), 1u);
        // This also proves that the snapshot can see the effect of this message kind. Without it,
        // the unchanged snapshot after the damaged message could merely mean that Observed() does
        // not cover what the handler alters.
        EXPECT_NE(Observed(f, carousel), before) << "the sound message was not handled";
    }
}

// The messages whose layout allows an empty first record or pair keep it: a
// card-play message without fields makes one call, a user-settings message
// without fields still reaches the carousel once; neither is a damaged
// message.
TEST(DamagedOrganisedPlayMessages, EmptyMessagesThatTheLayoutAllowsAreNoDamage)
{
    Fixture f;
    CarouselCounter carousel;
    Subscription told = f.receiver.GetCarousel()->Subscribe(&carousel);
    // Written by hand as the code and the end character, so there is not even one empty field
    // between them.
    f.Receive(std::to_string(SRV_CONVENTIONCARD_PLAY) + "\x06");
    f.Receive(std::to_string(SRV_CAROUSEL_USER_SETTINGS) + "\x06");
    EXPECT_EQ(f.frame.cards.calls.size(), 1u);
    // The carousel observer is told once although no setting was sent.
    EXPECT_EQ(carousel.notifications, 1);
    EXPECT_TRUE(f.core.exceptions.empty());
}

}  // namespace
