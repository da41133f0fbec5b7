/*
 * Takes the declaring side's score and flips its sign for an East or West declarer.
 */
#include "model/contractresult.h"

void ContractResult::CalculateScore()
{
    int value = CalculateContractScore(contract, tricks, vulnerable);
    bool eastWest = declarer == Chair::EAST || declarer == Chair::WEST;
    score = eastWest ? -value : value;
}
