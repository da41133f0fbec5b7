#pragma once
// Going to an activity as every feature asks for it: the change of activity
// after the usual leave check, then the table there once the change has
// ended. Feature hosts and the protocol's services compose this role; the
// main window implements it (ClientFrameRoles), tests use
// FakeActivityNavigation.
class ActivityNavigation {
public:
    virtual ~ActivityNavigation() = default;
    // Asks first when the user must leave a table; false when he declines.
    virtual bool JoinActivity(int activityId, int tableId) = 0;
};
