#pragma once
// What the tournament information window writes, as plain functions of the
// record, the user and the language (checked without windows), and the
// registration request that its Register button sends.
#include <string>

#include "model/tournamentregistration.h"

class ClientUser;
class Language;
class Tournament;

namespace tournamentinfo {

// Colour roles of the registration status line (GetRoleTextColour).
enum { ROLE_DONE = 22, ROLE_OPEN = 24 };

bool IsGuest(const ClientUser* user);
// Director right or role level 40 and more.
bool HasDirectorRights(const ClientUser* user);

std::string GroupCaption(const Language& language, const Tournament& t);
// Participant type, scoring or halves, and the level range when it narrows
// the server's range (maxLevel: the server's maximum of the scoring kind).
std::string SetupText(const Language& language, const Tournament& t, int maxLevel);
std::string LevelText(const Tournament& t);
std::string BoardsText(const Language& language, const Tournament& t);
std::string FeeText(const Language& language, const Tournament& t, bool guest);
bool ShowsPayForAll(const Tournament& t);
std::string ParticipantsText(const Language& language, const Tournament& t);
std::string NoticeText(const Tournament& t, bool directorRights);

struct RegistrationTexts {
    std::string status;
    std::string information;
    int role = ROLE_DONE;
};
RegistrationTexts Registration(const Language& language, const Tournament& t, bool guest);

// The status panel once registration is closed.
bool ShowsResults(const Tournament& t);
std::string ResultsCaptionKey(const Tournament& t);
std::string StatusText(const Language& language, const Tournament& t, int userLevel);

// The request of the Register button. hasPartner: a partner is named in a
// tournament of pairs or teams; wantsMatching: pairs without a partner.
RegistrationRequest MakeRegistration(const Tournament& t, const std::string& userName, bool wantsMatching,
                                     bool hasPartner, bool payForAll, const std::string& partner,
                                     const std::string& closedPlayer, const std::string& closedPartner);
// The request of the Unregister button.
RegistrationRequest MakeUnregistration();

}  // namespace tournamentinfo
