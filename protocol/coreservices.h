#pragma once
// What the protocol needs of the application object: the shared model
// objects it owns (game, logged-in user, activities, tournaments, convention
// cards), the debug and log switches with the debug printer, the facts the
// log-on command reports about program and machine, and the error service.
// The application object implements it; tests use a recording fake.
#include <exception>
#include <string>

#include "protocol/conventioncardstore.h"
#include "protocol/debugswitch.h"
#include "protocol/loggedonuser.h"

class ActivityProcess;
class ConventionCardDefaults;
class Game;
class Tournament;
template <typename T>
class Collection;

// Facts about program, machine and display sent with the log-on.
struct SystemFacts {
    long long versionNumber = 0;     // major, minor as four digits, build as four digits
    std::string machineNode;         // twelve lower-case hexadecimal digits
    std::string machineExtra;        // second machine text (empty)
    std::string osName;              // "Windows", "macOS" or the toolkit's name
    std::string osVersion;           // "major.minor"
    std::string programPath;         // first command-line argument
    int displayWidth = 0;
    int displayHeight = 0;
    int displayDpi = 0;              // vertical dots per inch
};

class CoreServices : public virtual LoggedOnUser,
                     public virtual DebugSwitch,
                     public virtual ConventionCardStore {
public:
    virtual ~CoreServices() = default;

    // The "-log" switch (the "-debug" one and the debug printer: DebugSwitch).
    virtual bool IsLog() const = 0;

    virtual Game* GetGame() = 0;
    // The client state of the current activity (never null once running).
    virtual ActivityProcess* GetActivityProcess() = 0;
    // The activity of an id, made when absent.
    virtual ActivityProcess* GetActivityProcess(int id) = 0;
    // Drops the activity records that are neither listed nor current.
    virtual void PurgeActivityProcesses() = 0;
    // The tournament record of the current activity; null when there is none.
    virtual Tournament* GetCurrentTournament() = 0;
    // The application's tournament records; null while absent.
    virtual Collection<Tournament>* GetTournaments() { return nullptr; }
    // The application's activity records (Collection<ActivityProcess>); null
    // while absent.
    virtual Collection<ActivityProcess>* GetActivities() { return nullptr; }

    virtual SystemFacts GetSystemFacts() const = 0;

    // Error service (Err): "[place] text" to the debug output and, as
    // "ERROR: ...", to the server.
    virtual void Raise(const std::string& place, const std::string& text) = 0;
    virtual void RaiseException(const std::string& place, const std::exception& e) = 0;
    virtual void RaiseMessage(const std::string& text) = 0;
    virtual void RaiseCode(int code, const std::string& place, const std::string& extra) = 0;
};
