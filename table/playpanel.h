#pragma once
// PlayPanel: the play area ("playArea") in the middle of the table: the
// cards of the trick in progress, or on request of the last finished trick,
// each at the side of its chair as seen from the top chair. A finished trick
// stays 5 seconds, or until the next card is led; the user's own card shows
// at once, before the server's echo. The view styles draw the cards
// (CCPlayPanel: pictures, DGPlayPanel: small boxes with suit and rank).
//
// The trick timer only wakes the panel; the table controller's clock says
// whether the 5 seconds are over, so tests can set the time by hand.
#include "model/card.h"
#include "model/chair.h"

#include <wx/panel.h>
#include <wx/timer.h>

#include <array>
#include <cstdint>
#include <memory>

class CTrick;
class TableController;
class wxDC;

class PlayPanel : public wxPanel {
public:
    enum { ID_TRICK_TIMER = 199 };
    static constexpr int TRICK_SHOWN_MS = 5000;

    PlayPanel() = default;
    ~PlayPanel() override;

    virtual bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);
    // No controller, the next card starts a new trick (construction only).
    virtual void ResetTrick();
    virtual void Paint(wxDC& dc) = 0;

    void SetController(TableController* controller) { this->controller = controller; }
    // Table colour and font.
    void UpdateAppearance();

    // A card that the game confirmed.
    void AddCard(const Card& card, const Chair& chair);
    // The user's own card before the server confirms it.
    void AddTentativeCard(const Card& card, const Chair& chair);
    // Empties the area.
    void Clear();
    void NewBoard();
    // Leaves the previous trick and shows the current one again (after an
    // undo or an aborted card).
    void Redraw();
    bool ShowCurrentTrick();
    bool ShowPreviousTrick();
    void ShowTrick(const CTrick* trick);
    bool IsShowingPreviousTrick() const { return showingPrevious; }

    // The card shown in front of a chair (rank 0 when none).
    Card GetShownCard(const Chair& chair) const;
    const Chair& GetLeader() const { return leader; }
    wxTimer* GetTrickTimer() const { return trickTimer.get(); }
    // How often the area was repainted on request.
    int GetRepaintCount() const { return repaints; }

protected:
    // The seat drawn at the top (North without a controller).
    Chair TopChair() const;
    // Where the card in front of `chair` is drawn, in client coordinates;
    // empty when the view does not know (then a card repaints the area).
    virtual wxRect CardArea(const Chair& chair) const;

    Chair leader;
    Chair next;
    std::array<Card, 4> cards{};
    bool newTrick = true;
    bool showingPrevious = false;
    TableController* controller = nullptr;
    std::unique_ptr<wxTimer> trickTimer;

private:
    void Repaint();
    // Repaints where the card of `chair` lies: it is the last card of the
    // trick and covers the others.
    void RepaintCard(const Chair& chair);
    void StartTrickTimer();
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);

    std::int64_t trickDoneAt = 0;
    int repaints = 0;
};
