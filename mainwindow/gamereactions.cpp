/*
 * Turns game events into changes of the main window: menu items, the bidding and trick lists, the
 * chat, and the hold on later messages. The handlers look up the game, the user or the table panel
 * when the event comes, and skip the steps that depend on one that is absent. The tick of the
 * bidding item is changed only when the panel's ShowBidding returns true, so menu and list move
 * together.
 */
#include "mainwindow/gamereactions.h"

#include "mainwindow/chathandler.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/connectiontiming.h"
#include "protocol/coreservices.h"
#include "mainwindow/menubar.h"
#include "mainwindow/menustate.h"
#include "model/board.h"
#include "model/clientuser.h"
#include "model/game.h"
#include "model/history.h"
#include "table/claimcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"

namespace {

TablePanel* PanelOf(TableController* table)
{
    return table ? table->GetTablePanel() : nullptr;
}

}  // namespace

void GameReactions::OnNewBoard()
{
    frame.EnableMenuItem(MENU_SHOW_BIDDING, true);
    frame.UpdateControls(false);
    TablePanel* panel = PanelOf(frame.tableController);
    const ClientUser* user = core.GetUser();
    if (panel && user) {
        const int chair = user->chair.GetValue();
        // A seated player and a spectator get the bidding list; with any other chair value it is
        // hidden.
        const bool show = user->chair.isPlayer() || chair == Chair::SPECTATOR;
        if (panel->ShowBidding(show))
            frame.CheckMenuItem(MENU_SHOW_BIDDING, show);
    }
}

void GameReactions::OnBid(const Bid& call, const Chair& chair)
{
    // The table controller is needed here because it supplies the name of the player in that
    // chair.
    if (!call.explanation.empty() && frame.chatHandler && frame.tableController)
        frame.chatHandler->ShowExplanation(call, frame.tableController->GetPlayerName(chair));
    frame.UpdateControls(false);
}

void GameReactions::OnCardPlayed(const Card&, const Chair&)
{
    Game* game = core.GetGame();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    // The trick count stays above zero for the following cards, so the IsEnabled test keeps the
    // item from being enabled again with each of them.
    if (history && history->GetTricksPlayed() > 0 && frame.menu && !frame.menu->IsEnabled(MENU_LAST_TRICK))
        frame.EnableMenuItem(MENU_LAST_TRICK, true);
    // After the last card of a board the finished trick stays on view: the
    // messages that follow wait for two seconds, or until the user sends.
    if (history && history->cardsPlayed >= 52) {
        frame.holdMessages = true;
        connectiontiming::Start(frame.resumeTimer, ClientFrame::HOLD_PERIOD, true);
    }
    // With the opening lead the trick list follows its rule at once (a
    // spectator who asked for it), in both view styles alike.
    if (history && history->cardsPlayed == 1)
        frame.GetTableHost()->ShowTricks(true);
    frame.UpdateControls(false);
}

void GameReactions::OnUndo()
{
    Game* game = core.GetGame();
    const CHistory* history = game ? game->GetHistory() : nullptr;
    TablePanel* panel = PanelOf(frame.tableController);
    // A missing history counts as no finished trick. An undo that goes back that far brings the
    // bidding list back and hides the tricks; with one trick or more still finished, both lists
    // stay as they are.
    if (panel && (!history || history->GetTricksPlayed() == 0)) {
        if (panel->ShowBidding(true))
            frame.CheckMenuItem(MENU_SHOW_BIDDING, true);
        panel->ShowTricks(false);
    }
    frame.UpdateControls(false);
}

void GameReactions::OnBoardEnding()
{
    Game* game = core.GetGame();
    // Without a game or a board the id noted earlier stays in place.
    if (game && game->GetBoard())
        frame.endingBoard = game->GetBoard()->id;
}

void GameReactions::OnGameReset()
{
    TablePanel* panel = PanelOf(frame.tableController);
    if (panel && panel->ShowBidding(false))
        frame.CheckMenuItem(MENU_SHOW_BIDDING, false);
    if (frame.claimController)
        frame.claimController->CloseResponseWindow();
    frame.UpdateControls(false);
    // The item stays disabled until OnNewBoard enables it for the next board.
    frame.EnableMenuItem(MENU_SHOW_BIDDING, false);
    frame.CheckMenuItem(MENU_LAST_TRICK, false);
}

void GameReactions::OnGamePaused()
{
    frame.UpdateControls(false);
}

void GameReactions::OnGameResumed()
{
    frame.UpdateControls(false);
}
