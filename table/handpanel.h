#pragma once
// HandPanel: one seat of the table view (window names "hand[0]" .. "hand[3]"
// by chair): the caption with the player's name and the seat's cards, face
// up, as backs or not at all. This base holds what both view styles share:
// the chair, the play record shown, the player, which of its 52 card panels
// are shown, the highlight of playable cards, playing a card by clicking it
// behind a 700 ms click lock (whose end the table's account for tests
// tells), and the caption's mouse actions. The styles
// (CCHandPanel, DGHandPanel) create the caption window and the card panels,
// lay the cards out and paint the caption.
//
// The card panels are no windows: the hand owns them, paints the shown ones
// after its caption in its own paint (only those in the damaged area), and
// passes the mouse events over a card to that card (entering and leaving it
// as the pointer moves).
//
// Card panel i holds suit i / 13 + 1 (clubs first) and rank i % 13 + 1
// (ace first). The hand reads its cards from the play record; it keeps no
// copy of the board.
#include "model/card.h"
#include "model/carousel.h"
#include "model/chair.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CardPanel;
class CHand;
class CHistory;
class TableController;
class TitlePanel;
class User;
class wxBoxSizer;
class wxRegion;

class HandPanel : public wxPanel, public Carousel::Observer {
public:
    enum {
        ID_CLICK_LOCK = 43243,
        ID_ADD_CONTACT = 6071,
        ID_PRIVATE_CHAT = 6072,
        ID_FOLLOW = 6073,
        ID_UNFOLLOW = 6074,
        ID_SHOW_IDENTITY = 6075,
        ID_EDIT_PARTICIPANT = 6083,
    };
    static constexpr int CLICK_LOCK_MS = 700;
    static constexpr int CARDS = 52;

    HandPanel();
    ~HandPanel() override;

    virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // The initial state (construction only).
    virtual void Clear();
    // The style builds the caption and the card panels, then calls this.
    virtual void CreateControls();
    virtual void UpdateAppearance() {}
    // Shows the hand (null: none) as the face-up flag says.
    virtual void UpdateCards(const CHand* hand);
    // The caption's rectangle in the hand's coordinates.
    virtual wxRect GetTitleRect() const = 0;
    virtual void ShowCards();
    virtual void ShowCardsFaceUp();
    virtual void HideCards();
    // A card of this hand was played; false when nothing changed.
    virtual bool RemoveCard(const Card& card);
    virtual void OnSize(wxSizeEvent& event);
    virtual void PaintTitle(wxDC& dc) = 0;
    virtual void RefreshTitle() = 0;

    // ---- for the owner ----
    void SetController(TableController* controller) { this->controller = controller; }
    // Where a double click on the caption's name opens the player's identity
    // in a view that is not the live table (without a controller).
    void SetIdentityOpener(std::function<void(const std::string&)> opener) { identityOpener = std::move(opener); }
    TableController* GetController() const { return controller; }
    void SetChair(const Chair& chair) { this->chair = chair; }
    const Chair& GetChair() const { return chair; }
    // The seated player (null: the seat is free). The panel keeps his name
    // and connection state, not the record: the main window's user map
    // deletes records with every list of the table's users.
    void SetPlayer(const User* user);
    bool HasPlayer() const { return !playerName.empty(); }
    // The caption name (empty for a free seat).
    std::string GetPlayerName() const;
    // The record to show; null shows the live record.
    void SetHistory(CHistory* record);
    void ClearHistory();
    CHistory* GetHistory() const { return Record(); }
    // Reads the cards from the record again.
    void RefreshCards();
    // After each call and card: repairs lost cards, caption, highlights.
    void RefreshState();
    bool AreCardsShown() const { return faceUp; }
    bool IsVulnerable() const { return vulnerable; }

    // ---- what the caption shows ----
    wxString GetCaptionText() const;
    wxColour GetCaptionTextColour() const;
    // Cyan while the seat is on turn (the declarer on a stored record).
    wxColour GetTurnColour() const;
    bool PlaysOwnCard() const;
    bool IsPairFixed() const;
    // The styles call this whenever they paint the caption: what it shows
    // from then on.
    void NoteCaptionPainted();
    // Whether the caption, as last painted, shows the seat on turn.
    bool IsTurnShown() const { return turnShown; }

    // ---- cards ----
    bool CanPlayCard(const Card& card) const;
    bool IsClickLocked() const;
    CardPanel* GetCardPanel(int index) const { return index >= 0 && index < CARDS ? cards[index] : nullptr; }
    static int PanelIndex(const Card& card) { return (card.suit - 1) * 13 + (card.rank - 1); }
    // The shown card panels, left to right and top to bottom.
    std::vector<CardPanel*> GetShownCards() const;
    // The shown card under a point of the hand; null when none.
    CardPanel* CardAt(const wxPoint& point) const;
    int GetSuitCount(int suit) const { return suit >= 1 && suit <= 4 ? suitCounts[suit - 1] : 0; }
    wxTimer* GetClickLock() const { return clickLock.get(); }
    // Re-evaluates the highlight of the card under the mouse pointer.
    void UpdateHighlights();
    // Cards that the record holds unplayed but the panel shows as played are
    // put back; true when there was one.
    bool RestoreLostCards();

    // Follows the carousel (none: stops); the subscription ends with the panel.
    void ObserveCarousel(Carousel* model) { carouselSubscription = model ? model->Subscribe(this) : Subscription(); }
    void OnCarouselChanged(const Carousel& carousel) override;

    // ---- the caption's mouse actions ----
    // The player menu's items in order; empty for a free seat or the user's
    // own seat. A separator goes before ID_EDIT_PARTICIPANT.
    std::vector<int> PlayerMenuItems() const;
    void OnMenu(wxCommandEvent& event);
    // Double click: the player's identity, or a request to sit in a free seat.
    void OnTitleMouse(wxMouseEvent& event);

protected:
    // Takes ownership of a card panel that the style made.
    template <class T>
    T* Adopt(T* card)
    {
        ownedCards.emplace_back(card);
        return card;
    }
    // Paints the shown cards that meet the damaged area (empty: all), each
    // with the origin at its place and clipped to it.
    void PaintCards(wxDC& dc, const wxRegion& damaged);
    // Suits in the order the style shows them (left to right, or top down).
    virtual std::array<int, 4> ShownSuitOrder() const = 0;
    // The record shown: the game's live record, or a stored one.
    CHistory* Record() const;
    // Whether this record is the game being played now.
    bool IsLive() const;
    const CHand* RecordHand() const;

    std::string playerName;
    bool playerConnected = true;
    wxString name;
    Chair chair;
    bool vulnerable = false;

    TableController* controller = nullptr;
    std::unique_ptr<wxTimer> clickLock;
    std::int64_t lockStart = 0;
    bool faceUp = true;
    wxColour background;
    TitlePanel* title = nullptr;
    std::array<CardPanel*, CARDS> cards{};
    std::array<wxBoxSizer*, 4> rows{};
    int suitCounts[4] = {};

private:
    Subscription carouselSubscription;
    CHistory* record = nullptr;
    bool showsLive = false;
    std::function<void(const std::string&)> identityOpener;
    std::vector<std::unique_ptr<CardPanel>> ownedCards;
    CardPanel* hovered = nullptr;
    // The pointer was last seen over the hand (its enter, motion and leave
    // events): only then is the display asked where it is.
    bool pointerOver = false;
    // What the caption shows (as last painted, or as asked to be painted):
    // seat, vulnerability, turn, name and its colour, icons. Every paint
    // writes it, whatever asked for the paint (a new board, a new player,
    // the window uncovered), so that a state refresh never takes a look
    // the screen does not have for the one it shows.
    wxString shownCaption;
    bool turnShown = false;
    wxString CaptionLook() const;

    void OnPaint(wxPaintEvent& event);
    // The hand's mouse events: over a card they go to the card.
    void OnMouse(wxMouseEvent& event);
    void OnCardMouse(wxMouseEvent& event);
    void OnRightClick(wxMouseEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Only the card under the pointer is lit: every other card loses its
    // highlight.
    void DimAllBut(const CardPanel* lit);
};
