#include "table/handpanel.h"

#include "app/colours.h"
#include "app/config.h"
#include "app/language.h"
#include "model/board.h"
#include "model/game.h"
#include "model/hand.h"
#include "model/user.h"
#include "table/cardpanel.h"
#include "table/tablecontroller.h"

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

// Suit order of the hand, left to right and top to bottom: spades, hearts,
// clubs, diamonds (the colours alternate); within a suit the ace first.
int SuitRank(int suit)
{
    switch (suit) {
    case SUIT_SPADES: return 0;
    case SUIT_HEARTS: return 1;
    case SUIT_CLUBS: return 2;
    default: return 3;
    }
}

bool Before(const Card& a, const Card& b)
{
    if (SuitRank(a.suit) != SuitRank(b.suit))
        return SuitRank(a.suit) < SuitRank(b.suit);
    return a.rank < b.rank;
}

}  // namespace

HandPanel::HandPanel(wxWindow* parent, const Chair& seat, bool diagramView)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_SIBLINGS,
              wxString::Format("hand[%d]", seat.GetValue())),
      chair(seat), diagram(diagramView)
{
    SetBackgroundColour(GetTableColour());
    caption = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, 0, "title");
    for (int i = 0; i < CHand::SIZE; ++i) {
        auto* card = new CardPanel(this, diagram ? CardPanel::LETTER : CardPanel::PICTURE);
        card->SetClickHandler([this](CardPanel& panel) { OnCardClicked(panel); });
        card->Hide();
        cards.push_back(card);
    }
    UpdateCaption();
    if (diagram)
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintSuitSymbols(); });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ArrangeCards();
        event.Skip();
    });
}

void HandPanel::SetHistory(CHistory*)
{
    showing = true;
    RefreshCards();
}

void HandPanel::ClearHistory()
{
    showing = false;
    RefreshCards();
}

void HandPanel::SetPlayer(User* user)
{
    player = user;
    UpdateCaption();
}

std::string HandPanel::GetPlayerName() const
{
    return player ? player->userName : std::string();
}

void HandPanel::UpdateCaption()
{
    const std::string seat = language ? language->GetChairName(chair) : chair.ToString();
    const std::string name = GetPlayerName();
    // The chair to act is marked with an arrow: a colour of its own would be
    // hard to read on some table colours.
    const std::string marker = toAct ? "\xE2\x96\xB6 " : "";
    caption->SetLabel(wxString::FromUTF8(marker + (name.empty() ? seat : seat + ": " + name)));
    caption->SetForegroundColour(GetTableTextColour());
    caption->Refresh();
}

void HandPanel::RefreshState()
{
    const Game* game = controller ? controller->GetGame() : nullptr;
    const bool now = showing && game && game->GetPlayerToAct() == chair;
    if (now != toAct) {
        toAct = now;
        UpdateCaption();
    }
}

void HandPanel::ShowCards()
{
    faceUp = true;
    RefreshCards();
}

void HandPanel::HideCards()
{
    faceUp = false;
    RefreshCards();
}

void HandPanel::RefreshCards()
{
    std::vector<Card> held;
    const Game* game = controller ? controller->GetGame() : nullptr;
    const CBoard* board = game ? game->GetBoard() : nullptr;
    const CHand* hand = showing && board ? board->GetHand(chair) : nullptr;
    const bool showPlayed = controller && controller->showPlayedCards;
    if (hand)
        for (const Card& card : hand->cards)
            if (card.IsCard() ? (!card.played || showPlayed) : true)
                held.push_back(card);
    // Hidden cards of the server ('A') have no index; they keep their place.
    std::stable_sort(held.begin(), held.end(), [](const Card& a, const Card& b) {
        if (!a.IsCard() || !b.IsCard())
            return false;
        return Before(a, b);
    });
    const bool backs = !config || config->showBackOfCard;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardPanel* panel = cards[i];
        if (i < held.size() && (faceUp || backs)) {
            panel->SetCard(held[i]);
            panel->SetPlayed(held[i].played);
            if (faceUp && held[i].IsCard())
                panel->ShowFace();
            else
                panel->ShowBack();
            panel->Show();
        } else {
            panel->Hide();
        }
    }
    RefreshState();
    ArrangeCards();
}

void HandPanel::RemoveCard(const Card& card)
{
    for (CardPanel* panel : cards) {
        if (panel->IsShown() && panel->GetCard() == card) {
            panel->Hide();
            ArrangeCards();
            return;
        }
    }
    // A hidden hand shows backs: one back less.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) {
        if ((*it)->IsShown() && !(*it)->IsFaceShown()) {
            (*it)->Hide();
            ArrangeCards();
            return;
        }
    }
}

std::vector<CardPanel*> HandPanel::GetShownCards() const
{
    std::vector<CardPanel*> shown;
    for (CardPanel* panel : cards)
        if (panel->IsShown())
            shown.push_back(panel);
    return shown;
}

void HandPanel::ArrangeCards()
{
    const wxSize size = GetClientSize();
    const int captionHeight = caption->GetBestSize().y;
    caption->SetSize(wxRect(2, 0, std::max(0, size.x - 4), captionHeight));
    const std::vector<CardPanel*> shown = GetShownCards();
    if (shown.empty())
        return;
    const int top = captionHeight + 1;
    if (!diagram) {
        // One fanned row; the step shrinks to fit the width.
        const wxSize card = CardPanel::PictureSize();
        const int count = static_cast<int>(shown.size());
        int step = count > 1 ? (size.x - card.x) / (count - 1) : 0;
        step = std::clamp(step, 1, card.x);
        const int width = card.x + step * (count - 1);
        int x = std::max(0, (size.x - width) / 2);
        for (CardPanel* panel : shown) {
            panel->SetSize(wxRect(wxPoint(x, top), card));
            panel->Raise();
            x += step;
        }
        return;
    }
    // Four suit rows; the suit symbol leads each row.
    const int rowHeight = std::max(1, (size.y - top) / 4);
    const int cell = std::max(GetCharWidth() * 2, 10);
    int column[4] = {0, 0, 0, 0};
    for (CardPanel* panel : shown) {
        const Card& card = panel->GetCard();
        const int row = panel->IsFaceShown() ? SuitRank(card.suit) : 0;
        panel->SetSize(wxRect(wxPoint(cell + column[row] * cell, top + row * rowHeight), wxSize(cell, rowHeight)));
        ++column[row];
    }
}

void HandPanel::PaintSuitSymbols()
{
    wxPaintDC dc(this);
    if (!faceUp || !showing)
        return;
    const wxSize size = GetClientSize();
    const int top = caption->GetBestSize().y + 1;
    const int rowHeight = std::max(1, (size.y - top) / 4);
    const int suits[4] = {SUIT_SPADES, SUIT_HEARTS, SUIT_CLUBS, SUIT_DIAMONDS};
    dc.SetFont(GetFont());
    for (int row = 0; row < 4; ++row) {
        const wxString symbol = language ? wxString::FromUTF8(language->GetSuitText(suits[row], false)) : wxString("?");
        dc.SetTextForeground(GetSuitColourOn(suits[row], GetBackgroundColour()));
        dc.DrawText(symbol, 2, top + row * rowHeight + (rowHeight - dc.GetCharHeight()) / 2);
    }
}

void HandPanel::OnCardClicked(CardPanel& panel)
{
    if (!controller || !faceUp)
        return;
    const Card card = panel.GetCard();
    if (!card.IsCard() || card.played)
        return;
    if (controller->CanPlayCard(card, chair))
        controller->PlayCard(card, chair);
}
