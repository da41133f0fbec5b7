#pragma once
// The play area ("playArea") in the middle of the table: the cards of the
// current trick, each in front of the hand that played it. The user's own
// card shows at once, before the server's echo. A finished trick stays until
// the next card is led; the previous trick can be shown instead of the
// current one.
#include "model/card.h"
#include "model/chair.h"

#include <wx/panel.h>

class CardPanel;
class CHistory;
class TableController;

class PlayPanel : public wxPanel {
public:
    PlayPanel(wxWindow* parent, bool diagram);

    void SetController(TableController* controller) { this->controller = controller; }
    void NewBoard();
    void Clear();
    // The card of the record's last play (called after the game took it).
    void AddCard(const Card& card, const Chair& chair);
    void AddTentativeCard(const Card& card, const Chair& chair);
    // Shows the record's current trick again (after an undo or an abort).
    void Redraw();
    bool ShowPreviousTrick();
    void ShowCurrentTrick();
    bool IsShowingPreviousTrick() const { return showingPrevious; }
    // The card panel in front of a chair.
    CardPanel* GetCardOf(const Chair& chair) const;
    void ArrangeCards();

private:
    void ShowTrick(const CHistory* record, int trick);
    void ShowCard(const Chair& chair, const Card& card);
    int Place(const Chair& chair) const;

    TableController* controller = nullptr;
    bool diagram = false;
    bool showingPrevious = false;
    CardPanel* places[4] = {};  // top, right, bottom, left
};
