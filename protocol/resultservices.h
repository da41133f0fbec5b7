#pragma once
// The reactions to board results: boards and plays that arrive, change or
// go, a match's boards played, a search by player and the teams' names. The
// results side of the program implements it (mainwindow/resultreactions.h);
// tests use a recording fake.
#include <memory>
#include <string>

class CBoard;
class CHistory;
class MatchResult;

class ResultServices {
public:
    virtual ~ResultServices() = default;

    virtual void UpdateBoardResult(const CBoard& board) = 0;
    // updateOnly: a change of a play already shown (no window is raised).
    virtual void UpdateHistoryResult(const CHistory& history, bool updateOnly) = 0;
    virtual void EraseBoard(const CBoard& board) = 0;
    virtual void EraseHistory(const CHistory& history) = 0;
    virtual void ShowGamesPlayed(std::shared_ptr<MatchResult> result) = 0;
    virtual void OnHistoryByPlayer(int boardId, const std::string& player, int result) = 0;
    virtual void TeamNames(const std::string& first, const std::string& second) = 0;
};
