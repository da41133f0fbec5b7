#pragma once
// The main window as the table's claims see it (ClaimHost): the game and
// user, the lobby's round countdown, the command sender, the status lines,
// the claim sound and the user's focus.
#include "table/claimhost.h"

class ClientFrame;
struct MainWindowParts;

class ClientFrameClaims : public ClaimHost {
public:
    ClientFrameClaims(ClientFrame& frame, const MainWindowParts& parts) : frame(frame), parts(parts) {}

    wxWindow* GetMainWindow() override;
    Game* GetGame() override;
    const ClientUser* GetUser() override;
    int GetActivityType() override;
    bool RoundCountdownRuns() override;
    int GetSecondsLeft() override;
    bool SendClaim(const std::string& explanation, int tricks) override;
    bool SendClaimResponse(int claim, int answer) override;
    void DisplayMessage(const wxString& text) override;
    void ClaimAlert() override;
    wxRect GetHandOnScreen(const Chair& chair) override;
    void SaveFocus() override;
    void ResetFocus() override;

private:
    ClientFrame& frame;
    const MainWindowParts& parts;
};
