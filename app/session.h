#pragma once
// Session: what this run of the program knows that is no stored setting: the
// current activity the server put the user in, and the limits and choices
// the server or the user set while running (maximum levels, contact limit,
// bidding delay, video, the followed player, the played-board look-up's
// scoring). Nothing here is saved; every run starts from the defaults below.
//
// There is one per program, reached through TheSession(). Tests that change
// it start from a fresh one (TestGlobals does so when it installs the
// globals).
#include "model/activitytype.h"

#include <wx/string.h>

#include <string>

class Session {
public:
    // The current activity: the leading fields of an ActivityProcess. Id 0
    // and ACTIVITY_NONE: the lobby, no activity.
    int activityId = 0;
    int activityValue = -1;
    int activityType = ACTIVITY_NONE;
    std::string activityName;
    int activityOrder = 0;
    bool activityListed = true;
    int activityStatistics[3] = {0, 0, 0};

    // Set by the server at log-on.
    int contactLimit = 5;
    int biddingDelay = 0;
    bool videoFlag = false;
    // The player the user follows at the table; empty when he follows nobody.
    wxString followPlayer;
    // The played-board look-up's scoring choice.
    int playedGameScoring = 1;

    // Set at start-up: the display scaling (2 on a high-DPI display with the
    // HiDPI setting on; self-scaling off while the system scales our drawing)
    // and "--port" (non-zero replaces every host's port).
    float scaleFactor = 1.0f;
    bool selfScaling = true;
    int portOverride = 0;

    // Forgets the current activity (going off line).
    void ClearActivity();
    // The server's maximum level of a kind (1 match points, 2 the others);
    // a value below 0 is taken as 0.
    void SetMaxLevel(int kind, int value);
    int GetMaxLevel(int kind) const;

private:
    int maxLevel_[2] = {12, 12};
};

// The session of this program.
Session& TheSession();
