#pragma once
// One hand of the table view (window names "hand[0]" .. "hand[3]", by chair):
// a caption with the player's name and the cards of the hand, face up or
// back up. The cards view fans card pictures in one row; the diagram view
// lists the rank letters in four suit rows. A click on a card that the
// controller accepts plays it.
//
// The hand reads its cards from the controller's game; it keeps no copy of
// the board.
#include "model/card.h"
#include "model/chair.h"

#include <wx/panel.h>

#include <string>
#include <vector>

class CardPanel;
class CHistory;
class TableController;
class User;
class wxStaticText;

class HandPanel : public wxPanel {
public:
    HandPanel(wxWindow* parent, const Chair& chair, bool diagram);

    void SetController(TableController* controller) { this->controller = controller; }
    const Chair& GetChair() const { return chair; }

    // The record to show; null shows the live record.
    void SetHistory(CHistory* record);
    // No record: no cards.
    void ClearHistory();
    void SetPlayer(User* user);
    User* GetPlayer() const { return player; }
    // The name in the caption; empty without a player.
    std::string GetPlayerName() const;

    // Reads the cards from the board again.
    void RefreshCards();
    // Marks the caption of the chair to act.
    void RefreshState();
    // Face up, or back up (hidden when backs are not shown).
    void ShowCards();
    void HideCards();
    bool AreCardsShown() const { return faceUp; }
    // A played card leaves the hand; only this hand is laid out again.
    void RemoveCard(const Card& card);

    // The card panels that show the hand's cards now, in order.
    std::vector<CardPanel*> GetShownCards() const;
    // Places the caption and cards for the current size.
    void ArrangeCards();

private:
    void OnCardClicked(CardPanel& panel);
    void PaintSuitSymbols();
    void UpdateCaption();
    bool HasRecord() const { return showing; }

    TableController* controller = nullptr;
    Chair chair;
    bool diagram = false;
    bool showing = false;
    bool faceUp = false;
    bool toAct = false;
    User* player = nullptr;
    wxStaticText* caption = nullptr;
    std::vector<CardPanel*> cards;  // 13
};
