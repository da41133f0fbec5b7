#pragma once
// The rules of the bidding box, testable without a display: which calls may
// be chosen over the contract, where the arrow keys move the selection, what
// the two buttons do, and where the grid places its 38 cells.
#include "model/bid.h"

#include <map>
#include <string>

// Whether a cell's call may be chosen over the contract so far: a bid must
// be higher (a higher level, or the same level and a higher strain); pass,
// double and redouble stay choosable (whether double and redouble are shown
// is decided apart).
bool IsCellEnabled(const Bid& call, const Bid& contract);

// Arrow keys in the grid, from the selected call (no call: level 0, no
// strain). Pass, double and redouble are level 8 with strains 1-3.
enum class GridKey { LEFT, RIGHT, UP, DOWN };
// The code the selection moves to: level x 10 + strain, which may be a code
// that no cell has (the selection is then cleared).
int MoveSelection(const Bid& from, GridKey key);

// The two buttons for the current call, the countdown and the explanation.
struct BiddingButtons {
    bool okEnabled = false;
    bool alertEnabled = false;
    // OK + Alert is the default button once the explanation holds text.
    bool alertIsDefault = false;
    // Seconds shown on the OK button ("Stop \1"); 0 shows the plain label.
    int stopSeconds = 0;
};
BiddingButtons ComputeBiddingButtons(const Bid& current, int countdown, bool explanationEmpty);

// Cell places of a grid of width w and height h with spacing 1: the 35 bids
// in rows of five, then pass (three columns wide) and one shared place for
// double and redouble. Division truncates; the width's remainder widens the
// first columns by one pixel each.
struct GridCell {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
struct BiddingGridLayout {
    std::map<int, GridCell> cells;  // by call code
    int pointSize = 0;               // the cells' font size
};
BiddingGridLayout ComputeBiddingGrid(int width, int height);
