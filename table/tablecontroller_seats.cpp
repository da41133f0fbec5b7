// The seat side of the table controller: who sits where on the screen, from
// which chair a spectator looks, which hands are face up, and the lookups by
// player name.
#include "table/tablecontroller.h"

#include "app/config.h"
#include "conventioncards/ccplaycontroller.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "model/user.h"
#include "table/biddingboxframe.h"
#include "table/tablehost.h"
#include "table/tablepanel.h"

// Collects the user's chair, the viewed chair, the declarer view and the declarer into one value,
// so that GetTopChair and UpdateHandVisibility work from the same picture. A missing user or
// record leaves a default chair in its field.
TableView TableController::GetView() const
{
    TableView view;
    const ClientUser* user = GetUser();
    view.userChair = user ? user->chair : Chair();
    view.viewedChair = viewedChair;
    view.declarerView = declarerView;
    const CHistory* record = GetHistory();
    view.declarer = record ? record->declarer : Chair();
    return view;
}

int TableController::GetTopChair() const
{
    return TopChair(GetView()).GetValue();
}

void TableController::UpdateSeats()
{
    if (tablePanel)
        tablePanel->ArrangeChairs();
    UpdateHandVisibility();
    if (tablePanel)
        tablePanel->UpdateSidePanels();
    if (!game || !game->GetBoard())
        HideBiddingBox();
    if (tablePanel) {
        tablePanel->ShowCarouselStatus(false);
        const ClientUser* user = GetUser();
        tablePanel->ShowQuickMenu(user && user->chair.isPlayer());
    }
}

// Gathers everything the decision depends on into one state and lets IsHandFaceUp judge each of
// the four hands from it. Without a record, the auction counts as open and no cards as played.
void TableController::UpdateHandVisibility()
{
    if (!game || !tablePanel)
        return;
    HandVisibility state;
    state.allFaceUp = allHandsFaceUp;
    const CHistory* record = GetHistory();
    state.haveRecord = record && GetUser();
    state.view = GetView();
    state.hideWhileKibitzing = hideCardsWhileKibitzing;
    state.claimPending = game->claim != -1;
    state.auctionClosed = record && record->auctionClosed;
    state.cardsPlayed = record ? record->cardsPlayed : 0;
    for (int c = 0; c < 4; ++c)
        tablePanel->ShowHandFaceUp(Chair(c), IsHandFaceUp(state, Chair(c)));
}

// A fixed chair and the declarer view exclude each other, so choosing a chair ends the declarer
// view. A chair that is no player seat also stops the hiding of cards, whatever the setting says.
void TableController::ViewFromChair(const Chair& chair)
{
    viewedChair = chair;
    declarerView = false;
    hideCardsWhileKibitzing = chair.isPlayer() && TheConfig().hideCardsDuringKibitz;
    if (tablePanel)
        tablePanel->RefreshPanels();
}

void TableController::SetDeclarerView(bool on)
{
    // Without this return, a repeated call would load the saved setting again over the current
    // choice to hide cards.
    if (on == declarerView)
        return;
    if (on) {
        viewedChair = Chair();
        hideCardsWhileKibitzing = TheConfig().hideCardsDuringKibitz;
    } else {
        hideCardsWhileKibitzing = false;
    }
    declarerView = on;
    if (tablePanel)
        tablePanel->RefreshPanels();
}

// The choice is written to the settings only while a chair or the declarer view is active.
// Otherwise it holds just for the current view.
void TableController::SetHideCardsDuringKibitz(bool hide)
{
    if (hide == hideCardsWhileKibitzing)
        return;
    hideCardsWhileKibitzing = hide;
    if ((viewedChair.isPlayer() || declarerView)) {
        TheConfig().hideCardsDuringKibitz = hide;
        TheConfig().Save();
    }
}

// The name is remembered even when the player has no seat yet; OnUserMoved then switches the view
// once that player sits down. An empty name ends the following and resets the view.
void TableController::FollowPlayer(const std::string& name)
{
    TheSession().followPlayer = wxString::FromUTF8(name);
    ViewFromChair(name.empty() ? Chair() : FindChairOfPlayer(name));
}

User* TableController::OnUserMoved(User* user, const Chair& chair)
{
    if (!user)
        return nullptr;
    // The old chair is read before it is overwritten, because the removal, the leave notice and
    // the auction review below all depend on where the user came from.
    const Chair old = user->chair;
    if (old != chair && tablePanel)
        tablePanel->RemovePlayer(user);
    if (old != chair && old.isPlayer() && cardPlay)
        cardPlay->OnUserLeft(*user);
    user->chair = chair;
    if (chair.isPlayer()) {
        if (tablePanel) {
            // Whoever the seat showed is pushed to the visitors.
            const std::string shown = tablePanel->GetPlayerName(chair);
            if (!shown.empty() && shown != user->userName)
                if (User* pushed = tableHost.FindUser(shown))
                    pushed->chair = Chair(Chair::VISITOR);
            tablePanel->SetPlayer(user, chair);
        }
        if (!TheSession().followPlayer.empty() && wxString::FromUTF8(user->userName) == TheSession().followPlayer)
            ViewFromChair(chair);
    }
    if (user == GetUser()) {
        const bool seatOrSpectator = chair.isPlayer() || chair == Chair(Chair::SPECTATOR);
        const bool wasSeatOrSpectator = old.isPlayer() || old == Chair(Chair::SPECTATOR);
        // The review opens when the user arrives from elsewhere, such as visitor to South. A move
        // between a seat and spectating leaves it as it was, so a review the user closed stays
        // closed. It is hidden without a record or outside those places.
        if (!GetHistory() || !seatOrSpectator)
            tableHost.SetReviewBidding(false);
        else if (!wasSeatOrSpectator)
            tableHost.SetReviewBidding(true);
    }
    return user;
}

void TableController::RemovePlayer(User* user)
{
    if (tablePanel)
        tablePanel->RemovePlayer(user);
    if (user && cardPlay)
        cardPlay->OnUserLeft(*user);
}

void TableController::ClearPlayers()
{
    if (tablePanel)
        tablePanel->ClearPlayers();
}

void TableController::ShowHand(int chair)
{
    if (!tablePanel || !game || !game->GetBoard())
        return;
    tablePanel->ShowHand(Chair(chair));
    TraceTable("show hand");
}

Chair TableController::FindChairOfPlayer(const std::string& name) const
{
    // An empty name is refused first, as it could otherwise match a seat that shows no name.
    if (!tablePanel || name.empty())
        return Chair();
    for (int c = 0; c < 4; ++c)
        if (tablePanel->GetPlayerName(Chair(c)) == name)
            return Chair(c);
    return Chair();
}

// Finds the seat by name and reads the name opposite; a name that is not seated gives an empty
// string.
std::string TableController::GetPartnerName(const std::string& name) const
{
    const Chair chair = FindChairOfPlayer(name);
    return chair.isPlayer() ? GetPlayerName(chair.Partner()) : std::string();
}

// Starts from the user's own seat, so spectators get null. The partner's record is looked up by
// the name on the panel at each call and is not kept.
User* TableController::GetPartnerUser() const
{
    const ClientUser* user = GetUser();
    if (!tablePanel || !user || !user->chair.isPlayer())
        return nullptr;
    const std::string partner = tablePanel->GetPlayerName(user->chair.Partner());
    return partner.empty() ? nullptr : tableHost.FindUser(partner);
}

std::string TableController::GetPlayerName(const Chair& chair) const
{
    return tablePanel ? tablePanel->GetPlayerName(chair) : std::string();
}
