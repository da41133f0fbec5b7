#include "table/playpanel.h"

#include "app/colours.h"
#include "model/game.h"
#include "model/history.h"
#include "table/cardpanel.h"
#include "table/tablecontroller.h"

PlayPanel::PlayPanel(wxWindow* parent, bool diagramView)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_SIBLINGS, "playArea"), diagram(diagramView)
{
    SetBackgroundColour(GetTableColour());
    for (auto& place : places) {
        place = new CardPanel(this, diagram ? CardPanel::TEXT : CardPanel::PICTURE);
        place->Hide();
    }
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ArrangeCards();
        event.Skip();
    });
}

int PlayPanel::Place(const Chair& chair) const
{
    const Chair top = controller ? Chair(controller->GetTopChair()) : Chair(Chair::NORTH);
    const Chair place = chair - top;
    return place.isPlayer() ? place.GetValue() : 2;
}

CardPanel* PlayPanel::GetCardOf(const Chair& chair) const
{
    return places[Place(chair)];
}

void PlayPanel::ArrangeCards()
{
    const wxSize size = GetClientSize();
    wxSize card = diagram ? wxSize(GetCharWidth() * 4, GetCharHeight() + 4) : CardPanel::PictureSize();
    const wxPoint at[4] = {
        {(size.x - card.x) / 2, 0},
        {size.x - card.x, (size.y - card.y) / 2},
        {(size.x - card.x) / 2, size.y - card.y},
        {0, (size.y - card.y) / 2},
    };
    for (int i = 0; i < 4; ++i)
        places[i]->SetSize(wxRect(at[i], card));
}

void PlayPanel::NewBoard()
{
    showingPrevious = false;
    Clear();
}

void PlayPanel::Clear()
{
    for (CardPanel* place : places)
        place->Hide();
}

void PlayPanel::ShowCard(const Chair& chair, const Card& card)
{
    CardPanel* place = GetCardOf(chair);
    place->SetCard(card);
    place->ShowFace();
    place->Show();
}

void PlayPanel::ShowTrick(const CHistory* record, int trick)
{
    Clear();
    if (!record || trick < 0 || trick >= 13)
        return;
    const CTrick& shown = record->tricks[trick];
    for (int position = 0; position < 4; ++position) {
        if (!shown.cards[position].IsCard())
            break;
        ShowCard(shown.PlayerAt(position), shown.cards[position]);
    }
}

void PlayPanel::AddCard(const Card& card, const Chair& chair)
{
    showingPrevious = false;
    const CHistory* record = controller ? controller->GetHistory() : nullptr;
    // The lead of a trick clears the finished one; only the changed places
    // are repainted.
    if (record && record->cardsPlayed > 0 && (record->cardsPlayed - 1) % 4 == 0) {
        for (CardPanel* place : places)
            if (place != GetCardOf(chair))
                place->Hide();
    }
    ShowCard(chair, card);
}

void PlayPanel::AddTentativeCard(const Card& card, const Chair& chair)
{
    const CHistory* record = controller ? controller->GetHistory() : nullptr;
    if (record && record->cardsPlayed % 4 == 0)
        Clear();
    ShowCard(chair, card);
}

void PlayPanel::Redraw()
{
    showingPrevious = false;
    const CHistory* record = controller ? controller->GetHistory() : nullptr;
    if (!record || record->cardsPlayed == 0) {
        Clear();
        return;
    }
    ShowTrick(record, (record->cardsPlayed - 1) / 4);
}

bool PlayPanel::ShowPreviousTrick()
{
    const CHistory* record = controller ? controller->GetHistory() : nullptr;
    // The last finished trick.
    const int previous = record ? record->GetTricksPlayed() - 1 : -1;
    if (previous < 0)
        return false;
    ShowTrick(record, previous);
    showingPrevious = true;
    return true;
}

void PlayPanel::ShowCurrentTrick()
{
    Redraw();
}
