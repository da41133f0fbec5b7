#pragma once
// The reactions to the user's activities: entering and leaving one, the
// list of activities, their countdowns, the user's levels and rights, a
// denied permission and the tournament's state. The lobby side of the
// program implements it (mainwindow/activityreactions.h); tests use a
// recording fake.
#include "protocol/activitynavigation.h"

class ActivityProcess;
struct UserPermission;

class ActivityServices : public virtual ActivityNavigation {
public:
    virtual ~ActivityServices() = default;

    virtual void ActivityChangeStart(const ActivityProcess& activity) = 0;
    virtual void ActivityChangeEnd(const ActivityProcess& activity) = 0;
    virtual void OnActivityList() = 0;
    // A countdown of that kind (1 start, 2 round end, 3 break, 4 vugraph
    // start) with the seconds left; -1 ends it.
    virtual void SetActivityTimer(int kind, int value) = 0;
    virtual void SetActivity(const ActivityProcess& activity) = 0;
    virtual void LevelUpdate(int level, int kind, int second, int third, bool quiet) = 0;
    virtual void UserParameters() = 0;
    virtual void HandlePermissionDenied(const UserPermission& permission) = 0;
    virtual void UpdateTournamentControls() = 0;
};
