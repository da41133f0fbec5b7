#pragma once
// ActivityReactions: what the lobby side does with the server's messages
// about the user's activities (ActivityServices): entering and leaving an
// activity (the lobby, the tables window, the consoles and the settings'
// current activity follow), the list of activities, the round and break
// countdowns, the user's levels and rights, a denied permission and the
// state of the current tournament (menus, the tables window's join and serve
// buttons, the table's round information).
//
// The main window makes one and hands it to the receiver as its activities
// route; it reaches the lobby, the table controller and the satellite
// windows through that window, which outlives it.
#include "protocol/activityservices.h"

#include <wx/string.h>

class Chair;
class ClientFrame;
class CoreServices;

class ActivityReactions : public ActivityServices {
public:
    ActivityReactions(ClientFrame& frame, CoreServices& core) : frame(frame), core(core) {}

    void ActivityChangeStart(const ActivityProcess& activity) override;
    void ActivityChangeEnd(const ActivityProcess& activity) override;
    void OnActivityList() override;
    void SetActivityTimer(int kind, int seconds) override;
    bool JoinActivity(int activityId, int tableId) override;
    void SetActivity(const ActivityProcess& activity) override;
    void LevelUpdate(int level, int kind, int boards, int average, bool silent) override;
    void UserParameters() override;
    void HandlePermissionDenied(const UserPermission& permission) override;
    void UpdateTournamentControls() override;

    // The label of a countdown of that kind (empty when it has none).
    wxString ActivityTimerLabel(int kind) const;

    // The user's moves. A seat asked for after the permission, the leave
    // question and the table's level range; a table after the permission and
    // the leave question; another activity after the leave question, its table
    // joined once the change has ended (ActivityChangeEnd).
    void RequestSit(const Chair& chair);
    // True when the user may leave his table now: at once where the table
    // allows it, else after he confirms (ask) or without asking.
    bool CheckAndConfirmLeave(bool ask);
    bool JoinTable(int tableId);
    // The join waiting for the activity change (-1 for none).
    int PendingActivity() const { return pendingActivity; }
    int PendingTable() const { return pendingTable; }

private:
    ClientFrame& frame;
    CoreServices& core;  // the logged-in user, the game, the activity
    int pendingTable = -1;
    int pendingActivity = -1;
};
