#pragma once
// Played boards for the tests of the played-board lists and the
// board-results window: a board and the plays of it, written as one line
// each.
#include "model/board.h"
#include "model/card.h"
#include "model/history.h"

#include <memory>
#include <string>

// One play of a board: the players N E S W, the contract (level, strain,
// penalty 1-3), the declarer and his side's tricks, the score in the
// North-South view, the result kind and the two results.
struct PlaySpec {
    int id = 0;
    std::string north = "n", east = "e", south = "s", west = "w";
    int level = 4, strain = 4, penalty = 1;
    int declarer = 0;
    int tricks = 10;
    int score = 420;
    int kind = 1;
    int resultNS = 0, resultEW = 0;
    int leadIndex = 14;  // the heart ace; 0 for no lead
};

inline std::unique_ptr<CBoard> MakeBoard(int id, int number, int scoring = 1, bool released = true)
{
    auto board = std::make_unique<CBoard>();
    board->id = id;
    board->number = number;
    board->scoring = scoring;
    board->resultsVisible = released;
    return board;
}

inline CHistory* AddPlay(CBoard& board, const PlaySpec& spec)
{
    CHistory* game = board.GetOrCreateHistory(spec.id);
    if (!game)
        return nullptr;
    game->inUse = true;
    game->names[0] = spec.north;
    game->names[1] = spec.east;
    game->names[2] = spec.south;
    game->names[3] = spec.west;
    game->contract.bid = Bid(spec.level, spec.strain);
    game->contract.penalty = spec.penalty;
    game->declarer = Chair(spec.declarer);
    game->declarerName = spec.declarer >= 0 && spec.declarer < 4 ? game->names[spec.declarer] : std::string();
    game->SetDeclarerTricks(spec.tricks);
    game->score = spec.score;
    game->scoreStatus = spec.kind;
    game->resultNS = spec.resultNS;
    game->resultEW = spec.resultEW;
    if (spec.leadIndex)
        game->SetOpeningLead(Card(spec.leadIndex));
    return game;
}

// The user's own play of the board: added and made current.
inline CHistory* AddOwnPlay(CBoard& board, const PlaySpec& spec)
{
    CHistory* game = AddPlay(board, spec);
    board.SetCurrentHistory(spec.id);
    return game;
}
