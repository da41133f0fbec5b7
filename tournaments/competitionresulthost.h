#pragma once
// What the competition results window needs of the main window: the two
// competitions the message receiver keeps (shared, so that a page can always
// unregister from its competition, whichever goes first), the command
// sender, and the satellite-window behaviour (floating above the main window,
// no hiding while it is minimised).
#include "protocol/serverlink.h"
#include "tournaments/satelliteframe.h"

#include <memory>

class Competition;

class CompetitionResultHost : public virtual WindowPlacement, public virtual ServerLink {
public:
    // kind: 1 pairs, 2 Butler; empty for any other kind.
    virtual std::shared_ptr<Competition> GetCompetition(int kind) = 0;
};
