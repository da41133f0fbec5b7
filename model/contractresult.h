#pragma once
// The result of one table of a broadcast board as the vugraph operator
// console records it; the score is kept from North-South's point of view.
#include "model/card.h"
#include "model/chair.h"
#include "model/contract.h"

class ContractResult {
public:
    Contract contract;
    Chair declarer;
    int tricks = 0;  // taken by the declarer's side
    int score = 0;   // North-South's point of view
    bool vulnerable = false;
    Card lead;

    // score = CalculateContractScore, negated for an East-West declarer.
    void CalculateScore();
};
