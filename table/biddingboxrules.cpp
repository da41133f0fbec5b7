/*
 * Pure arithmetic on calls and pixel sizes: no window is touched and nothing is kept between
 * calls. Calls and cells share one numbering, level x 10 + strain, so the code a key press yields
 * can be looked up directly in the layout's map. Some codes that come out of a key press have no
 * cell, and the caller has to cope with that.
 */
#include "table/biddingboxrules.h"

#include <algorithm>

bool IsCellEnabled(const Bid& call, const Bid& contract)
{
    if (!call.IsBid())
        return true;
    if (!contract.IsBid())
        return true;
    // Equal is not higher: over level 2 strain 3, level 2 strain 4 and level 3 strain 1 pass,
    // while level 2 strain 3 fails.
    return call.level > contract.level || (call.level == contract.level && call.strain > contract.strain);
}

int MoveSelection(const Bid& from, GridKey key)
{
    // Both values are clamped to an 8 by 5 field, although the last row has fewer calls: DOWN from
    // 75 gives 85 and RIGHT from 83 gives 84, neither of which is a cell. From level 0 and strain
    // 0, DOWN gives 10 and RIGHT gives 1.
    int level = from.level;
    int strain = from.strain;
    switch (key) {
    case GridKey::LEFT:
        strain = std::max(strain - 1, 1);
        break;
    case GridKey::RIGHT:
        strain = std::min(strain + 1, 5);
        break;
    case GridKey::UP:
        level = std::max(level - 1, 1);
        break;
    case GridKey::DOWN:
        level = std::min(level + 1, 8);
        break;
    }
    return level * 10 + strain;
}

BiddingButtons ComputeBiddingButtons(const Bid& current, int countdown, bool explanationEmpty)
{
    BiddingButtons buttons;
    const bool valid = current.IsBid() || current.IsPass() || current.IsDouble() || current.IsRedouble();
    const bool enabled = valid && countdown == 0;
    buttons.okEnabled = enabled;
    buttons.alertEnabled = enabled;
    buttons.stopSeconds = countdown > 0 ? countdown : 0;
    if (!explanationEmpty) {
        // A call with an explanation can only be sent alerted.
        buttons.okEnabled = false;
        buttons.alertIsDefault = true;
    }
    return buttons;
}

BiddingGridLayout ComputeBiddingGrid(int width, int height)
{
    constexpr int s = 1;
    BiddingGridLayout layout;
    // Four lines part the five columns. Width 206 gives cw 40 and r 2: the columns start at 0, 42,
    // 84, 125 and 166, and the last ends at 206. A width below 4 is held at zero rather than going
    // negative.
    const int cw = std::max(0, (width - 4) / 5);
    const int r = std::max(0, (width - 4) % 5);
    const int ch = std::max(0, (height - 7) / 8);
    // The tighter dimension decides: cw 40 and ch 20 allow 12 and 10, so the size is 10.
    layout.pointSize = static_cast<int>(std::min(0.3 * cw, 0.5 * ch));
    int y = 1;
    for (int level = 1; level <= 7; ++level) {
        for (int i = 0; i < 5; ++i) {
            GridCell cell;
            cell.x = (s + cw) * i + std::min(i, r);
            cell.y = y;
            cell.width = i < r ? cw + 1 : cw;
            cell.height = ch;
            layout.cells[level * 10 + i + 1] = cell;
        }
        y += s + ch;
    }
    const int lastRow = 1 + 7 * (s + ch);
    // Pass spans three columns, the two lines between them and up to three of the spare pixels. At
    // width 206 it is 124 wide, and the shared place runs from 125 for 81 pixels, flush with the
    // last column.
    layout.cells[Bid::CODE_PASS] = GridCell{0, lastRow, 3 * cw + 2 * s + std::min(r, 3), ch};
    const GridCell shared{3 * (s + cw) + std::min(r, 3), lastRow, 2 * cw + s + std::max(0, r - 3), ch};
    layout.cells[Bid::CODE_DOUBLE] = shared;
    layout.cells[Bid::CODE_REDOUBLE] = shared;
    return layout;
}
