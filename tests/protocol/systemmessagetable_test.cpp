// Every row of the system-message table, delivered as a wire message with
// the arguments "Anna", "12" and "B": its text, filled in and shown as the
// row says (a status line of the system style, or a modal box without chat
// links). Expected texts are the English texts of the built-in table.
#include <gtest/gtest.h>

#include <set>

#include "systemmessage_fakes.h"

namespace {

// Runs system messages by id and compares the events they cause with a hand-written copy of the
// table. One test sends each row of kRows through SystemMessageFixture::Run and expects a single
// event, prefixed as line or box according to Kind. Another walks SystemMessageTable beside kRows
// by index and checks that ids are unique, that keys and popup flags agree, and that no row uses a
// special id. The last two cover argument counts that do not match the text and a key the language
// lacks.
enum Kind { Line, Box };

// One expected row, written out here instead of read from SystemMessageTable, so a change to a
// text or kind in the program needs the same change here before the tests pass.
struct Row {
    int id;
    // The translator key of the text. Keys need not be unique: ids 30 and 116 share
    // MSG_TOURNAMENT_BYE, one as a line and the other as a box, so tell rows apart by id.
    const char* key;
    // Decides the prefix expected from Run and must agree with the entry's popup flag: Box for
    // true, Line for false.
    Kind kind;
    // The finished text, after the arguments have replaced their placeholders. Bytes count: the
    // \x02 marks around @Anna or @B belong to the text, and rows 88 and 93 hold a typographic
    // apostrophe where others have a plain one. Literals are split after \x02 so that no following
    // character can be read as part of the hex escape; the compiler joins the pieces again.
    const char* text;
};

// Rows stand in the same order as SystemMessageTable, because the second test compares keys and
// kinds by position; a new row goes at the same index in both. The arguments are the same
// throughout, so some texts read oddly: row 18 shortens a match from Anna to 12. Durations come
// out in seconds: in rows 137 and 139 the second argument 12 gives 12s, while row 142 expects 0s,
// since Anna is not a number. Row 121 shows the third argument as @B.
const Row kRows[] = {
        {3, "MSG_NEW_BOARD_BY_HOST", Line,
         "The table host has requested a new board."},
        {5, "MSG_NEW_HOST_UNKNOWN", Line,
         "The user you tried to transfer the table to is not present at the table."},
        {6, "MSG_USER_LOCATION_UNKNOWN", Line,
         "Anna is not logged in."},
        {11, "MSG_TEAMS_INSUFFICIENT_USERS", Line,
         "You can't start the match until all chairs at both tables are occupied."},
        {16, "MSG_USER_TIMEOUT", Line,
         "The connection has been closed because you have been idle for too long."},
        {18, "MSG_TEAMS_MATCH_SHORTENED", Line,
         "The host of the match has shortened the amount of boards to be played from Anna to 12."},
        {28, "MSG_TOURNAMENT_END", Line,
         "The tournament has finished. You will receive the full results as soon as possible by e-mail."},
        {30, "MSG_TOURNAMENT_BYE", Line,
         "Since we have an odd number of pairs, you will be sitting out this round. You can spectate at other tables during this round (but you cannot leave the tournament). If the TD finds a fill-in pair, you will still be placed at the table."},
        {31, "MSG_TOURNAMENT_RUNNING", Line,
         "The tournament has already started."},
        {32, "MSG_TOURNAMENT_FINISHED", Line,
         "The tournament is finished."},
        {34, "MSG_TOURNAMENT_PARTICIPANT", Line,
         "You are now a participant in the tournament. You will be assigned a chair as soon as the tournament starts."},
        {42, "MSG_JOIN_TABLE_NOT_ALLOWED", Line,
         "You don't have access to this table."},
        {43, "MSG_NEW_CLUB", Line,
         "You have entered the club Anna and you are in the lobby."},
        {53, "MSG_SCORE_CHANGE", Line,
         "The tournament director has amended your result on board Anna with the reason '12'. See your board results for the new result."},
        {54, "MSG_TOURNAMENT_PARTICIPATE_AS_PAIR", Line,
         "If you want to participate in this tournament, join an empty table with your bridge partner, and take place at the North-South seats. You will then automatically become a pair in the tournament."},
        {55, "MSG_TABLE_ALREADY_THERE", Line,
         "You are already at the requested location."},
        {61, "MSG_USER_INVALID_ACCOUNT", Line,
         "The player name 'Anna' does not exist or belongs to an inactive account."},
        {65, "MSG_TOURNAMENT_AUTOMATCHING_SUCCESS", Line,
         "You registered for this tournament with a partner to be selected by Tolvenmark. Your partner is: Anna."},
        {67, "MSG_TOURNAMENT_UNDO_NOT_ALLOWED_DURING_PLAY", Line,
         "During a tournament you can only request to undo a bid. During the play of the board undo is not possible."},
        {74, "MSG_TOURNAMENT_ROUND_BOARDS_FINISHED", Line,
         "All boards in this round have been played and are finished."},
        {83, "MSG_CAROUSEL_PARTNER_CAUSED_ARTIFICIAL_SCORE", Line,
         "Your partner has caused an artificial score. Because you don't have a fixed partnership, this board will not count toward your competition results."},
        {84, "MSG_USER_LEAVE_OPINION_CONFIRM", Line,
         "Your report of Anna leaving the table has been received."},
        {86, "MSG_CAROUSEL_MATCHPOINTS_INSTEAD_OF_BUTLER", Line,
         "You registered for a Butler table, but since there are not enough Butler players available, you have been seated at a Match Points table until there are enough Butler players."},
        {87, "MSG_CAROUSEL_BUTLER_SCHEDULING_STARTED", Line,
         "The Tarvelo Butler competition has started. If you already registered for Tarvelo Butler, your next table will be a Butler table."},
        {88, "MSG_CAROUSEL_BUTLER_SCHEDULING_ENDED", Line,
         "Because we don’t have enough participants for Tarvelo Butler at this moment, your next table will be a Match Points table. As soon as we again have enough Tarvelo Butler participants, you will be reseated at a Butler table."},
        {89, "MSG_FOLLOWED_PLAYER", Line,
         "You followed Anna to table 12."},
        {90, "MSG_CONTACT_PROHIBITED_ACTION_NOT_ALLOWED", Line,
         "Due to a 'no contact order' your action has been cancelled."},
        {91, "MSG_LEAVE_TABLE_CONTACT_PROHIBITED", Line,
         "You cannot move to this table, because there is a person with whom you have a 'no contact order'."},
        {93, "MSG_UNDO_NOT_ALLOWED_PARTNER_ACTED", Line,
         "You can only undo when your partner hasn’t acted yet."},
        {94, "MSG_CC_PLAY_REQUEST_OWN", Line,
         "Your partner requests to play his/her card. Please accept the card, or respond in the chat."},
        {100, "MSG_DIRECTOR_CALLED_ALREADY", Line,
         "The tournamentdirector has already been called to this table. The tournamentdirector will help you as soon as possible."},
        {101, "MSG_TOURNAMENT_START_WAIT_CLOCK", Line,
         "The tournament can not be started before the timer reaches zero."},
        {102, "MSG_TOURNAMENT_AUTOMATCH_DISABLED", Line,
         "It is not possible to register for this tournament without a partner."},
        {103, "MSG_TOURNAMENT_TD_NEXT_PHASE_NOT_READY", Line,
         "The next phase can only be started when the roundtimer reaches zero or all players have finished their boards."},
        {104, "MSG_TOURNAMENT_TD_PAUSED_INSTRUCTION", Line,
         "The tournament is on hold, and will proceed when you select 'Next round' in the TD tools."},
        {105, "MSG_TOURNAMENT_TD_WAIT_PLAY", Line,
         "Boards are still being played. As soon as all tables are finished the next round will start. It is possible to start the next round before that by using 'Next round', which will terminate any unfinished boards."},
        {106, "MSG_TOURNAMENT_TD_PLAYERS_AUTO_ADDED", Line,
         "These players have registered and are now participants: Anna"},
        {107, "MSG_TOURNAMENT_TD_NEXT_ROUND", Line,
         "Anna has requested the start of the next round."},
        {108, "MSG_TOURNAMENT_TD_CRITERION_CHANGED", Line,
         "Anna has changed the criterion for proceeding to the next round."},
        {109, "MSG_TOURNAMENT_TD_BYE", Line,
         "This round there is a bye for: Anna."},
        {110, "MSG_TOURNAMENT_TD_TABLE_OCCUPIED", Line,
         "Table \x02""@Anna\x02"" is now ready to play with 12."},
        {111, "MSG_TEAMS_SETTINGS_CHANGED", Line,
         "The settings of this teams match have changed."},
        {113, "MSG_TEAMS_CARRYOVER_VP_BOARDS", Line,
         "At this match a carry-over has been set. This means this match will be handled as a second half and it will start with board Anna. The results will use the VP-scale belonging to 12 boards."},
        {114, "MSG_TOURNAMENT_TD_START", Line,
         "Anna requested the start of the tournament."},
        {115, "MSG_TEAMS_OTHER_TABLE_NO_RESULT", Line,
         "The other table has cancelled this board. This board cannot be scored after play."},
        {116, "MSG_TOURNAMENT_BYE", Box,
         "Since we have an odd number of pairs, you will be sitting out this round. You can spectate at other tables during this round (but you cannot leave the tournament). If the TD finds a fill-in pair, you will still be placed at the table."},
        {118, "MSG_TOURNAMENT_TD_PARTICIPANT_SCHEDULED", Line,
         "Anna has scheduled 12 in the B section."},
        {119, "MSG_TOURNAMENT_TD_PARTICIPANT_ACTIVE_SECTION", Line,
         "Anna has activated 12. They will play in the B section next round."},
        {120, "MSG_TOURNAMENT_TD_PARTICIPANT_NOT_ACTIVE", Line,
         "Anna has set 12 to not active and they will not play next round."},
        {121, "MSG_TOURNAMENT_TD_PARTICIPANT_MOVE", Line,
         "Anna has moved 12 to table \x02""@B\x02""."},
        {122, "MSG_TOURNAMENT_TD_PARTICIPANT_ACTIVE_NO_SECTION", Line,
         "Anna has activated 12. They will play in the next round."},
        {123, "MSG_TOURNAMENT_TD_WAITING_CANCELLED", Line,
         "These players have unregistered and are no longer at the waiting table: Anna."},
        {124, "MSG_TOURNAMENT_TD_WAITING_CLOSED", Line,
         "The waitingtable has been closed. These players were still waiting: Anna."},
        {125, "MSG_TOURNAMENT_WAITING", Box,
         "You have been placed at the waiting table because there is currently no complete table available. As soon as enough players join, you will be seated."},
        {126, "MSG_TOURNAMENT_WAITING_CLOSED", Line,
         "Unfortunately no new participants have registered. You are not participating in this tournament. Participationpoints will not be deducted."},
        {127, "MSG_TOURNAMENT_BYE_CANNOT_MOVE", Line,
         "Since we have an odd number of pairs, you will be sitting out this round."},
        {128, "MSG_TOURNAMENT_REGISTRATION_FILTER_PROBLEM", Line,
         "This tournament has registration requirements, which means your registration is not possible. See the tournament information for the specific requirements."},
        {129, "MSG_SESSION_SWITCH_TO_BROWSER", Line,
         "Your Tolvenmark session will continue in your browser. You can continue playing there. You can close this program."},
        {131, "MSG_TD_BOARDS_SKIPPED", Line,
         "Table \x02""@Anna\x02"" starts with board 12 because at least one player has seen the previous board."},
        {132, "MSG_TD_BOARDS_SKIPPED_ALL", Line,
         "Table \x02""@Anna\x02"" plays no boards this round because at least one player has seen the last board of this round."},
        {133, "MSG_TOURNAMENT_TD_ASSIGNED_TO_WAITING", Line,
         "These players have registered and are placed at the waiting table: Anna."},
        {135, "MSG_TOURNAMENT_TEAMS_HALFWAY_RESULT", Line,
         "The result of the first half is: we Anna IMP they 12 IMP."},
        {136, "MSG_TOURNAMENT_BYE_CANNOT_MOVE_TEAMS", Line,
         "Since we have an odd number of teams, you will be sitting out this round."},
        {137, "MSG_TOURNAMENT_TD_BREAK_SCHEDULED", Line,
         "Anna has set a break after this round of 12s."},
        {138, "MSG_TOURNAMENT_TD_BREAK_NOT_FINISHED", Line,
         "The next phase can only start when the break is finished. If needed, the break can be shortened by settting a new break duration of at least 1 minute."},
        {139, "MSG_TOURNAMENT_TD_BREAK_ADJUSTED", Line,
         "Anna has changed the break to 12s."},
        {140, "MSG_TOURNAMENT_TD_BREAK_CANCELLED", Line,
         "Anna has cancelled the scheduled break."},
        {142, "MSG_TOURNAMENT_JOIN_TABLE_FORBIDDEN_AT_START", Line,
         "You cannot become a spectator in the first 0s of a tournament."},
        {143, "MSG_TOURNAMENT_JOIN_OTHER_TABLE_FORBIDDEN", Line,
         "In a tournament, you can only go to a table once per round."},
        {144, "MSG_TOURNAMENT_TEAMTABLE_JOINED", Line,
         "You have been seated at your team table."},
        {145, "MSG_TOURNAMENT_TEAMTABLE_JOIN_FORBIDDEN", Line,
         "Only members of the team can join a teamtable."},
        {146, "MSG_TOURNAMENT_BREAK_START", Line,
         "The break has started."},
        {147, "MSG_TOURNAMENT_SCHEDULING_CHANGED_RANDOM", Line,
         "Due to insufficient participants for a Swiss schedule, the tournament has been switched to a random schedule."},
};

// The comparison takes the whole event list, so a row fails when its text differs, when it appears
// as the other kind, or when a second event comes with it.
TEST(SystemMessageTable, EveryRowShowsItsTextAsItsKind) {
    // One fixture serves all rows. Each Run must therefore return the events of its own message
    // alone; events kept from an earlier row would make the next comparison fail.
    SystemMessageFixture f;
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.id);
        // Every row gets three arguments, whatever its text uses. Row 3 uses none, row 6 only the
        // first, row 18 two and row 118 all three, so unused arguments must not leave a trace.
        const auto events = f.Run(row.id, {"Anna", "12", "B"});
        const std::string expected = (row.kind == Box ? "box: " : "line: ") + std::string(row.text);
        EXPECT_EQ(events, std::vector<std::string>{expected});
    }
}

// Ties the program's table to the listed rows: an entry added or removed changes the size, and a
// moved one no longer matches the key or kind at its index.
TEST(SystemMessageTable, HoldsExactlyTheListedRowsAndNoSpecialIds) {
    // Must stop the test on a mismatch: the loop runs over SystemMessageTable but reads kRows at
    // the same index, and a longer table would read past the end of kRows.
    ASSERT_EQ(SystemMessageTable.size(), std::size(kRows));
    std::set<int> ids;
    for (std::size_t i = 0; i < SystemMessageTable.size(); ++i) {
        const SystemMessageEntry& entry = SystemMessageTable[i];
        SCOPED_TRACE(entry.id);
        EXPECT_TRUE(ids.insert(entry.id).second) << "duplicate id";
        EXPECT_EQ(entry.key, kRows[i].key);
        EXPECT_EQ(entry.popup, kRows[i].kind == Box);
        // An id that IsSpecial claims must not have a row as well, or two places would answer for
        // the same message.
        EXPECT_FALSE(ServerMessageHandler::IsSpecial(entry.id));
    }
    FakeTranslator translator;
    RecordingHost host;
    ServerMessageHandler handler(host, &translator);
    // A freshly built handler must hold as many messages as the table has rows, so none is dropped
    // or merged while it is set up.
    EXPECT_EQ(handler.GetMessages().size(), SystemMessageTable.size());
}

TEST(SystemMessageTable, SurplusArgumentsAreIgnoredAndMissingOnesVanish) {
    SystemMessageFixture f;
    // The text of row 3 has no placeholder, so x and y are dropped without an error and without
    // being appended.
    EXPECT_EQ(f.Run(3, {"x", "y"}), std::vector<std::string>{"line: The table host has requested a new board."});
    // Row 18 wants two numbers and gets one: 16 fills the first place and the second becomes
    // empty, which leaves the space before the full stop. The placeholder itself must not show.
    EXPECT_EQ(f.Run(18, {"16"}),
              std::vector<std::string>{
                  "line: The host of the match has shortened the amount of boards to be played from 16 to ."});
}

TEST(SystemMessageTable, KeyMissingFromTheLanguageShowsAsTheKey) {
    SystemMessageFixture f;
    // Has to happen before Run, which needs the text. The fixture is local to this test, so the
    // other tests keep the full set of texts.
    f.translator.texts.erase("MSG_TOURNAMENT_WAITING");
    // The box prefix stays although the text is gone: the kind comes from the table entry and only
    // the wording from the translator.
    EXPECT_EQ(f.Run(125), std::vector<std::string>{"box: MSG_TOURNAMENT_WAITING"});
}

}  // namespace
