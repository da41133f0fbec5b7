#pragma once
// ClaimController: the claims of the table. ShowClaim is the user's claim
// command: it checks that he may claim, asks the count and explanation in the
// modal ClaimDialog and sends the claim; the client shows nothing of its own
// claim until the server sends it back. Claim is the server's claim: a status
// line for everyone at the table but visitors, and the answer window for the
// two defenders (one open at a time; a new claim replaces it). ClaimResponse
// is an answer: a status line, and a decline closes the other defender's
// window of that claim.
#include "table/claimrules.h"

#include <string>

class ClaimHost;
class ClaimResponseFrame;
class wxTopLevelWindow;

class ClaimController {
public:
    explicit ClaimController(ClaimHost& host);
    ~ClaimController();
    ClaimController(const ClaimController&) = delete;
    ClaimController& operator=(const ClaimController&) = delete;

    void ShowClaim();
    void Claim(int claim, int tricks, const std::string& explanation);
    void ClaimResponse(int claim, int answer, int chair);
    // Closes the open answer window (the game was reset).
    void CloseResponseWindow();

    ClaimResponseFrame* GetResponseWindow() const { return responseWindow; }

private:
    // Places a defender's answer window clear of his hand, the dummy's and
    // the chat's entry line.
    void Place(wxTopLevelWindow& window, const Chair& user, const Chair& declarer);

    ClaimHost& host;
    ClaimResponseFrame* responseWindow = nullptr;
    ClaimAnswers answers;
};
