/*
 * Holds the carousel state that the setters write and the views read. Apart from SetUserSetting
 * and Reset, which skip the comparison, a setter compares first, stores next and notifies last, so
 * observers find the new values already in place when they are called. The queries without a chair
 * argument take the chair from the client user of the model's host.
 */
#include "model/carousel.h"

#include <algorithm>

#include "model/clientuser.h"
#include "model/modelhost.h"

namespace {

// Gives -1 without a client user, which the readiness queries answer with false.
int UserChair()
{
    const ClientUser* user = ModelClientUser();
    return user ? user->chair.GetValue() : -1;
}

}  // namespace

bool Carousel::IsRoundFinished() const
{
    // The flag alone is not enough: a state of kPlayInRound gives false even when roundFinished is
    // set.
    return (playState == kPlayRoundOver || playState == kPlayQueued) && roundFinished;
}

bool Carousel::IsPairFixed(int chair) const
{
    return (chair == 0 || chair == 2) ? northSouthFixed : eastWestFixed;
}

bool Carousel::BothPairsFixed() const
{
    // SetRegistration leaves the pair flags alone, so they can outlast a registration; the state
    // is tested for that reason.
    return registrationState != 0 && northSouthFixed && eastWestFixed;
}

bool Carousel::IsChairReady(int chair) const
{
    return chair >= 0 && chair <= 3 && chairReady[chair];
}

bool Carousel::IsUserReady() const
{
    return IsUserReady(UserChair());
}

bool Carousel::IsPartnerReady() const
{
    return IsPartnerReady(UserChair());
}

bool Carousel::IsPartnerReady(int userChair) const
{
    // Without this test the modulo would turn a non-seat into a real one: -1 would ask about chair
    // 1, and 4 about chair 2.
    if (userChair < 0 || userChair > 3)
        return false;
    return IsChairReady((userChair + 2) % 4);
}

int Carousel::GetAvailabilityKind() const
{
    // Kind 2 sets both flags, so Butler has to be tested first or kind 2 would read back as 1.
    if (butlerAvailable)
        return 2;
    return matchPointsAvailable ? 1 : 0;
}

bool Carousel::SetAvailability(int kind, bool flag)
{
    // The flag only means something with kind 2; for the other kinds it is
    // stored as false. The message is compared as it came, so kind 1 with
    // the flag set notifies every time, and a kind outside 0..2 (never the
    // kind derived from what is stored) always notifies.
    if (GetAvailabilityKind() == kind && availabilityFlag == flag)
        return false;
    const bool storedFlag = kind == 2 ? flag : false;
    matchPointsAvailable = kind == 1 || kind == 2;
    butlerAvailable = kind == 2;
    availabilityFlag = storedFlag;
    Notify(kStateChanged);
    return true;
}

bool Carousel::SetPlayState(int state, bool finished)
{
    if (playState == state && roundFinished == finished)
        return false;
    playState = state;
    roundFinished = finished;
    Notify(kStateChanged);
    return true;
}

void Carousel::ResetPlayState()
{
    // Goes through SetPlayState, so observers hear of it only when the state or the flag really
    // changes.
    SetPlayState(kPlayNone, false);
}

bool Carousel::SetBoardsPlayed(int boards)
{
    if (boardsPlayed == boards)
        return false;
    boardsPlayed = boards;
    Notify(kStateChanged);
    return true;
}

bool Carousel::SetRegistration(int state, int number, const std::string& newPartner)
{
    if (registrationState == state && partner == newPartner)
        return false;
    registrationState = state;
    registrationNumber = number;
    partner = newPartner;
    // The end-of-round wishes end with the registration, so they do not carry over into the next
    // one. The single notification below covers them too, because kRegistrationChanged includes
    // the settings bit.
    if (state == 0) {
        keepPartner = false;
        keepTable = false;
        stopAfterRound = false;
    }
    Notify(kRegistrationChanged);
    return true;
}

void Carousel::SetUserSetting(int setting, bool value)
{
    switch (setting) {
    case kKeepPartner: keepPartner = value; break;
    case kKeepTable: keepTable = value; break;
    case kStopAfterRound: stopAfterRound = value; break;
    default: break;
    }
    Notify(kSettingsChanged);
}

bool Carousel::SetTablePlayers(unsigned north, unsigned east, unsigned south, unsigned west)
{
    const unsigned seats[4] = {north, east, south, west};
    bool ready[4];
    // With north 3, east 2, south 1 and west 0, North and East are ready; North-South is fixed
    // because both values carry bit 1, and East-West is not.
    for (int i = 0; i < 4; ++i)
        ready[i] = (seats[i] & 2u) != 0;
    const bool ns = (north & 1u) && (south & 1u);
    const bool ew = (east & 1u) && (west & 1u);
    if (std::equal(ready, ready + 4, chairReady) && ns == northSouthFixed && ew == eastWestFixed)
        return false;
    std::copy(ready, ready + 4, chairReady);
    northSouthFixed = ns;
    eastWestFixed = ew;
    Notify(kTablePlayersChanged);
    return true;
}

void Carousel::Reset()
{
    playState = 0;
    roundFinished = false;
    registrationState = 0;
    registrationNumber = 0;
    butlerAvailable = false;
    matchPointsAvailable = false;
    availabilityFlag = false;
    keepPartner = false;
    keepTable = false;
    stopAfterRound = false;
    std::fill(chairReady, chairReady + 4, false);
    northSouthFixed = false;
    eastWestFixed = false;
    boardsPlayed = 0;
    // Set before the callbacks so that observers refresh every group of fields, whatever the
    // values were before.
    changeMask = kEverything;
    observers.Notify([this](Observer& observer) { observer.OnCarouselChanged(*this); });
    changeMask = 0;
}

void Carousel::Notify(int mask)
{
    changeMask |= mask;
    observers.Notify([this](Observer& observer) { observer.OnCarouselChanged(*this); });
    // The mask holds only during the callbacks, so an observer has to read it inside
    // OnCarouselChanged; afterwards it is 0.
    changeMask = 0;
}
