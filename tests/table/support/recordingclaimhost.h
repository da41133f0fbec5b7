#pragma once
// A claim host for the table's tests: the main window, the game and the
// table view are set by the test; the claims and answers that would go to
// the server are recorded in `sent`, the focus calls in `focus`, and the
// status lines in `lines`. A hand's place on the screen is read from the
// table view, the chat entry's from the window the test gives.
#include "model/activitytype.h"
#include "support/fakeloggedonuser.h"
#include "support/fakemainwindowaccess.h"
#include "support/fakeusermessages.h"
#include "table/claimhost.h"
#include "table/handpanel.h"
#include "table/tablepanel.h"

#include <string>
#include <vector>

class Game;

// Status lines go to `lines`.
class RecordingClaimHost : public ClaimHost,
                           public FakeLoggedOnUser,
                           public FakeUserMessages,
                           public FakeMainWindowAccess {
public:
    wxWindow* GetMainWindow() override { return window; }
    Game* GetGame() override { return game; }
    int GetActivityType() override { return activityType; }
    bool RoundCountdownRuns() override { return countdown; }
    int GetSecondsLeft() override { return secondsLeft; }
    bool SendClaim(const std::string& explanation, int tricks) override
    {
        sent.push_back("Claim " + std::to_string(tricks) + " '" + explanation + "'");
        return true;
    }
    bool SendClaimResponse(int claim, int answer) override
    {
        sent.push_back("ClaimResponse " + std::to_string(claim) + " " + std::to_string(answer));
        return true;
    }
    void ClaimAlert() override { ++alerts; }
    wxRect GetHandOnScreen(const Chair& chair) override
    {
        HandPanel* hand = table ? table->GetHand(chair) : nullptr;
        return hand ? hand->GetScreenRect() : wxRect();
    }
    wxRect GetChatEntryOnScreen() override
    {
        return chatEntry && chatEntry->IsShownOnScreen() ? chatEntry->GetScreenRect() : wxRect();
    }
    void SaveFocus() override { focus.push_back("save"); }
    void ResetFocus() override { focus.push_back("reset"); }

    wxWindow* window = nullptr;
    TablePanel* table = nullptr;
    // The chat's entry line, where the test shows one.
    wxWindow* chatEntry = nullptr;
    Game* game = nullptr;
    int activityType = ACTIVITY_NONE;
    bool countdown = false;
    int secondsLeft = 0;
    std::vector<std::string> sent;
    std::vector<std::string> focus;
    int alerts = 0;
};
