#pragma once
// The rules of the card editor's opening rows, without windows: which
// choices are openings, how rows sort, and which openings each row offers.
// Every row keeps its own opening; a row never offers an opening that
// overlaps the openings of the rows around it, and the rows stay sorted by
// opening with the rows without one last.
#include "model/bid.h"
#include "model/conventioncarddocument.h"

#include <vector>

// A choice is an opening when its level and its lowest strain are at least 1.
bool IsOpening(const OpeningChoice& choice);
// The choice's lowest bid (its level and lowest strain) and highest bid.
Bid LowestBid(const OpeningChoice& choice);
Bid HighestBid(const OpeningChoice& choice);
// True when the row with `first` goes before the row with `second`: rows
// with an opening first, by their lowest bid.
bool OpeningGoesBefore(const OpeningChoice& first, const OpeningChoice& second);

// The openings of the choice list at the lower bid's level whose lowest bid
// is not below `lower` and whose highest bid is not above `upper` (an upper
// bid of level 0 sets no bound); nothing for a lower bid that is no call.
std::vector<OpeningChoice> OpeningsBetween(const Bid& lower, const Bid& upper);
// Every entry of the choice list that overlaps no row's opening (same level
// and intersecting strains).
std::vector<OpeningChoice> FreeOpenings(const std::vector<OpeningChoice>& selections);

// What one row offers below the delete entry.
struct RowOffer {
    bool hasOpening = false;
    Bid lower;  // rows with an opening: the range of their list
    Bid upper;
    Bid limit;  // rows without: the highest bid offered
    std::vector<OpeningChoice> openings;
};
// The offers of rows whose selections are given in display order (sorted).
// A row's own opening is not added when outside its range; the row appends
// it when it selects it.
std::vector<RowOffer> PlanOpeningRows(const std::vector<OpeningChoice>& selections);
