/*
 * Keeps the up to four cards of a trick by chair and decides when they appear, are replaced or
 * vanish. Confirmed cards and whole tricks go through AddCard, which follows the turn from the
 * leader and starts the timer once the turn is back at him. `newTrick` means that the next card
 * with a chair clears the area first, so a finished trick stays visible until then or until the
 * timer ends. While an earlier trick is shown, a new card first brings back the current one.
 */
#include "table/playpanel.h"

#include "app/colours.h"
#include "app/fonts.h"
#include "model/history.h"
#include "model/trick.h"
#include "table/tablecontroller.h"

#include <wx/dcclient.h>

PlayPanel::~PlayPanel()
{
    if (trickTimer)
        trickTimer->Stop();
}

bool PlayPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // With this style the background isn't erased before painting, which avoids flicker; Paint
    // must therefore cover the whole area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(GetTableColour());
    wxPanel::Create(parent, id, pos, size, style, "panel");
    trickTimer = std::make_unique<wxTimer>(this, ID_TRICK_TIMER);
    Bind(wxEVT_PAINT, &PlayPanel::OnPaint, this);
    Bind(wxEVT_TIMER, &PlayPanel::OnTimer, this, ID_TRICK_TIMER);
    return true;
}

void PlayPanel::ResetTrick()
{
    controller = nullptr;
    newTrick = true;
}

void PlayPanel::UpdateAppearance()
{
    SetBackgroundColour(GetTableColour());
    if (GetParent())
        SetFont(TheFonts().GetRelativeFont(GetParent(), 0, 400));
    Refresh(false);
}

Chair PlayPanel::TopChair() const
{
    const Chair top = controller ? Chair(controller->GetTopChair()) : Chair(Chair::NORTH);
    return top.isPlayer() ? top : Chair(Chair::NORTH);
}

Card PlayPanel::GetShownCard(const Chair& chair) const
{
    if (!chair.isPlayer())
        return Card();
    // Clear resets only the played flag, so an old card can still lie here and the flag has to be
    // checked.
    const Card& card = cards[chair.GetValue()];
    return card.played && card.IsCard() ? card : Card();
}

void PlayPanel::Repaint()
{
    ++repaints;
    Refresh(false);
}

void PlayPanel::RepaintCard(const Chair& chair)
{
    const wxRect area = CardArea(chair);
    if (area.IsEmpty()) {
        Repaint();
        return;
    }
    ++repaints;
    RefreshRect(area, false);
}

wxRect PlayPanel::CardArea(const Chair&) const
{
    return wxRect();
}

void PlayPanel::Clear()
{
    showingPrevious = false;
    // Without a leader the area is already empty, so there is no second repaint. The flag above is
    // reset in either case.
    if (!leader.isPlayer())
        return;
    newTrick = true;
    leader = Chair();
    next = Chair();
    for (Card& card : cards)
        card.played = false;
    if (trickTimer)
        trickTimer->Stop();
    Repaint();
}

void PlayPanel::NewBoard()
{
    Clear();
    ShowTrick(controller && controller->GetHistory() ? controller->GetHistory()->GetCurrentTrick(0) : nullptr);
}

void PlayPanel::StartTrickTimer()
{
    trickDoneAt = controller ? controller->GetClock().NowMs() : 0;
    if (trickTimer)
        trickTimer->StartOnce(TRICK_SHOWN_MS);
}

void PlayPanel::AddCard(const Card& card, const Chair& chair)
{
    if (showingPrevious) {
        // The game has the card already: the current trick holds it.
        ShowCurrentTrick();
        return;
    }
    bool started = false;
    if (chair.isPlayer()) {
        // Also removes a finished trick whose time isn't over, and stops its timer. After the
        // user's own tentative lead `newTrick` is false, so the confirmed card just replaces the
        // tentative one.
        if (newTrick) {
            Clear();
            leader = chair;
            started = true;
        }
        next = chair;
    }
    Chair placed;
    // A card given without a chair goes to the one whose turn it is; if no turn is known, nothing
    // is placed.
    if (next.isPlayer()) {
        newTrick = false;
        placed = next;
        cards[next.GetValue()] = card;
        cards[next.GetValue()].played = true;
        next = next.Next();
        // The turn is back at the leader, so the trick is complete. Its cards stay, and only the
        // next lead or the timer removes them.
        if (next == leader) {
            newTrick = true;
            StartTrickTimer();
        }
    }
    // A card that follows in the trick is drawn over the others: only its
    // place changes.
    if (placed.isPlayer() && !started)
        RepaintCard(placed);
    else
        Repaint();
}

void PlayPanel::AddTentativeCard(const Card& card, const Chair& chair)
{
    if (showingPrevious) {
        showingPrevious = false;
        if (!ShowCurrentTrick())
            Clear();
    }
    if (chair.isPlayer()) {
        if (newTrick) {
            Clear();
            leader = chair;
        }
        // The turn isn't moved on and no timer starts, even for the fourth card: that happens when
        // AddCard gets the confirmed card.
        newTrick = false;
        cards[chair.GetValue()] = card;
        cards[chair.GetValue()].played = true;
    }
    Repaint();
}

void PlayPanel::ShowTrick(const CTrick* trick)
{
    // Clear also ends the showing of a previous trick. If that flag were still set, AddCard below
    // would go to ShowCurrentTrick instead of placing the card.
    Clear();
    if (!trick)
        return;
    newTrick = true;
    Chair chair = trick->leader;
    for (int i = 0; i < 4 && chair.isPlayer(); ++i) {
        // The cards are stored in playing order from the leader, so the first one missing or
        // unplayed ends the trick.
        const Card& card = trick->cards[i];
        if (!card.IsCard() || !card.played)
            break;
        AddCard(card, chair);
        chair = chair.Next();
    }
}

bool PlayPanel::ShowCurrentTrick()
{
    showingPrevious = false;
    CHistory* record = controller ? controller->GetHistory() : nullptr;
    if (!record) {
        Clear();
        return false;
    }
    ShowTrick(record->GetCurrentTrick(0));
    return true;
}

void PlayPanel::Redraw()
{
    ShowCurrentTrick();
}

bool PlayPanel::ShowPreviousTrick()
{
    CHistory* record = controller ? controller->GetHistory() : nullptr;
    const CTrick* previous = record ? record->GetPreviousTrick(0) : nullptr;
    if (!previous)
        return false;
    ShowTrick(previous);
    // Four cards shown through AddCard have started the timer. It is stopped so that the old trick
    // stays until something replaces it.
    if (trickTimer)
        trickTimer->Stop();
    // Must come after ShowTrick, whose Clear resets the flag.
    showingPrevious = true;
    return true;
}

void PlayPanel::OnTimer(wxTimerEvent& event)
{
    // Woken before the clock's 5 seconds: wait for the rest.
    if (controller) {
        const std::int64_t shown = controller->GetClock().NowMs() - trickDoneAt;
        if (shown < TRICK_SHOWN_MS) {
            // The timer fires once per start, so it is set again for what is left: after 4990 ms
            // by the clock, for 10 ms more.
            trickTimer->StartOnce(static_cast<int>(TRICK_SHOWN_MS - shown));
            return;
        }
    }
    Clear();
    event.Skip();
}

void PlayPanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Paint(dc);
}
