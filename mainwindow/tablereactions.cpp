// The table side's reactions to the messages about the user's own table.
// The message handlers read the fields; this file decides what the table,
// the user list, the consoles and the user see, and what is answered.
#include "mainwindow/tablereactions.h"

#include "app/config.h"
#include "app/soundplayer.h"
#include "app/texts.h"
#include "controls/controlservices.h"
#include "lobby/tablesframe.h"
#include "lobby/userlistctrl.h"
#include "mainwindow/clientframe.h"
#include "mainwindow/clientframetable.h"
#include "protocol/coreservices.h"
#include "mainwindow/menustate.h"
#include "mainwindow/windowtracker.h"
#include "model/activitytype.h"
#include "model/clientuser.h"
#include "model/tournamentdirectorcall.h"
#include "model/utf8.h"
#include "protocol/servercommand.h"
#include "table/claimcontroller.h"
#include "table/tablecontroller.h"
#include "table/tablepanel.h"
#include "tournaments/teamscontroller.h"
#include "tournaments/tournamentdirectorframe.h"
#include "tournaments/vugraphoperatorframe.h"

#include <wx/log.h>

namespace {

// Lowest role level that opens the vugraph console to a user without actForOthersRight. The test
// is >=, so level 40 passes and 39 does not.
constexpr int DIRECTOR_LEVEL = 40;

std::string Text(const std::string& key)
{
    return Tr(key).utf8_string();
}

// Lower-cases through a wxString, so that accented letters of a translated word are handled as
// characters and not as single UTF-8 bytes.
std::string LowerCase(const std::string& text)
{
    return W(text).Lower().utf8_string();
}

}  // namespace

// A null user gives false, so callers can pass core.GetUser() on without testing it first.
bool MayOperateVugraph(const ClientUser* user)
{
    return user && (user->actForOthersRight || user->roleLevel >= DIRECTOR_LEVEL);
}

// ---- the table and its users -------------------------------------------------------

void TableReactions::TableParameters()
{
    TableController* tableController = frame.tableController;
    if (tableController)
        tableController->RefreshInfo();
    // A hidden list is not refilled here; UpdateUserList applies the same test.
    if (frame.userList && frame.userList->IsShown())
        frame.userList->Update(frame.userMap);
    frame.UpdateControls(false);
    VugraphOperatorFrame* console = frame.vugraphOperatorFrame;
    if (TheSession().activityType == ACTIVITY_VUGRAPH && MayOperateVugraph(core.GetUser()) && console) {
        // The console enters results for the room of the operator's table.
        if (tableController)
            console->SetClosedRoom(!tableController->GetTable().open);
        // Comes after SetClosedRoom, so the room is set before the result is loaded. Without a
        // table controller the load still runs and the room is left as it was.
        console->LoadResult();
    }
}

void TableReactions::UpdateTableUsers(int tableNumber, CommandData& reader)
{
    if (frame.tablesFrame)
        frame.tablesFrame->UpdateTableUsers(tableNumber, reader);
}

void TableReactions::JoinedTable()
{
    frame.CheckMenuItem(MENU_PLAYED_CARDS, false);
    if (frame.teamsController)
        frame.teamsController->CloseAll();
    // The controller is reset before the own user is seated below; the other way round, the reset
    // would come after the new seat had been reported to it.
    if (frame.tableController)
        frame.tableController->Reset();
    // The user starts at the new table as a visitor; a later SitUser message can move them to
    // another chair. SitUserAccount ignores a null user.
    SitUserAccount(core.GetUser(), Chair::VISITOR);
    frame.UpdateChatTargets();
    const ClientUser* user = core.GetUser();
    if (user && user->directorRight && frame.tablesFrame)
        frame.tablesFrame->RequestRefresh();
}

// Puts the logged-in user's own object into the user map. The map's entries are deleted by this
// class, except this one, which core still uses; RemoveUser and RemoveAllUsers make the same
// exception.
void TableReactions::AddOwnUser()
{
    ClientUser* own = core.GetUser();
    if (!own)
        return;
    const wxString name = wxString::FromUTF8(own->userName);
    auto& users = frame.userMap;
    auto found = users.find(name);
    // SitUser may have stored a separate object under this name before the own user was known. It
    // is deleted here because the assignment below would lose its only pointer in the map. If the
    // entry already is the own object, deleting it would destroy the user that core still returns.
    if (found != users.end() && found->second != own)
        delete found->second;
    users[name] = own;
}

// Finds or creates the map entry for the name, refreshes its state and then seats it, so a first
// message about an unknown user is enough to add them.
void TableReactions::SitUser(const std::string& utf8Name, int chair, int flag)
{
    const wxString name = wxString::FromUTF8(utf8Name);
    auto& users = frame.userMap;
    User* user = nullptr;
    auto found = users.find(name);
    if (found != users.end()) {
        user = found->second;
    } else {
        ClientUser* own = core.GetUser();
        // The own user must enter the map as the object core returns. With a second object of the
        // same name, the new chair would not reach core.GetUser(), which UserMoved and
        // OnDirectorCall read.
        if (own && wxString::FromUTF8(own->userName) == name)
            user = own;
        else
            user = new User();
        user->userName = name.utf8_string();
        users[name] = user;
    }
    // Any flag other than 0 counts as connected. Both fields are set before the seating, so the
    // table controller is handed a user that is already up to date.
    user->connected = flag != 0;
    user->activityType = TheSession().activityType;
    SitUserAccount(user, chair);
}

void TableReactions::SitUserAccount(User* user, int chair)
{
    if (!user)
        return;
    // The controller compares the old chair with the new one before it
    // stores it.
    if (frame.tableController)
        frame.tableController->OnUserMoved(user, Chair(chair));
    else
        user->chair = Chair(chair);
    // The vugraph console is told whichever branch stored the chair, so its names follow the seats
    // even without a table controller.
    if (frame.vugraphOperatorFrame)
        frame.vugraphOperatorFrame->SetPlayerName(Chair(chair), wxString::FromUTF8(user->userName));
}

void TableReactions::RemoveUser(const std::string& utf8Name)
{
    auto& users = frame.userMap;
    auto found = users.find(wxString::FromUTF8(utf8Name));
    if (found == users.end())
        return;
    // The pointer is copied out first, because erase makes the iterator invalid and the object is
    // still needed for the delete at the end.
    User* user = found->second;
    // The table controller lets go of the user while the object still exists; only then is the
    // entry erased and the object deleted.
    if (frame.tableController)
        frame.tableController->RemovePlayer(user);
    users.erase(found);
    if (user != core.GetUser())
        delete user;
}

void TableReactions::RemoveAllUsers()
{
    // The controller drops its players before the loop below deletes the objects behind them.
    if (frame.tableController)
        frame.tableController->ClearPlayers();
    ClientUser* own = core.GetUser();
    for (auto& entry : frame.userMap)
        if (entry.second != own)
            delete entry.second;
    // After the loop the map holds pointers to deleted users, so it is cleared at once, with
    // nothing in between that could read it. The own user loses its entry but not its object;
    // AddOwnUser can put it back.
    frame.userMap.clear();
}

void TableReactions::UserMoved()
{
    frame.UpdateControls(false);
    const ClientUser* user = core.GetUser();
    // Only a user in a player's chair has the played cards switched off; for a visitor the display
    // stays as it is.
    if (user && user->chair.isPlayer())
        frame.GetTableHost()->ShowPlayedCards(false);
}

void TableReactions::UpdateUserList()
{
    UserListCtrl* list = frame.userList;
    if (list && list->IsShown()) {
        list->Update(frame.userMap);
        wxLogVerbose("User list: %d users.", list->GetItemCount());
    }
}

void TableReactions::UpdateTurn()
{
    if (frame.tableController)
        frame.tableController->UpdateTurn();
}

// ---- claims ------------------------------------------------------------------------

void TableReactions::Claim(int identifier, int tricks, const std::string& explanation)
{
    // Without a claim controller the claim is dropped, and ClaimResponse treats an answer the same
    // way.
    if (ClaimController* claims = frame.claimController.get())
        claims->Claim(identifier, tricks, explanation);
}

void TableReactions::ClaimResponse(int identifier, int answer, int chair)
{
    if (ClaimController* claims = frame.claimController.get())
        claims->ClaimResponse(identifier, answer, chair);
}

// ---- notices about the table -------------------------------------------------------

void TableReactions::OnVideoBridgeWarning(int mode, bool answerWanted)
{
    // Modes 4 to 7 share one text. Any other value outside 1 to 3, such as 0 or 8, leaves modeText
    // empty, and the warning is still built.
    std::string modeText;
    if (mode == 1)
        modeText = Text("VIDEO_MODE_PLAYERS_ONLY");
    else if (mode == 2)
        modeText = Text("VIDEO_MODE_PLAYERS_SPECTATORS_LISTEN");
    else if (mode == 3)
        modeText = Text("VIDEO_MODE_PLAYERS_AND_SPECTATORS");
    else if (mode >= 4 && mode <= 7)
        modeText = Text("VIDEO_MODE_CAST");
    const ClientUser* user = core.GetUser();
    const bool seated = user && user->chair.isPlayer();
    std::string text = Tr("DLG_VIDEO_WARNING", modeText).utf8_string();
    if (seated)
        text += Text("DLG_VIDEO_HELP");
    text += "\n\n" + Text("DLG_VIDEO_OTHER_CLIENT");
    text += "\n\n" + Text(seated ? "DLG_VIDEO_TIPS" : "DLG_VIDEO_NO_NEED_FOR_SPECTATORS");
    text += "\n\n" + Text("DLG_VIDEO_CONTINUE_TO_WEB_APP");
    // Without a UIController the method ends here: no question is shown and no answer goes to the
    // server.
    if (!frame.uiController)
        return;
    // The message belongs to the table panel when there is one, else to the main window. The casts
    // give both branches of the conditional the same pointer type.
    TableController* tableController = frame.tableController;
    wxWindow* parent = tableController && tableController->GetTablePanel()
                           ? static_cast<wxWindow*>(tableController->GetTablePanel())
                           : static_cast<wxWindow*>(&frame);
    // The callback holds copies of mode and answerWanted, so it stays valid if the answer comes
    // after this method has returned. It tests serverCommand at that moment, and every answer but
    // wxYES is sent as false.
    frame.uiController->ShowMessage(
        W(text), Tr("DLG_VIDEO_TITLE"), parent,
        [answerWanted, mode](int answer) {
            if (answerWanted && serverCommand)
                serverCommand->VideoBridgePermission(mode, answer == wxYES);
        },
        wxYES | wxNO, wxYES);
}

void TableReactions::OnDirectorCall(const DirectorCall& call)
{
    const std::string& caller = call.caller;
    const std::string& table = call.table;
    const ClientUser* user = core.GetUser();
    // A user with the director right gets the sound, a line naming caller and table, and an entry
    // in the director's window. Everyone else is handled after this block, with texts that name
    // the caller only.
    if (user && user->directorRight) {
        if (frame.soundPlayer)
            frame.soundPlayer->Play(SoundRole::Attention);  // "ding.wav"
        // For caller "anna" at table "T1" this gives $anna and @T1, each enclosed in \x02
        // characters, with the lower-cased translated words between them. A hex escape takes in
        // every hex digit that follows it, so a literal must not continue with 0-9 or a-f straight
        // after \x02.
        const std::string who =
            "\x02$" + caller + "\x02 " + LowerCase(Text("STR_AT_TABLE")) + " \x02@" + table + "\x02";
        std::string text;
        switch (call.type) {
        case DirectorCall::DIRECTOR_REQUESTED:
            text = Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_CALL", who).utf8_string();
            break;
        case DirectorCall::UNDO_REQUESTED:
            text = Tr("MSG_TOURNAMENT_UNDO_REQUEST_CALL", who).utf8_string();
            break;
        case DirectorCall::CLAIM_DECLINED:
            // The claim text takes a second argument, the call's extra number, written in decimal.
            text = Tr("TD_CALL_CLAIM_REJECTED", who, std::to_string(call.extra)).utf8_string();
            break;
        case DirectorCall::CONNECTION:
            // For a connection call, closed means that the trouble is over: true picks the
            // "recovered" text, false the "lost" text.
            text = Tr(call.closed ? "TD_CALL_USER_CONNECTION_RECOVERED" : "TD_CALL_USER_CONNECTION_LOST", who)
                       .utf8_string();
            break;
        // An unknown type leaves the text empty, and the test below then keeps the remark from
        // being added to it.
        default:
            break;
        }
        // The text the server sent with the call follows the description.
        if (!text.empty() && !call.remark.empty())
            text += " " + call.remark;
        frame.DisplayMessage(7, W(text));
        if (TournamentDirectorFrame* tools = frame.Satellites().DirectorTools()) {
            // The call is const, so a copy carries the finished description to the director's
            // window, which thus gets the same words as the message line.
            DirectorCall copy = call;
            copy.text = text;
            tools->UpdateCall(copy);
        }
        // Ends the director's case, so a director who also sits at the table does not get the
        // pausing dialog below.
        return;
    }
    std::string text;
    switch (call.type) {
    case DirectorCall::DIRECTOR_REQUESTED:
        text = Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_CALL", caller).utf8_string();
        break;
    case DirectorCall::UNDO_REQUESTED:
        text = Tr("MSG_TOURNAMENT_UNDO_REQUEST_CALL", caller).utf8_string() + " " + Text("TD_CALL_EXPLAIN");
        break;
    case DirectorCall::CLAIM_DECLINED:
        text = Text("TD_CALL_EXPLAIN");
        break;
    case DirectorCall::CONNECTION:
        text = Tr(call.closed ? "TD_CALL_USER_CONNECTION_RECOVERED" : "TD_CALL_USER_CONNECTION_LOST", caller)
                   .utf8_string();
        break;
    default:
        break;
    }
    // Three cases: the caller gets a plain line; another seated player, if there is a table
    // controller, gets a dialog that pauses the game; anyone else, such as a visitor or a missing
    // user, gets the plain line too.
    if (user && caller == user->userName) {
        frame.DisplayMessage(5, W(text));
    } else if (user && user->chair.isPlayer() && frame.tableController) {
        text += " " + Text("MSG_TOURNAMENT_DIRECTOR_REQUEST_PAUSE");
        frame.tableController->GetTableMessageDialog()->ShowAndPauseGame(W(text),
                                                                        Tr("MSG_TOURNAMENT_DIRECTOR_REQUEST_TITLE"));
    } else {
        frame.DisplayMessage(5, W(text));
    }
}

void TableReactions::OnDirectorMoved(const std::string& director, const std::string& table)
{
    // The names are the server's: the line shows them cut (the call sheet
    // finds its calls by the whole table name).
    frame.SystemMessage(Tr("TD_MOVED", utf8::ShownName(director),
                           utf8::ShownTitle(table)));
    const ClientUser* user = core.GetUser();
    // The director's window takes the table first and the director second, the reverse of this
    // method's order. Both are strings, so a swap would still compile.
    if (user && user->directorRight)
        if (TournamentDirectorFrame* tools = frame.Satellites().DirectorTools())
            tools->OnDirectorMoved(table, director);
}

void TableReactions::Abort()
{
    // The notice appears even without a table controller; the controller, if present, then learns
    // that its command was refused.
    frame.SystemMessage(controlsvc::Text("MSG_ABORT"));
    if (frame.tableController)
        frame.tableController->OnCommandAborted();
}
