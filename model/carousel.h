#pragma once
// The client's picture of the Tarvelo quick-play carousel: whether the user
// may join and for which scoring, whether and with whom he is registered,
// where he is in the cycle of rounds, and at his carousel table which seats
// have made their end-of-round choice and which partnerships are fixed.
//
// One instance lives with the message receiver for the whole run. The server's
// messages call the setters; a setter that changes something tells every
// observer once, in registration order, with the change mask saying which
// group of fields the notification is about. A setter that changes nothing
// tells nobody, so windows redraw only on real changes.
#include <string>
#include <vector>

#include "model/observers.h"

class Carousel {
public:
    class Observer {
    public:
        virtual ~Observer() = default;
        virtual void OnCarouselChanged(const Carousel& carousel) = 0;
    };

    // Change-mask bits.
    static constexpr int kStateChanged = 1;        // play state, availability, boards played
    static constexpr int kSettingsChanged = 2;     // the user's end-of-round wishes
    static constexpr int kTablePlayersChanged = 4; // chair ready, fixed partnerships
    static constexpr int kRegistrationChanged = kStateChanged | kSettingsChanged;
    static constexpr int kEverything = 255;

    // Play states.
    static constexpr int kPlayNone = 0;
    static constexpr int kPlayRoundOver = 1;
    static constexpr int kPlayQueued = 2;
    static constexpr int kPlayInRound = 3;

    // User settings.
    static constexpr int kKeepPartner = 1;
    static constexpr int kKeepTable = 2;
    static constexpr int kStopAfterRound = 3;

    Carousel() = default;
    Carousel(const Carousel&) = delete;
    Carousel& operator=(const Carousel&) = delete;

    // Queries.
    int GetRegistrationState() const { return registrationState; }
    static int GetBoardsPerRound() { return 3; }
    bool IsAvailable() const { return butlerAvailable || matchPointsAvailable; }
    bool IsRoundFinished() const;
    // North and South (chairs 0 and 2) ask for the North-South flag, every
    // other value for the East-West flag.
    bool IsPairFixed(int chair) const;
    bool BothPairsFixed() const;
    // A chair outside 0..3 is never ready.
    bool IsChairReady(int chair) const;
    // For the logged-in user's chair (from the model's host), or a given one.
    bool IsUserReady() const;
    bool IsPartnerReady() const;
    bool IsUserReady(int userChair) const { return IsChairReady(userChair); }
    bool IsPartnerReady(int userChair) const;
    int GetChangeMask() const { return changeMask; }
    // The availability kind as the server would name it: 2 Match Points and
    // Butler, 1 Match Points only, 0 none.
    int GetAvailabilityKind() const;

    // Setters; each returns false (and notifies nobody) when nothing changed.
    bool SetAvailability(int kind, bool flag);
    bool SetPlayState(int state, bool roundFinished);
    void ResetPlayState();
    bool SetBoardsPlayed(int boards);
    // The number is neither compared nor, when state and partner are
    // unchanged, stored.
    bool SetRegistration(int state, int number, const std::string& partner);
    // Always notifies, even for a setting it does not know.
    void SetUserSetting(int setting, bool value);
    // Bit value 2 of a chair's value: that chair made its choice; bit value 1
    // set for both partners: that partnership is fixed.
    bool SetTablePlayers(unsigned north, unsigned east, unsigned south, unsigned west);
    // Back to a fresh connection's state; the partner text and the observers
    // stay. Always notifies with the whole mask.
    void Reset();

    // Registers an observer (not owned) until the subscription ends.
    [[nodiscard]] Subscription Subscribe(Observer* observer) { return observers.Subscribe(observer); }
    std::size_t ObserverCount() const { return observers.Size(); }

    // Fields the panels read directly (the main window writes keepPartner
    // directly, without a notification, after a registration).
    int playState = 0;
    int boardsPlayed = 0;
    bool roundFinished = false;
    int registrationState = 0;
    int registrationNumber = 0;
    std::string partner;
    bool butlerAvailable = false;
    bool matchPointsAvailable = false;
    bool availabilityFlag = false;
    bool keepPartner = false;
    bool keepTable = false;
    bool stopAfterRound = false;
    bool chairReady[4] = {false, false, false, false};
    bool northSouthFixed = false;
    bool eastWestFixed = false;

private:
    void Notify(int mask);

    int changeMask = 0;
    ObserverList<Observer> observers;
};
