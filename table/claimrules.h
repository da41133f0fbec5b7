#pragma once
// The rules of a claim, apart from its windows: which trick counts the
// declarer may claim, which text describes a count, when a tournament refuses
// a claim, whom a claim asks to answer, and how the defenders' answers read.
// A claim's count is the total number of tricks the declarer's side will
// have at the end of the board, counting the tricks it has won already.
#include "model/chair.h"

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class CHistory;
class Language;

// Tricks won so far by the declarer's side and by the defenders ((0, 0)
// without a history or without a declarer in a seat).
struct ClaimTricks {
    int declarer = 0;
    int defenders = 0;

    static ClaimTricks Of(const CHistory* history);
    // No claim below what is won already, nor above 13 minus the
    // defenders' tricks.
    bool Allowed(int count) const { return count >= declarer && count <= 13 - defenders; }
    // The most the declarer can still reach: the count a claim starts with.
    int Most() const { return 13 - defenders; }
};

// What the claim dialog says of a count: the concession, one more trick or
// several more, each with the contract's result for that count.
std::string ClaimingText(const Language& language, const CHistory& history, int count, int declarerTricks);

// A tournament refuses a claim in the last 20 seconds of its round; only
// while a round countdown runs (without one there is no end of round to
// protect, and a claim goes ahead).
bool ClaimRefusedAtEndOfRound(int activityType, bool countdownRuns, int secondsLeft);

// The defenders, who answer a claim: the declarer's next and previous seats.
bool IsClaimDefender(const Chair& user, const Chair& declarer);

// The status line of a claim: the claim text, and the explanation when there
// is one ("<claim> <Explanation word>: <explanation>").
std::string ClaimStatusLine(const std::string& claimText, const std::string& explanationWord,
                            const std::string& explanation);

// Where the defender's answer window goes, inside the area (the main
// window on the screen): over none of the rectangles to keep clear (his own
// hand, the dummy's, the chat's entry line) when it can, else over as little
// of them as it can; among equal places, over as little of the other
// rectangles (the other hands) as it can, and nearest the area's centre.
wxPoint ClaimWindowPlace(const wxRect& area, const wxSize& size, const std::vector<wxRect>& keepClear,
                         const std::vector<wxRect>& rather);

// The answers to claims: the first accept of a claim is remembered, the
// second accept of the same claim reads "both opponents"; a decline forgets.
class ClaimAnswers {
public:
    enum Answer { ACCEPT = 1, DECLINE = 2 };
    // The key of the text for this answer ("" for an unknown answer).
    std::string Take(int claim, int answer);
    int Remembered() const { return accepted; }

private:
    int accepted = -1;
};
