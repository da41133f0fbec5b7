#pragma once
// A contract: the final bid with its doubling state, and the duplicate score
// that the declaring side earns with it.
#include <string>

#include "model/bid.h"

enum Penalty : int { PENALTY_NONE = 1, PENALTY_DOUBLE = 2, PENALTY_REDOUBLE = 3 };

class Contract {
public:
    // Level 0 strain 0 for a board passed out; level 0 strain -1 while there
    // is none.
    Bid bid;
    int penalty = PENALTY_NONE;

    Contract() = default;
    Contract(const Bid& b, int p) : bid(b), penalty(p) {}

    bool IsPassedOut() const { return bid.level == 0 && bid.strain == 0; }
    // "4SX", "3NXX", "PASSED_OUT" for a board passed out, "-" without a bid.
    std::string ToString() const;
};

// The duplicate score of the contract for the declaring side, given the
// tricks that side took and its vulnerability: positive when made, negative
// when defeated. A board passed out (or no bid at all), or a count of tricks
// outside 0-13, scores 0.
int CalculateContractScore(const Contract& contract, int tricks, bool vulnerable);
