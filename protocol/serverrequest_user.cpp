// Handlers of other users and the user himself as a person: movements between
// tables and seats with the status lines that tell about them, chat lines,
// the answer to a user search, identities and the contact list.
#include <memory>
#include <string>
#include <vector>

#include "model/activityprocess.h"
#include "model/chair.h"
#include "model/clientuser.h"
#include "model/collection.h"
#include "model/contact.h"
#include "model/game.h"
#include "model/identity.h"
#include "model/modelhost.h"
#include "model/table.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/contactservices.h"
#include "protocol/coreservices.h"
#include "protocol/messagereader.h"
#include "protocol/servercommand.h"
#include "protocol/serverrequest.h"
#include "protocol/serverrequest_texts.h"
#include "protocol/tablecontrollerservices.h"
#include "protocol/usercontrollerservices.h"

namespace {

// These numbers arrive in the movement field of the message. A number outside the list reaches the
// default branch of UserMovement, which changes no seat and shows no line.
enum Movement : int { MOVE_STARTED = 3, MOVE_JOINED = 4, MOVE_LEFT = 5, MOVE_SAT = 6 };

// The status line of a user leaving a table, by cause; empty for none.
std::string LeaveLine(int cause, bool self, bool inLobby, const std::string& name, const std::string& previousTable)
{
    using srvtext::Format;
    using srvtext::Text;
    // Causes 0 and 4 share their texts. Cause 7 has no case here, so it ends in the default and
    // gives an empty line, which the caller's show drops.
    switch (cause) {
    case 0:
    case 4:
        if (self)
            return Text("MSG_LEAVE_TABLE_USER_CMD");
        // Someone in the lobby sees many tables, so the line names the table that was left; at a
        // table the name of the user is enough.
        return inLobby ? Format("MSG_USER_LEFT_TABLE", {name, previousTable})
                       : Format("MSG_LEAVE_TABLE_INFORM_USER_CMD", {name});
    case 1: return Text("MSG_TABLE_CLOSE_NO_PLAYERS");
    case 2: return Text("MSG_TABLE_CLOSE_BY_SERVER");
    case 3: return self ? Text("MSG_LEAVE_TABLE_HOST_REQUEST") : Format("MSG_LEAVE_TABLE_INFORM_HOST_REQUEST", {name});
    case 5: return Format("MSG_LEAVE_TABLE_INFORM_LOST_CONNECTION", {name});
    case 6: return Format("MSG_TEAMS_TABLE_DELEGATED", {name});
    default: return std::string();
    }
}

} // namespace

// Takes all seven fields in message order before it changes anything, then acts by movement.
// Board, seats and chat targets are brought up to date even for a quiet movement; quiet holds back
// only the status line.
void ServerRequest::UserMovement()
{
    Guarded("ServerRequest::UserMovement()", [&] {
        MessageReader in(data);
        const std::string name = in.Text();
        const std::string previousTable = in.Text();
        const std::string table = in.Text();
        const int chair = in.Int("chair");
        const int movement = in.Int("movement");
        const int cause = in.Int("cause");
        const bool quiet = in.Bool("quiet");

        ClientUser* user = core.GetUser();
        // True only when there is a user, which is why the branches under self use user without
        // testing it again.
        const bool self = user && name == user->userName;
        auto show = [&](const std::string& line) {
            if (!quiet && !line.empty())
                routes.notices.DisplayMessage(line, 5);
        };

        switch (movement) {
        case MOVE_STARTED:
        case MOVE_JOINED:
            if (self) {
                // The old board is cleared before the table hears of the new one, for a table the
                // user started as well as for one he joined.
                game->ClearBoard();
                routes.table.JoinedTable();
                // Cause 6 means the table was handed to the user, so he reads the delegation text
                // with "you" in place of a name. A user who joins with tableRight set gets no
                // line.
                if (movement == MOVE_STARTED)
                    show(cause == 6 ? srvtext::Format("MSG_TEAMS_TABLE_DELEGATED", {srvtext::Lower(srvtext::Text("STR_YOU"))})
                                    : srvtext::Text("MSG_SERVED_OK"));
                else if (!user->tableRight)
                    show(srvtext::Format("MSG_JOIN_OK", {table}));
            } else if (movement == MOVE_STARTED) {
                // Stays null when there is no activity, no table list or no table of that name.
                // The line is still shown, and TableInfo then receives a null pointer.
                std::shared_ptr<Table> started;
                if (ActivityProcess* activity = core.GetActivityProcess())
                    if (Collection<Table>* tables = activity->GetTables())
                        started = tables->findByName(table);
                show(srvtext::CollapseSpaces(
                    srvtext::Format("MSG_USER_STARTED_TABLE", {table, srvtext::TableInfo(started.get())})));
            } else {
                TableControllerServices* controller = routes.controllers.GetTableController();
                // A table is known by the name of its host. Only when the newcomer joined the very
                // table this user has open is he added there, as a visitor; for another table a
                // line is enough.
                if (controller && table == controller->GetTable().host) {
                    routes.table.SitUser(name, Chair::VISITOR, true);
                    show(srvtext::Format("MSG_JOIN_IN_FORM", {name}));
                } else {
                    show(srvtext::Format("MSG_USER_JOINED_TABLE", {name, table}));
                }
            }
            routes.table.UpdateUserList();
            routes.table.UserMoved();
            break;

        case MOVE_LEFT:
            if (self) {
                game->ClearBoard();
                routes.link.ChangeState(STATE_LOBBY);
                routes.window.UpdateChatTargets();
            } else {
                routes.table.RemoveUser(name);
            }
            routes.table.UpdateUserList();
            // Cause 7 passes this test and shows nothing, as LeaveLine has no text for it; 8 and
            // higher raise an error. By now the user has been removed and the list updated, so an
            // unknown cause costs only the line.
            if (cause > 7)
                core.RaiseCode(ERR_UNKNOWN_CASE, "ServerRequest::UserMovement()", "");
            else if (!quiet)
                show(LeaveLine(cause, self, user && user->state == STATE_LOBBY, name, previousTable));
            routes.table.UserMoved();
            break;

        // Seats the user at the table first, whoever he is. If it is the user himself, his own
        // chair and the chat targets follow, since both depend on where he sits.
        case MOVE_SAT:
            routes.table.SitUser(name, chair, true);
            if (self) {
                game->ClearBoard();
                user->chair = Chair(chair);
                routes.window.UpdateChatTargets();
                const std::string seat = srvtext::Lower(srvtext::ChairName(chair));
                // Cause 7 tells that the seat was assigned to him; with any other cause the
                // ordinary text for sitting down is used.
                show(srvtext::Format(cause == 7 ? "MSG_MOVEMENT_CAUSE_SEAT_ASSIGNMENT" : "MSG_SIT_OK", {seat}));
            } else {
                show(srvtext::Format("MSG_USER_IS_NOW", {name, srvtext::Lower(srvtext::ChairName(chair))}));
            }
            routes.table.UpdateUserList();
            routes.table.UserMoved();
            break;

        // An unknown movement raises no error, unlike an unknown cause of leaving; the table is
        // still told that something moved.
        default:
            routes.table.UserMoved();
            break;
        }
    });
}

void ServerRequest::Chat()
{
    // The message carries sender, table, receiver and text, but OnChat takes text, sender,
    // receiver and table. All four are strings, so a swapped pair would compile unnoticed. Without
    // a chat handler the line is dropped.
    Guarded("ServerRequest::Chat()", [&] {
        MessageReader in(data);
        const std::string sender = in.Text();
        const std::string table = in.Text();
        const std::string receiver = in.Text();
        const std::string text = in.Text();
        const int channel = in.Int("channel");
        const int role = in.Int("role");
        if (ChatHandlerServices* chat = routes.controllers.GetChatHandler())
            chat->OnChat(text, sender, receiver, table, channel, role);
    });
}

void ServerRequest::SearchUser()
{
    Guarded("ServerRequest::SearchUser()", [&] {
        MessageReader in(data);
        auto contact = std::make_shared<Contact>();
        contact->name = in.Text();
        contact->activityId = in.Int("activity id");
        contact->activityType = in.Int("activity type");
        contact->activityName = in.Text();
        contact->location.number = in.Int("table number");
        contact->location.host = in.Text();
        const int sequence = in.Int("sequence");
        // Presence is not sent but derived: activity id 0 stands for a user who is nowhere, any
        // other id for one who is present.
        contact->present = contact->activityId != 0;
        if (!serverCommand)
            return;
        // This answer is the reply that a search waits for (no acknowledgement
        // follows it): the wait ends here.
        serverCommand->ReceivedReply(sequence);
        // The contact goes only to a user search waiting under that number.
        serverCommand->DeliverReply(sequence, CMD_SEARCH_USER, Async(true, contact), "ServerRequest::SearchUser()");
    });
}

void ServerRequest::Identity()
{
    Guarded("ServerRequest::Identity()", [&] {
        MessageReader in(data);
        // The leading colons are needed, because inside this class the plain name Identity means
        // the method.
        auto identity = std::make_shared<::Identity>();
        const int kind = in.Int("kind");
        // Kind 1 describes a player by name and carries his levels. Kind 2 carries neither name
        // nor levels, so they come from the logged-on user, and it ends with two flags that kind 1
        // lacks.
        if (kind == 1) {
            identity->userName = in.Text();
            identity->fullName = in.Text();
            identity->secondText = in.Text();
            identity->information = in.Text();
            // The value is dropped but the read must stay: it moves the reader past this field,
            // and without it level 1 would be read from the wrong place.
            in.Text();  // not used
            const int level1 = in.Int("level 1");
            const int level2 = in.Int("level 2");
            identity->SetLevel(1, level1);
            identity->SetLevel(2, level2);
        } else if (kind == 2) {
            if (const ClientUser* user = core.GetUser()) {
                identity->userName = user->userName;
                identity->SetLevel(1, user->GetLevel(1));
                identity->SetLevel(2, user->GetLevel(2));
            }
            identity->fullName = in.Text();
            identity->secondText = in.Text();
            identity->information = in.Text();
            in.Text();  // not used
            identity->nameHidden = in.Bool("name hidden");
            identity->secondFlag = in.Bool("second flag");
        } else {
            // It names no player: an identity window for an empty name would
            // open.
            throw MalformedMessage("identity reply of unknown kind " + std::to_string(kind));
        }
        if (IdentityControllerServices* controller = routes.controllers.GetIdentityController())
            controller->OnIdentity(identity);
    });
}

void ServerRequest::Contacts()
{
    Guarded("ServerRequest::Contacts()", [&] {
        MessageReader in(data);
        const bool full = in.BoolOr(false, "full list");
        // The whole message is read before the window hears of it, so that a
        // damaged record leaves the list as it was.
        std::vector<Contact> contacts;
        // The first record holds only the full-list flag, so the reader moves on before it reads
        // the first contact.
        while (in.NextRecord()) {
            Contact contact;
            contact.name = in.Text();
            contact.present = in.BoolOr(false, "present");
            contact.code = in.IntOr(0, "code");
            contact.SetNotificationFlags(in.IntOr(0, "notification flags"));
            const int state = in.IntOr(0, "state");
            // States 1 and 2 both set the flag; 0, the fallback, and all other numbers clear it.
            contact.stateFlag = state == 1 || state == 2;
            contact.note = in.Text();
            contacts.push_back(contact);
        }
        ContactServices* window = routes.controllers.GetContacts();
        if (!window)
            return;
        // A full list replaces what the window shows, so a full message without contacts empties
        // it. Otherwise the contacts are handed over on top of the present list.
        if (full)
            window->ClearContacts();
        for (const Contact& contact : contacts)
            window->OnContactReceived(contact);
    });
}
