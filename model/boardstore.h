#pragma once
// The boards played in one activity, by board id and in the order in which
// they were made, with the seat from which each board was last viewed (so a
// stored copy sent later is shown from the same seat) and the team-match
// results of the boards.
#include <list>
#include <map>
#include <string>
#include <memory>

#include "model/board.h"
#include "model/chair.h"
#include "model/matchresult.h"

class BoardStore {
public:
    BoardStore();
    ~BoardStore();
    BoardStore(const BoardStore&) = delete;
    BoardStore& operator=(const BoardStore&) = delete;

    std::shared_ptr<CBoard> FindBoard(int id) const;
    // The first board in creation order with that number.
    std::shared_ptr<CBoard> FindBoardByNumber(int number) const;
    // A new board of that id in place of any earlier one, appended to the
    // list, with the remembered view chair of the id.
    std::shared_ptr<CBoard> CreateBoard(int id);
    std::shared_ptr<CBoard> GetOrCreateBoard(int id);
    // True when the store held the board.
    bool RemoveBoard(int id);
    // Remembers a board that was played at the user's table as it ends: its
    // view chair, and its number, scoring, dealer, vulnerability and the
    // cards the user saw, which a board of that id created later (the play
    // record of the board may come before the board's result) starts with.
    void RememberPlayedBoard(const CBoard* board);
    // Forgets the boards and view chairs; the match results stay.
    void Clear();

    const std::list<std::shared_ptr<CBoard>>& GetBoards() const { return list_; }
    const std::shared_ptr<MatchResultCache>& GetMatchResults() const { return matchResults_; }

private:
    void Unlist(int id);

    std::map<int, std::shared_ptr<CBoard>> boards_;
    std::list<std::shared_ptr<CBoard>> list_;
    struct Played {
        Chair viewChair;
        int number = 0;
        int scoring = 0;
        Chair dealer;
        int vulnerability = 0;
        std::string deal;
    };
    std::map<int, Played> played_;
    std::shared_ptr<MatchResultCache> matchResults_;
};
