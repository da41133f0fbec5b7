#pragma once
// The client's copy of everything the game server has said about one
// tournament: name and numbers, its form (participant type, scoring, rounds,
// boards, duration, start, level range, fees), its running state, the
// logged-in user's own registration and its participants. One record per
// tournament id for the whole run, in the application's Collection<Tournament>;
// windows hold the same record through shared pointers and so see every
// change at once. The participant map tells its observers of every change.
//
// The own registration belongs to the account it was received for: after a
// log-on with another account the record answers with a fresh registration
// until the server sends that account's own.
#include <memory>
#include <string>

#include "model/collection.h"
#include "model/participant.h"
#include "model/participantmap.h"
#include "model/tournamentdatetime.h"
#include "model/tournamentregistration.h"

class Tournament {
public:
    Tournament() = default;

    // Status values.
    static constexpr int kFinished = 4;
    // The most players a participant stands for (a team); a participant type
    // outside 0..this is clamped where it is read.
    static constexpr int kMaxParticipantType = 4;

    int id = 0;                 // server id, also the activity id
    int resultsNumber = 0;      // number outside the game server (results link)
    int serverValueA = 0;
    std::string name;
    int feeMembers = 0;
    int feeGuests = 0;          // paid by users of role level 12
    int participantType = 0;    // 1 individual, 2 pairs, 4 teams; also players per participant
    int scoring = 0;            // 1 match points, 2 Butler, 3 teams, 4 course
    int currentRound = 0;
    int rounds = 0;
    int boardsPerRound = 0;
    int secondsPerRound = 0;
    ServerDateTime startTime;
    int timeToStart = 0;        // negative once started
    int nextRoundCriterion = 0; // 0 manual, 2 time, 3 boards, 4 time and boards, 5 time or boards
    int serverValueB = 0;
    bool automaticMatching = true;
    bool registrationOpen = false;
    int refusalBits = 0;
    int minLevel = 0;
    int maxLevel = 0;
    std::string directors;      // the directors' names in one text
    std::string notice;
    int numberOfParticipants = 0;
    int numberOfSections = 0;
    ObservedMap<Participant> participants;
    std::string directorRemark;
    bool declined = false;
    int video = 0;
    int status = 0;             // 0 unknown, 1-3 running, 4 finished
    bool twoHalves = false;
    bool secondHalf = false;

    // The own registration of the logged-in user; a fresh one when it was
    // received for another account.
    const RegistrationRequest& GetRegistration() const;
    // Replaces the own registration as a whole, for the logged-in account.
    void SetRegistration(const RegistrationRequest& registration);
    // Back to a fresh registration.
    void ForgetRegistration();
    const std::string& GetRegistrationAccount() const { return registrationAccount; }

    // Whether the name is one of the directors' names, as a whole name
    // (names in the directors text are separated by blanks or punctuation),
    // without regard to case.
    bool IsDirector(const std::string& userName) const;

    bool IsParticipant(const std::string& memberName) const;
    // The participant (lowest id first) with a member of that name, compared
    // without regard to case; empty when none.
    std::shared_ptr<Participant> FindParticipantByMember(const std::string& memberName) const;

private:
    RegistrationRequest registration;
    std::string registrationAccount;
};

// Forgets the own registrations that were received for another account than
// the one now logged on (called after every accepted log-on).
void ForgetOtherAccountsRegistrations(Collection<Tournament>& tournaments, const std::string& account);
