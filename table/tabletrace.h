#pragma once
// A plain-text account of what the table view shows, read from its window
// tree: each hand's caption and cards (face or back), the auction list, the
// trick list, the play area, and where on the screen the user's clickable
// cards and the bidding box's buttons are. The program writes it to its log
// after every game event when TOLVENMARK_TABLE_TO_LOG=1 is set, so that
// end-to-end tests can follow the table from outside; tests in the same
// process read the same text.
#include <string>

class TablePanel;

bool TableTraceWanted();
std::string DescribeTable(const TablePanel& panel);
