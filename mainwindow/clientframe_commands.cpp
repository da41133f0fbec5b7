// The main window's menu commands and the table and activity actions behind
// them, which other windows call as well: taking a seat, leaving a place,
// joining a table or an activity, the played-board look-up and the satellite
// windows. A command of a feature goes to that feature: serving, the tables
// window and the quick-play registration to the lobby's host
// (clientframelobby.h), the table's view commands and claims to the table's
// host (clientframetable.h), the moderator's short inputs to
// table/moderationinputs.h, the options to optionscommand.h.
//
// Commands reach the server through the one command sender (`serverCommand`).
// A place is left only after CheckAndConfirmLeave; permissions are checked
// before anything is asked or sent.
#include "mainwindow/clientframe.h"
#include "app/dip.h"
#include "mainwindow/clientframeroutes.h"
#include "table/claimcontroller.h"

#include "app/config.h"
#include "app/core.h"
#include "app/err.h"
#include "app/language.h"
#include "app/urls.h"
#include "controls/aboutdialog.h"
#include "controls/controlservices.h"
#include "controls/messagedialog.h"
#include "controls/chattextctrl.h"
#include "controls/placement.h"
#include "mainwindow/clientframelobby.h"
#include "mainwindow/clientframetable.h"
#include "mainwindow/menubar.h"
#include "mainwindow/optionscommand.h"
#include "user/identitycontroller.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "lobby/tablesframe.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "table/viewplayedgamedialog.h"
#include "user/contactsframe.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/moderationinputs.h"
#include "table/tablepanel.h"
#include "mainwindow/windowtracker.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/table.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <algorithm>
#include <wx/combobox.h>
#include <wx/menu.h>

// Works out two things for DoMenuCommand, the command id and the check state that holds after the
// command, and then refreshes the controls. Menu clicks and accelerator keys both end here, and
// they differ in who has already turned a check item over.
void ClientFrame::OnMenu(wxCommandEvent& event)
{
    Err::Guard("ClientFrame::OnMenu(wxCommandEvent &)", [&] {
        const int id = event.GetId();
        // Null when there is no menu yet or the id belongs to no item of it; such a command is
        // still carried out, with the check state taken from the event.
        wxMenuItem* item = menu ? menu->FindItem(id) : nullptr;
        // A key of the window's accelerator table arrives here without the
        // menu: an item that cannot be used does nothing, and a check item
        // turns over as a click would.
        const bool fromMenu = dynamic_cast<wxMenu*>(event.GetEventObject()) != nullptr;
        // For example, a key for an enabled check item that is off toggles it here, so checked
        // becomes true below; a click on the same item has already been toggled by the menu and
        // must not be turned a second time.
        bool carryOut = true;
        if (item && !fromMenu) {
            if (!item->IsEnabled())
                carryOut = false;
            else if (item->IsCheckable())
                item->Toggle();
        }
        // Read after the toggle above, so it is the new state and not the old one. The event's own
        // flag counts only where there is no check item to ask.
        const bool checked = item && item->IsCheckable() ? item->IsChecked() : event.IsChecked();
        if (carryOut)
            DoMenuCommand(id, checked);
        // Done even when a disabled item held the command back. A command that opens a modal
        // dialog returns only when the dialog closes, so the refresh sees the state left behind by
        // it.
        controlsDirty = true;
        CheckAndUpdateControls();
    });
}

// Carries out one command by its id. The check state matters only to the commands that pass it on;
// the others ignore it. Controllers that can be absent are tested in their own case, so the
// command then quietly does nothing, and an unknown id falls through to the default.
void ClientFrame::DoMenuCommand(int id, bool checked)
{
    ClientUser* user = GetUser();
    TablePanel* tablePanel = tableController ? tableController->GetTablePanel() : nullptr;
    // Zero stands for having no table controller; the new board, undo and team look-up commands
    // below use this number.
    const int tableNumber = tableController ? tableController->number : 0;
    switch (id) {
    case MENU_OPTIONS:
        ShowOptions(*this, Parts());
        break;
    case MENU_EXIT:
        // Without the force flag this only asks for closing: a close handler may veto it and the
        // window then stays.
        Close();
        break;
    case MENU_ABOUT: {
        // The dialog lives on the stack and is destroyed at the end of this case, which is why the
        // case has its own braces.
        AboutDialog dialog(this, AboutDialog::ID_DIALOG, "About", wxDefaultPosition, DipSize(320, 250),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        dialog.ShowModal();
        break;
    }
    case MENU_LOGIN:
        DisplayLoginDialog();
        break;
    case MENU_LEAVE_CLUB:
        // The retry timer makes the same call once the automatic reconnect has run out of
        // attempts.
        LeaveClub();
        break;
    case MENU_IDENTITY:
        if (identityController && user)
            identityController->ShowIdentity(user->userName);
        break;
    case MENU_TOURNAMENT_INFO:
        if (tournamentController && config)
            tournamentController->showInfo(TheSession().activityId);
        break;
    case MENU_SERVE:
        // The activity type decides who serves: a competition goes to the lobby's host, a teams
        // activity to the teams controller, and in any other activity the command has no effect.
        if (TheSession().activityType == ACTIVITY_COMPETITION) {
            lobbyHost->ShowServeTable();
        } else if (TheSession().activityType == ACTIVITY_TEAMS && teamsController) {
            // A user with a chair gets the teams of the present table; without a chair a null
            // pointer is passed, so no teams are chosen beforehand.
            const bool seated = user && user->chair.GetValue() != Chair::NONE;
            teamsController->Show(seated ? teamsController->FindTeams(tableNumber) : nullptr);
        }
        break;
    case MENU_TRANSFER:
        if (tableController)
            moderationinputs::TransferTable(this, serverCommand, tableController->label);
        break;
    case MENU_REMOVE_USER:
        moderationinputs::RemoveUser(this, serverCommand);
        break;
    case MENU_RESET_SCORE:
        if (serverCommand)
            serverCommand->ResetScore();
        break;
    case MENU_NEW_BOARD:
        // The wait is started inside the condition, before the command is sent: if it cannot be
        // started, nothing goes out. Undo below keeps the same order.
        if (serverCommand && serverCommand->SetWaitForReply())
            serverCommand->NewBoard(tableNumber, 0);
        break;
    case MENU_RESERVED_SEATS:
        if (serverCommand)
            serverCommand->TableParameters(checked);
        break;
    case MENU_MODERATOR_TABLE:
        if (serverCommand)
            serverCommand->SetVugraph(checked);
        break;
    case MENU_SET_COMMENTATOR:
        moderationinputs::SetCommentator(this, serverCommand, true);
        break;
    case MENU_REMOVE_COMMENTATOR:
        moderationinputs::SetCommentator(this, serverCommand, false);
        break;
    case MENU_COURSE_SELECT:
        moderationinputs::CourseSelect(this, serverCommand);
        break;
    case MENU_TD_TOOLS:
        ShowFrame(Satellites().DirectorTools(), true, true);
        break;
    case MENU_VUGRAPH_TOOLS:
        ShowVugraphOperatorFrame(true);
        break;
    // Leaving a table is sent as joining the lobby table. The conditions run from left to right,
    // so a busy client is not even asked to confirm, and the wait starts only after a yes.
    case MENU_LEAVE_TABLE:
        // Asked before the wait starts: a refused leave must not leave the
        // client waiting for an answer to a command never sent.
        if (serverCommand && !IsBusy() && routes->activities.CheckAndConfirmLeave(true) && serverCommand->SetWaitForReply())
            serverCommand->JoinTableById(LOBBY_TABLE, false);
        break;
    // The chair is the distance from the first id, so MENU_SIT_NORTH + 2 asks for Chair(2). The
    // four ids must therefore stay in the order of the chair values; the view commands below rely
    // on the same rule.
    case MENU_SIT_NORTH:
    case MENU_SIT_NORTH + 1:
    case MENU_SIT_NORTH + 2:
    case MENU_SIT_WEST:
        routes->activities.RequestSit(Chair(id - MENU_SIT_NORTH));
        break;
    case MENU_VISITOR:
        routes->activities.RequestSit(Chair(Chair::VISITOR));
        break;
    case MENU_SPECTATOR:
        routes->activities.RequestSit(Chair(Chair::SPECTATOR));
        break;
    case MENU_VIEW_NORTH:
    case MENU_VIEW_NORTH + 1:
    case MENU_VIEW_NORTH + 2:
    case MENU_VIEW_WEST:
        // Changes only the view through the table controller; no server command is sent from here.
        // The controls are updated at once, ahead of the refresh in OnMenu.
        if (tableController) {
            tableController->ViewFromChair(Chair(id - MENU_VIEW_NORTH));
            UpdateControls(true);
        }
        break;
    case MENU_FOLLOW_NOBODY:
        // An empty name together with false ends the following, which is why the follow commands
        // below must not send an empty name.
        if (serverCommand)
            serverCommand->FollowPlayer(std::string(), false);
        break;
    case MENU_FOLLOW_NORTH:
    case MENU_FOLLOW_NORTH + 1:
    case MENU_FOLLOW_NORTH + 2:
    case MENU_FOLLOW_WEST: {
        // The name the item stood for, never its label: a free seat has
        // nobody to follow.
        const std::string name = menu ? menu->GetFollowName(id) : std::string();
        if (serverCommand && !name.empty())
            serverCommand->FollowPlayer(name, true);
        break;
    }
    case MENU_DECLARER_VIEW:
        if (tableController) {
            tableController->SetDeclarerView(checked);
            UpdateControls(true);
        }
        break;
    case MENU_HIDE_CLOSED_HANDS:
        if (tableController) {
            tableController->SetHideCardsDuringKibitz(checked);
            UpdateControls(true);
        }
        break;
    case MENU_CLAIM:
        if (claimController)
            claimController->ShowClaim();
        break;
    case MENU_SHOW_BIDDING:
        tableHost->SetReviewBidding(checked);
        break;
    case MENU_DOCK_BIDDING:
        if (tablePanel)
            tableHost->DockBidding(checked);
        break;
    case MENU_LAST_TRICK:
        if (tablePanel)
            tableHost->ShowPreviousTrick(checked);
        break;
    case MENU_UNDO:
        if (serverCommand && serverCommand->SetWaitForReply())
            serverCommand->Undo(tableNumber);
        break;
    case MENU_BIDDING_BOX:
        if (tableController)
            tableController->ShowBiddingBox(true);
        break;
    case MENU_SHOW_TRICKS:
        // The setting is stored before the table's host is called, because the call passes true
        // whichever way the item was turned; the new state goes into the config alone.
        if (config)
            config->showTricksAfterLead = checked;
        tableHost->ShowTricks(true);
        break;
    case MENU_DOCK_TRICKS:
        if (tablePanel)
            tableHost->DockTricks(checked);
        break;
    case MENU_PLAYED_CARDS:
        tableHost->ShowPlayedCards(checked);
        break;
    case MENU_TABLES:
        lobbyHost->ShowTables();
        break;
    case MENU_BOARD_RESULTS:
        OpenFrame(Satellites().BoardResults());
        break;
    case MENU_COMPETITION_RESULTS:
        ShowFrame(competitionResultFrame, true, true);
        break;
    case MENU_CONTACTS:
        ShowFrame(contactsFrame, true, true);
        break;
    case MENU_PLAYED_BOARD:
        routes->results.AskPlayedBoard();
        break;
    case MENU_DEBUG_LOG:
        if (core)
            core->ShowDebugWindow(true);
        break;
    case MENU_WEBSITE:
        if (config && config->urls)
            FollowHyperlink(wxString::FromUTF8(config->urls->siteUrl));
        break;
    case MENU_PORTAL:
        if (config && config->urls)
            FollowHyperlink(wxString::FromUTF8(config->urls->portalUrl));
        break;
    case MENU_CONTACT_PAGE:
        if (config && config->urls)
            FollowHyperlink(wxString::FromUTF8(config->urls->contactUrl));
        break;
    default:
        break;
    }
}

// Moves or shrinks another window so that it fits the usable area and, if the main window is in
// view, leaves its title bar, menu bar and chat entry line free.
void ClientFrame::KeepClearOfChatInput(wxTopLevelWindow* window)
{
    // A maximized window keeps its place, since setting a size would work against that state.
    if (!window || window->IsMaximized())
        return;
    const wxRect rect = window->GetRect();
    const wxRect area = UsableAreaOf(this);
    wxRect placed = FittedWithin(rect, area);
    // A pixel's gap around the entry line: on a scaled desktop the frame may
    // end half a pixel of ours further than its size says.
    const wxRect entry = ChatEntryOnScreen();
    // With the main window hidden or iconized, or no entry line on screen, there is nothing to
    // keep free and the fitted rectangle stands. The copy is inflated because Inflate changes the
    // rectangle it is called on: 200 by 20 at (10, 700) becomes 202 by 22 at (9, 699).
    if (IsShown() && !IsIconized() && !entry.IsEmpty())
        placed = ClearOf(placed, {TitleAndMenuBarOf(this), wxRect(entry).Inflate(1, 1)}, area, window->GetMinSize().y);
    // A window that already lies well is not touched, which spares it a needless size call.
    if (placed != rect)
        window->SetSize(placed);
}

// Returns the screen rectangle around the chat input and its target box, or an empty one when
// neither is visible; KeepClearOfChatInput takes empty as nothing to avoid.
wxRect ClientFrame::ChatEntryOnScreen() const
{
    if (!communicationPanel)
        return wxRect();
    wxRect line;
    for (wxWindow* part : {static_cast<wxWindow*>(communicationPanel->GetInput()),
                           static_cast<wxWindow*>(communicationPanel->GetTargetBox())})
        if (part && part->IsShownOnScreen())
            line = line.IsEmpty() ? part->GetScreenRect() : line.Union(part->GetScreenRect());
    return line;
}

// Acts only when the frame's visibility has to change, so repeated calls are harmless. Going
// off-line calls it with false whether or not the frame was ever shown.
void ClientFrame::ShowVugraphOperatorFrame(bool show)
{
    Err::Guard("ClientFrame::ShowVugraphOperatorFrame( bool )", [&] {
        if (!vugraphOperatorFrame)
            return;
        if (show && !vugraphOperatorFrame->IsShown())
            ShowFrame(vugraphOperatorFrame, true, true);
        else if (!show && vugraphOperatorFrame->IsShown())
            ShowFrame(vugraphOperatorFrame, false, false);
    });
}

// Passes the request to the contacts window, with the given parent; without that window the name
// is dropped silently.
void ClientFrame::AddContact(const wxString& name, bool known, wxWindow* parent)
{
    Err::Guard("ClientFrame::AddContact( bool )", [&] {
        if (contactsFrame)
            contactsFrame->AddContactByName(name, known, parent);
    });
}
