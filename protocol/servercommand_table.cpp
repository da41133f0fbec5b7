// Commands for moving between activities and tables and for running a table.
#include "model/table.h"
#include "protocol/messageroutes.h"
#include "protocol/commandcodes.h"
#include "protocol/payload.h"
#include "protocol/servercommand.h"
#include "protocol/settingsservices.h"
#include "protocol/tablecontrollerservices.h"

using payload::Fields;

// Gives AssignSeats and TableParameters their table number. It is looked up at each call, so the
// command applies to whichever table is on view at that moment.
int ServerCommand::TableOnViewNumber() const
{
    TableControllerServices* table = routes.controllers.GetTableController();
    return table ? table->GetTable().number : 0;
}

bool ServerCommand::ActivityChange(int activity)
{
    // The current id is only read here, not updated, so a second call for the same activity sends
    // again until the settings have changed. Refuse also ends a wait the caller has just asked
    // for.
    if (activity == settings_.GetCurrentActivityId())
        return Refuse();
    return Send(CLI_ACTIVITY_CHANGE, Fields(activity));
}

bool ServerCommand::ActivityList()
{
    return Send(CLI_ACTIVITY_LIST, "");
}

bool ServerCommand::ViewTables(int activity, ReplyCallback callback)
{
    return ViewTablesKnown(activity, nullptr, std::move(callback));
}

bool ServerCommand::ViewTablesKnown(int activity, const std::vector<KnownTable>* known, ReplyCallback callback)
{
    // Fields separates only its own arguments, so each further pair needs its 0x02 added by hand.
    // Activity 3 with tables 5 (revision 2) and 8 (revision 1) gives 3, 5, 2, 8, 1 in one flat
    // list. A null list and an empty one both give just the activity.
    std::string fields = Fields(activity);
    if (known)
        for (const KnownTable& table : *known)
            fields += '\x02' + Fields(table.number, table.revision);
    return Send(CLI_VIEW_TABLES, fields, std::move(callback));
}

bool ServerCommand::ViewTableUsers(int activity, int table)
{
    // The 7 is a fixed second field; the table number has to stay third.
    return Send(CMD_VIEW_TABLE_USERS, Fields(activity, 7, table));
}

bool ServerCommand::JoinTableById(int table, int flag)
{
    return Send(CMD_TABLE_JOIN_BY_ID, Fields(table, flag));
}

bool ServerCommand::JoinLobby(int flag)
{
    // The lobby is joined as table number 1, so this sends the same payload as JoinTableById(1,
    // flag).
    return Send(CMD_TABLE_JOIN_BY_ID, Fields(1, flag));
}

bool ServerCommand::JoinTableByName(const std::string& name, int flag)
{
    return Send(CMD_TABLE_JOIN_BY_NAME, Fields(name, flag));
}

bool ServerCommand::ServeTable(const ::Table& settings)
{
    // Twelve fields known only by their order. The first is the activity type from the client's
    // settings_, the others come from the settings argument; the two names differ by one
    // underscore.
    return Send(CMD_SERVE_TABLE,
                Fields(settings_.GetCurrentActivityType(), settings.scoring, settings.mode, settings.tableValue,
                       settings.lowestLevel, settings.highestLevel, settings.boardsPerRound, settings.undoAllowed,
                       settings.twoHalves, settings.label, settings.reserved, settings.state));
}

bool ServerCommand::Sit(const std::string& tableName, int seat)
{
    // The table is named by its text here, while AssignSeats sends the number of the table on
    // view.
    return Send(CMD_SIT, Fields(tableName, seat));
}

bool ServerCommand::AssignSeats(int seat, const std::string& user)
{
    return Send(CLI_ASSIGN_SEATS, Fields(TableOnViewNumber(), seat, user));
}

bool ServerCommand::NewHost(const std::string& tableName, const std::string& user)
{
    return Send(CMD_NEW_HOST, Fields(tableName, user));
}

bool ServerCommand::RemoveUser(const std::string& user)
{
    return Send(CMD_REMOVE_USER, CleanField(user));
}

bool ServerCommand::ChangeLabel(const std::string& text)
{
    return Send(CMD_CHANGE_LABEL, CleanField(text));
}

bool ServerCommand::FollowPlayer(const std::string& user, bool follow)
{
    // The flag goes first on the wire, the reverse of the parameter order.
    return Send(CLI_FOLLOW_PLAYER, Fields(follow, user));
}

bool ServerCommand::SetCommentator(bool make, const std::string& user)
{
    return Send(CMD_SET_COMMENTATOR, Fields(make, user));
}

bool ServerCommand::SetVugraph(bool flag)
{
    return Send(CMD_SET_VUGRAPH, Fields(flag));
}

bool ServerCommand::TableEnableVideoBridge(int mode)
{
    return Send(CLI_TABLE_ENABLE_VIDEO_BRIDGE, Fields(mode));
}

bool ServerCommand::VideoBridgePermission(int request, bool allow)
{
    // The request number is sent along with the answer, so the caller must pass on the number of
    // the request being answered.
    return Send(CLI_VIDEO_BRIDGE_PERMISSION, Fields(request, allow));
}

bool ServerCommand::VideoBridgeWatch(bool flag)
{
    return Send(CLI_VIDEO_BRIDGE_WATCH, Fields(flag));
}

bool ServerCommand::InvitePlay(int first, int second, int answer)
{
    return Send(CLI_INVITE_PLAY, Fields(first, second, answer));
}

bool ServerCommand::CourseSelect(const std::string& text)
{
    return Send(CMD_COURSE_SELECT, CleanField(text));
}
