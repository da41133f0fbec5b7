#pragma once
// The main window as the table's claims see it (ClaimHost): the game and
// user, the lobby's round countdown, the command sender, the status lines,
// the claim sound and the user's focus.
#include "mainwindow/clientframeroles.h"
#include "table/claimhost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameClaims : public ClaimHost, public ClientFrameRoles {
public:
    ClientFrameClaims(ClientFrame& frame, const MainWindowParts& parts) : ClientFrameRoles(frame), frame(frame), parts(parts) {}

    Game* GetGame() override;
    int GetActivityType() override;
    bool RoundCountdownRuns() override;
    int GetSecondsLeft() override;
    bool SendClaim(const std::string& explanation, int tricks) override;
    bool SendClaimResponse(int claim, int answer) override;
    void ClaimAlert() override;
    wxRect GetHandOnScreen(const Chair& chair) override;
    wxRect GetChatEntryOnScreen() override;
    void SaveFocus() override;
    void ResetFocus() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
