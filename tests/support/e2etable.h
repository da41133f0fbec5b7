#pragma once
// Reading the program's account of its table windows in end-to-end tests:
// with TOLVENMARK_TABLE_TO_LOG=1 the program logs a line "Table after ..."
// after every game event, naming each hand's cards (and where on the screen
// the clickable ones are), the auction, the tricks, the play area, the hands
// whose click lock runs and the bidding box's buttons ("keyboard=Explanation"
// while its explanation has the keyboard). It writes an account
// once the windows it places are there and painted: a test clicks at once.
#include "support/programrunner.h"
#include "support/scriptedserver.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// The last whole account of the table in the log to act on ("" when none
// yet): of the accounts the program writes together after a frame, the last
// (marked so), which tells the table as it is on the screen; one the
// program is still writing is not taken.
std::string LastTable(const ProgramRunner& program);
// How many accounts to act on the log holds so far.
std::size_t TablesWritten(const ProgramRunner& program);
// Waits until the last account contains the text and is one written after
// the first `written` (TablesWritten before the action whose effect is
// awaited); returns the last account.
std::string WaitForTableAfter(const ProgramRunner& program, std::size_t written, const std::string& text,
                              std::chrono::milliseconds timeout = std::chrono::seconds(15));
// Waits until the last account contains the text; returns the last account
// (which lacks the text when the time ran out).
std::string WaitForTable(const ProgramRunner& program, const std::string& text,
                         std::chrono::milliseconds timeout = std::chrono::seconds(15));
// Waits until the last account is one that `wanted` accepts; returns the
// last account (which `wanted` refuses when the time ran out).
std::string WaitForTable(const ProgramRunner& program, const std::function<bool(const std::string&)>& wanted,
                         std::chrono::milliseconds timeout = std::chrono::seconds(15));
// Whether the account says the hand ("N", "E", "S", "W") takes a click on
// a card: its click lock, started by the click on its last card, has run
// out (the program writes an account when it does).
bool TakesClicks(const std::string& table, const std::string& hand);
// The screen point of a card, a bidding-box button or another named place
// in an account ("DA@812,640").
bool Where(const std::string& table, const std::string& name, int& x, int& y);
// One section of an account: "[play: N:SA W:CA]" -> "N:SA W:CA".
std::string Section(const std::string& table, const std::string& name);
// The calls of the auction section, without the "-" of the places before
// the dealer's first call: "[auction: - - 1NT pass]" -> "1NT pass".
std::string Calls(const std::string& table);

// After the connection is accepted: "alice" logs on, her two card-list
// requests are answered (one card), and she is seated South at a table with
// north, east and west.
ScriptedServer& ScriptAliceSeatedSouth(ScriptedServer& server);

// The game server's part of a board that the user "alice" plays South as
// declarer in one no trump, North the dummy: she logs on and is seated with
// north, east and west; board 7 is dealt (South deals, nobody vulnerable;
// North holds the spades, East the hearts, South the diamonds, West the
// clubs); her call is acknowledged and echoed with three passes; in each of
// the first `tricks` tricks West leads a club (the dummy shown after the
// first), and the dummy's spade and her diamond that the client sends are
// acknowledged and echoed around East's heart. The client's call and cards
// are kept in `calls` and `cards`.
void ScriptSouthDeclaresOneNoTrump(ScriptedServer& server, int tricks, std::vector<ScriptedServer::ClientFrame>& calls,
                                   std::vector<ScriptedServer::ClientFrame>& cards);
// The rank letter of the card of trick `t` in that board ("A" first).
std::string RankOfTrick(int t);
