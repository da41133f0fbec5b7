// The main window's menu commands and the table and activity actions behind
// them, which other windows call as well: taking a seat, leaving a place,
// joining a table or an activity, serving, transferring and moderating a
// table, the short inputs, the played-board look-up, the quick-play
// registration, the options and the satellite windows.
//
// Commands reach the server through the one command sender (`serverCommand`).
// A place is left only after CheckAndConfirmLeave; permissions are checked
// before anything is asked or sent.
#include "mainwindow/clientframe.h"
#include "table/claimcontroller.h"

#include "app/config.h"
#include "app/core.h"
#include "app/err.h"
#include "app/language.h"
#include "app/urls.h"
#include "controls/aboutdialog.h"
#include "controls/controlservices.h"
#include "controls/inputdialog.h"
#include "controls/messagedialog.h"
#include "controls/messageframe.h"
#include "controls/chattextctrl.h"
#include "controls/placement.h"
#include "mainwindow/menubar.h"
#include "user/identitycontroller.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentcontroller.h"
#include "lobby/servetabledialog.h"
#include "lobby/tablesframe.h"
#include "user/optionsdialog.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"
#include "tournaments/boardresultframe.h"
#include "tournaments/competitionresultframe.h"
#include "table/viewplayedgamedialog.h"
#include "tournaments/carouselsetupdialog.h"
#include "user/contactsframe.h"
#include "mainwindow/communicationpanel.h"
#include "lobby/lobbypanel.h"
#include "lobby/userlistctrl.h"
#include "table/serverlogcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "mainwindow/windowtracker.h"
#include "model/activitytype.h"
#include "model/carousel.h"
#include "model/clientuser.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"

#include <wx/menu.h>

namespace {

constexpr int PERMISSION_CAROUSEL_PARTNER = 0;
constexpr int PERMISSION_CAROUSEL_ALONE = 1;
constexpr int PERMISSION_SIT = 4;
constexpr int PERMISSION_JOIN_TABLE = 5;
constexpr int LOBBY_TABLE = 1;
constexpr int SHORT_INPUT_LENGTH = 8;

std::string U(const wxString& text)
{
    return text.utf8_string();
}

// The value of a short modal input (at most 8 characters), trimmed; empty
// when cancelled or blank.
wxString AskShortInput(wxWindow* parent, const char* captionKey, const char* promptKey)
{
    InputDialog dialog(parent, controlsvc::Text(captionKey), controlsvc::Text(promptKey), wxEmptyString,
                       SHORT_INPUT_LENGTH);
    // The input window ends with the pressed button's flag.
    if (dialog.ShowModal() != wxOK)
        return wxString();
    return dialog.GetValue();
}

}  // namespace

void ClientFrame::OnMenu(wxCommandEvent& event)
{
    Err::Guard("ClientFrame::OnMenu(wxCommandEvent &)", [&] {
        const int id = event.GetId();
        wxMenuItem* item = menu ? menu->FindItem(id) : nullptr;
        // A key of the window's accelerator table arrives here without the
        // menu: an item that cannot be used does nothing, and a check item
        // turns over as a click would.
        const bool fromMenu = dynamic_cast<wxMenu*>(event.GetEventObject()) != nullptr;
        bool carryOut = true;
        if (item && !fromMenu) {
            if (!item->IsEnabled())
                carryOut = false;
            else if (item->IsCheckable())
                item->Toggle();
        }
        const bool checked = item && item->IsCheckable() ? item->IsChecked() : event.IsChecked();
        if (carryOut)
            DoMenuCommand(id, checked);
        controlsDirty = true;
        CheckAndUpdateControls();
    });
}

void ClientFrame::DoMenuCommand(int id, bool checked)
{
    ClientUser* user = GetUser();
    TablePanel* tablePanel = tableController ? tableController->GetTablePanel() : nullptr;
    const int tableNumber = tableController ? tableController->number : 0;
    switch (id) {
    case MENU_OPTIONS:
        ShowOptions();
        break;
    case MENU_EXIT:
        Close();
        break;
    case MENU_ABOUT: {
        AboutDialog dialog(this, AboutDialog::ID_DIALOG, "About", wxDefaultPosition, wxSize(320, 250),
                           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
        dialog.ShowModal();
        break;
    }
    case MENU_LOGIN:
        DisplayLoginDialog();
        break;
    case MENU_LEAVE_CLUB:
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
        if (TheSession().activityType == ACTIVITY_COMPETITION) {
            ShowServeTable();
        } else if (TheSession().activityType == ACTIVITY_TEAMS && teamsController) {
            const bool seated = user && user->chair.GetValue() != Chair::NONE;
            teamsController->Show(seated ? teamsController->FindTeams(tableNumber) : nullptr);
        }
        break;
    case MENU_TRANSFER:
        ShowTransferTable();
        break;
    case MENU_REMOVE_USER:
        ShowRemoveUser();
        break;
    case MENU_RESET_SCORE:
        if (serverCommand)
            serverCommand->ResetScore();
        break;
    case MENU_NEW_BOARD:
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
        ShowSetCommentator(true);
        break;
    case MENU_REMOVE_COMMENTATOR:
        ShowSetCommentator(false);
        break;
    case MENU_COURSE_SELECT:
        ShowCourseSelect();
        break;
    case MENU_TD_TOOLS:
        ShowFrame(tournamentDirectorFrame, true, true);
        break;
    case MENU_VUGRAPH_TOOLS:
        ShowVugraphOperatorFrame(true);
        break;
    case MENU_LEAVE_TABLE:
        // Asked before the wait starts: a refused leave must not leave the
        // client waiting for an answer to a command never sent.
        if (serverCommand && !IsBusy() && CheckAndConfirmLeave(true) && serverCommand->SetWaitForReply())
            serverCommand->JoinTableById(LOBBY_TABLE, false);
        break;
    case MENU_SIT_NORTH:
    case MENU_SIT_NORTH + 1:
    case MENU_SIT_NORTH + 2:
    case MENU_SIT_WEST:
        RequestSit(Chair(id - MENU_SIT_NORTH));
        break;
    case MENU_VISITOR:
        RequestSit(Chair(Chair::VISITOR));
        break;
    case MENU_SPECTATOR:
        RequestSit(Chair(Chair::SPECTATOR));
        break;
    case MENU_VIEW_NORTH:
    case MENU_VIEW_NORTH + 1:
    case MENU_VIEW_NORTH + 2:
    case MENU_VIEW_WEST:
        if (tableController) {
            tableController->ViewFromChair(Chair(id - MENU_VIEW_NORTH));
            UpdateControls(true);
        }
        break;
    case MENU_FOLLOW_NOBODY:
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
        ShowClaim();
        break;
    case MENU_SHOW_BIDDING:
        SetReviewBidding(checked);
        break;
    case MENU_DOCK_BIDDING:
        if (tablePanel)
            DockBidding(checked);
        break;
    case MENU_LAST_TRICK:
        if (tablePanel)
            ShowPreviousTrick(checked);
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
        if (config)
            config->showTricksAfterLead = checked;
        ShowTricks(true);
        break;
    case MENU_DOCK_TRICKS:
        if (tablePanel)
            DockTricks(checked);
        break;
    case MENU_PLAYED_CARDS:
        ShowPlayedCards(checked);
        break;
    case MENU_TABLES:
        if (tablesFrame)
            ShowTables();
        break;
    case MENU_BOARD_RESULTS:
        ShowFrame(boardResultFrame, true, true);
        break;
    case MENU_COMPETITION_RESULTS:
        ShowFrame(competitionResultFrame, true, true);
        break;
    case MENU_CONTACTS:
        ShowFrame(contactsFrame, true, true);
        break;
    case MENU_PLAYED_BOARD:
        ShowViewPlayedGame();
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

void ClientFrame::RequestSit(const Chair& chair)
{
    ClientUser* user = GetUser();
    if (!tableController || !user)
        return;
    if (chair.isPlayer()) {
        const UserPermission permission = user->GetPermission(PERMISSION_SIT);
        if (!permission.allowed) {
            HandlePermissionDenied(permission, nullptr);
            return;
        }
    }
    if (!CheckAndConfirmLeave(true))
        return;
    if (user->chair == chair) {
        wxString chairName = wxString::FromUTF8(language ? language->GetChairName(chair) : std::string());
        DisplayMessage(5, controlsvc::Text("MSG_ALREADY_SITTING", chairName.Lower()));
        return;
    }
    if (!GetFreeSeating())
        return;
    const Table& table = *tableController;
    if (chair.isPlayer()) {
        const int kind = table.scoring == 1 ? 1 : 2;
        const int level = user->GetLevelPair(kind).first;
        if (level < table.lowestLevel || level > table.highestLevel) {
            const std::string text =
                language ? language->Get("MSG_LEVEL_OUTSIDE_RANGE", std::to_string(table.lowestLevel),
                                         std::to_string(table.highestLevel), std::to_string(level))
                         : std::string("MSG_LEVEL_OUTSIDE_RANGE");
            DisplayMessage(5, wxString::FromUTF8(text));
            return;
        }
        if (table.reserved && user->state != STATE_TABLE)
            return;
    }
    if (serverCommand)
        serverCommand->Sit(table.label, chair.GetValue());
}

bool ClientFrame::CheckAndConfirmLeave(bool ask)
{
    // A seated player of a running tournament round is warned like any
    // other: the rule is the table's alone.
    if (!tableController || tableController->CanLeaveWithoutWarning())
        return true;
    if (ask) {
        if (serverCommand)
            serverCommand->SystemMessage("User is given the choice to leave a game in progress...");
        const int answer =
            MessageDialog::Show(controlsvc::Text("MSG_GAME_IN_PROGRESS"), "Tolvenmark", this, wxYES | wxNO, wxNO);
        if (answer != wxYES) {
            if (serverCommand)
                serverCommand->SystemMessage("User decides not to leave the game in progress.");
            return false;
        }
    }
    if (serverCommand)
        serverCommand->SystemMessage("User leaves a game in progress!");
    return true;
}

bool ClientFrame::JoinTable(int tableId)
{
    ClientUser* user = GetUser();
    if (tableId != LOBBY_TABLE && user) {
        const UserPermission permission = user->GetPermission(PERMISSION_JOIN_TABLE);
        if (!permission.allowed) {
            HandlePermissionDenied(permission, nullptr);
            return false;
        }
    }
    if (!CheckAndConfirmLeave(true))
        return false;
    if (serverCommand)
        serverCommand->JoinTableById(tableId, false);
    return true;
}

bool ClientFrame::JoinActivity(int activityId, int tableId)
{
    if (!CheckAndConfirmLeave(true))
        return false;
    pendingActivity = activityId;
    pendingTable = tableId;
    if (serverCommand)
        serverCommand->ActivityChange(activityId);
    return true;
}

void ClientFrame::ShowJoinTable(const wxString& tableName)
{
    ClientUser* user = GetUser();
    if (!user || user->state == STATE_OFFLINE)
        return;
    const UserPermission permission = user->GetPermission(PERMISSION_JOIN_TABLE);
    if (!permission.allowed) {
        HandlePermissionDenied(permission, nullptr);
        return;
    }
    if (!joinTableWindow) {
        joinTableWindow = new MessageFrame(this, wxEmptyString, wxEmptyString, wxYES | wxNO, wxYES);
        joinTableWindow->keepOnClose = true;
    }
    joinTableWindow->SetMessage(controlsvc::Text("FDIALOGINPUT_JOIN_TABLE_MSG", tableName),
                                controlsvc::Text("FDIALOGINPUT_JOIN_TABLE_TITLE"), wxYES | wxNO, wxYES);
    const std::string name = U(tableName);
    joinTableWindow->SetCallback([this, name](int answer) {
        if (answer != wxYES)
            return;
        ClientUser* own = GetUser();
        if (!own)
            return;
        const UserPermission again = own->GetPermission(PERMISSION_JOIN_TABLE);
        if (!again.allowed) {
            HandlePermissionDenied(again, nullptr);
            return;
        }
        if (CheckAndConfirmLeave(true) && serverCommand)
            serverCommand->JoinTableByName(name, 0);
    });
    ShowFrame(joinTableWindow, true, true);
}

bool ClientFrame::ShowServeTable()
{
    ClientUser* user = GetUser();
    if (user) {
        const UserPermission permission = user->GetPermission(PERMISSION_SIT);
        if (!permission.allowed) {
            HandlePermissionDenied(permission, nullptr);
            return false;
        }
    }
    ServeTableDialog dialog(GetActiveFrame(), 10141, "Serve table", wxDefaultPosition, wxSize(400, 300),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    if (dialog.ShowModal() != 4)
        return false;
    const Table table = dialog.GetTable();
    if (serverCommand)
        serverCommand->ServeTable(table);
    return true;
}

void ClientFrame::ShowTransferTable()
{
    const wxString name = AskShortInput(this, "FDIALOGINPUT_TRANSFER_TABLE_TITLE", "FDIALOGINPUT_TRANSFER_TABLE_PROMPT");
    if (!name.empty() && serverCommand && tableController)
        serverCommand->NewHost(tableController->label, U(name));
}

void ClientFrame::ShowRemoveUser()
{
    const wxString name = AskShortInput(this, "FDIALOGINPUT_REMOVE_USER_TITLE", "FDIALOGINPUT_REMOVE_USER_PROMPT");
    if (!name.empty() && serverCommand)
        serverCommand->RemoveUser(U(name));
}

void ClientFrame::ShowSetCommentator(bool set)
{
    const wxString name =
        AskShortInput(this, "FDIALOGINPUT_SET_COMMENTATOR_TITLE", "FDIALOGINPUT_SET_COMMENTATOR_PROMPT");
    if (!name.empty() && serverCommand)
        serverCommand->SetCommentator(set, U(name));
}

void ClientFrame::ShowCourseSelect()
{
    const wxString course = AskShortInput(this, "FDIALOGINPUT_SELECT_COURSE_TITLE", "FDIALOGINPUT_SELECT_COURSE_PROMPT");
    if (!course.empty() && serverCommand)
        serverCommand->CourseSelect(U(course));
}

void ClientFrame::ShowViewPlayedGame()
{
    ViewPlayedGameDialog dialog(this, 10049, "View played game", wxDefaultPosition, wxSize(400, 300),
                                wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    if (config)
        dialog.SetScoringType(TheSession().playedGameScoring);
    // Only a number from 1 up is ever asked for.
    if (dialog.ShowModal() != wxID_OK || !dialog.HasValidNumber())
        return;
    requestedPlayedBoard = dialog.GetNumber();
    if (!serverCommand)
        return;
    if (TheSession().activityType == ACTIVITY_COMPETITION) {
        serverCommand->BoardResultGetByNr(dialog.GetScoringType(), requestedPlayedBoard, false);
        TheSession().playedGameScoring = dialog.GetScoringType();
    } else {
        serverCommand->BoardResultGetByNr(-1, requestedPlayedBoard, false);
    }
}

void ClientFrame::ShowCarouselSetup(bool withPartner)
{
    ClientUser* user = GetUser();
    if (user) {
        const UserPermission permission =
            user->GetPermission(withPartner ? PERMISSION_CAROUSEL_PARTNER : PERMISSION_CAROUSEL_ALONE);
        if (!permission.allowed) {
            HandlePermissionDenied(permission, nullptr);
            return;
        }
    }
    Carousel* carousel = serverRequest ? serverRequest->GetCarousel() : nullptr;
    CarouselSetupDialog dialog(this, 10242, "CarouselSetupDialog", wxDefaultPosition, wxSize(400, 300),
                               wxCAPTION | wxTAB_TRAVERSAL);
    dialog.SetSize(400, -1);
    dialog.SetCarousel(carousel, withPartner, -1, config ? config->tarveloPartner : wxString(),
                       config && config->tarveloKeepTable);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxString partner = dialog.GetPartnerName();
    const int scoring = dialog.GetScoringMethod();
    const bool keepTable = dialog.GetKeepTable();
    if (config) {
        if (!partner.empty())
            config->tarveloPartner = partner;
        config->tarveloScoringMethod = scoring;
        config->tarveloKeepTable = keepTable;
    }
    if (carousel)
        carousel->keepPartner = !partner.empty();
    if (serverCommand)
        serverCommand->CarouselParticipate(scoring, U(partner), keepTable ? 1 : 0);
}

void ClientFrame::ShowOptions()
{
    Err::Guard("ClientFrame::ShowOptions()", [&] {
        if (config)
            config->SaveWindowSizeAndPosition(this);
        OptionsDialog dialog(this, OptionsDialog::ID_DIALOG, "Options", wxDefaultPosition, wxSize(400, 300),
                             wxDEFAULT_DIALOG_STYLE);
        if (dialog.ShowModal() != wxOK)
            return;
        if (config)
            config->Save();
        if (dialog.appearanceChanged) {
            if (contactsFrame)
                contactsFrame->UpdateGUI();
            if (boardResultFrame)
                boardResultFrame->UpdateGUI();
            if (tablesFrame)
                tablesFrame->UpdateGUI();
            if (competitionResultFrame)
                competitionResultFrame->UpdateGUI();
            if (vugraphOperatorFrame)
                vugraphOperatorFrame->UpdateGUI();
            if (tournamentDirectorFrame)
                tournamentDirectorFrame->UpdateGUI();
            if (tournamentController)
                tournamentController->updateAllInfo();
            if (identityController)
                identityController->UpdateFonts();
            UpdateSize(1);
            if (tableController)
                tableController->RedrawAll();
        }
        Refresh();
    });
}

void ClientFrame::ShowClaim()
{
    if (claimController)
        claimController->ShowClaim();
}

void ClientFrame::ShowTables()
{
    if (!tablesFrame)
        return;
    if (!tablesFrame->IsShown())
        KeepClearOfChatInput(tablesFrame);
    ShowFrame(tablesFrame, true, true);
    tablesFrame->RequestRefresh();
}

void ClientFrame::KeepClearOfChatInput(wxTopLevelWindow* window)
{
    if (!window || window->IsMaximized())
        return;
    const wxRect rect = window->GetRect();
    const wxRect area = UsableAreaOf(this);
    wxRect placed = FittedWithin(rect, area);
    if (IsShown() && !IsIconized() && communicationPanel && communicationPanel->GetInput() &&
        communicationPanel->GetInput()->IsShownOnScreen())
        placed = ClearOf(placed, communicationPanel->GetInput()->GetScreenRect(), area);
    if (placed != rect)
        window->SetSize(placed);
}

void ClientFrame::ShowTournamentDirector(bool show)
{
    ShowFrame(tournamentDirectorFrame, show, show);
}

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

void ClientFrame::ShowGameDetail(const CHistory& game)
{
    if (!boardResultFrame)
        return;
    boardResultFrame->ShowGameDetail(game);
    ShowFrame(boardResultFrame, true, true);
}

void ClientFrame::AddContact(const wxString& name, bool known, wxWindow* parent)
{
    Err::Guard("ClientFrame::AddContact( bool )", [&] {
        if (contactsFrame)
            contactsFrame->AddContactByName(name, known, parent);
    });
}
