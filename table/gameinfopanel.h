#pragma once
// GameInfoPanel: the game information in a corner of the table: the
// scoring method and board number, dealer and vulnerability, the contract
// and declarer, and the tricks of both sides. It reads the table's game.
#include "table/infopanel.h"

class GameInfoPanel : public InfoPanel {
public:
    GameInfoPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                  const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);

    void SetCaptions();
    // Every row (new board, board dropped, table left, whole table redrawn).
    void UpdateInfo();
    // Row 2, after each call.
    void UpdateContract();
    // Row 3, after each card.
    void UpdateTricks();
};
