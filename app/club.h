#pragma once
// A server club: one regional group of game servers. The settings store owns
// one Club per known club (TS, AU, UK, NL) and keeps which of them are
// enabled; the main window connects to the current host of the current
// account's club and rotates through the club's hosts when a connection
// cannot be made.
//
// Host names and web domains are settings of this program: every club has
// built-in defaults, and the settings may override a club's host list
// ("Hosts/Hosts<code>", see CConfig::LoadHostOverrides) so that any club can
// be pointed at another server, for example 127.0.0.1 together with the
// command-line option "--port".
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

struct ClubHost {
    wxString name;
    uint16_t port = 0;
};

class Club {
public:
    // Every host name gets the club's port.
    Club(int type, const wxString& code, const wxString& webDomain, uint16_t port,
         const std::vector<wxString>& hostNames);
    // A club built from its built-in definition.
    explicit Club(const struct ClubDefinition& definition);

    int type;            // the club's number (accounts, account keys, "-c")
    wxString code;       // "TS", "AU", "UK", "NL"; compared without regard to case
    wxString webDomain;  // domain of the club's web site, for the link holder
    std::vector<ClubHost> hosts;  // in preference order; all use the club's port
    int currentHost = 0;
    bool enabled = false;
    int attempts = 0;    // connection attempts since the last success

    // The host to connect to now. Without hosts: the local machine, port 1999.
    ClubHost GetCurrentHost();
    // Moves to the next host (wrapping) and counts the attempt; false once
    // every host of the club has failed once (the count then starts again).
    bool NextHost();
    void ResetAttempts() { attempts = 0; }

    // The port every host of the club uses.
    uint16_t GetPort() const { return port_; }
    // Replaces the host list by these names, each with the club's port; an
    // empty list keeps the present hosts. The current index starts again at 0.
    void SetHostNames(const std::vector<wxString>& names);

    // Equal codes regardless of case.
    bool HasCode(const wxString& other) const { return code.CmpNoCase(other) == 0; }

private:
    uint16_t port_;
};

// The built-in definition of one club (before settings are applied).
struct ClubDefinition {
    int type;
    const char* code;
    uint16_t port;
    const char* webDomain;
    std::vector<const char*> hosts;
};

// The known clubs in list order: TS, AU, UK, NL.
const std::vector<ClubDefinition>& BuiltInClubs();
// The built-in club of that type number or code (code without regard to
// case); null when none. Used where the clubs are needed before the settings
// store exists (reading the command line).
const ClubDefinition* FindBuiltInClubByType(int type);
const ClubDefinition* FindBuiltInClubByCode(const wxString& code);
