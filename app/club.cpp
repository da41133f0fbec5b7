/*
 * Keeps a club's host list and rotates through it as connections fail, and holds the table of
 * built-in clubs. A caller takes GetCurrentHost, tries it, and calls NextHost after a failure;
 * both share currentHost and attempts. Replacing the host list starts both again at 0.
 */
#include "app/club.h"

Club::Club(int type, const wxString& code, const wxString& webDomain, uint16_t port,
           const std::vector<wxString>& hostNames)
    : type(type), code(code), webDomain(webDomain), port_(port)
{
    for (const auto& name : hostNames)
        hosts.push_back(ClubHost{name, port_});
}

namespace {
std::vector<wxString> HostNames(const ClubDefinition& definition)
{
    std::vector<wxString> names;
    for (const char* host : definition.hosts)
        names.emplace_back(host);
    return names;
}
}  // namespace

Club::Club(const ClubDefinition& definition)
    : Club(definition.type, definition.code, definition.webDomain, definition.port, HostNames(definition))
{
}

ClubHost Club::GetCurrentHost()
{
    if (hosts.empty())
        return ClubHost{"127.0.0.1", 1999};
    // hosts is public and may have shrunk since the last call, so both numbers are brought back
    // into range before indexing.
    if (attempts >= static_cast<int>(hosts.size()))
        attempts = 0;
    if (currentHost < 0 || currentHost >= static_cast<int>(hosts.size()))
        currentHost = 0;
    return hosts[static_cast<size_t>(currentHost)];
}

bool Club::NextHost()
{
    // With two hosts the first failure gives index 1 and true, the second index 0, false and a
    // fresh count. Without hosts the result is false at once.
    const int count = static_cast<int>(hosts.size());
    currentHost = count > 0 ? (currentHost + 1) % count : 0;
    ++attempts;
    if (attempts < count)
        return true;
    attempts = 0;
    return false;
}

void Club::SetHostNames(const std::vector<wxString>& names)
{
    if (names.empty())
        return;
    hosts.clear();
    for (const auto& name : names)
        hosts.push_back(ClubHost{name, port_});
    currentHost = 0;
    attempts = 0;
}

const std::vector<ClubDefinition>& BuiltInClubs()
{
    // Game-server hosts and web domains of every club. A club can be pointed
    // at other hosts through the settings ("Hosts/Hosts<code>").
    static const std::vector<ClubDefinition> clubs = {
        {0, "TS", 1999, "tolvenmark.net", {"test1.tolvenmark.net", "test2.tolvenmark.net"}},
        {1, "AU", 2000, "tolvenmark.com.au", {"au1.tolvenmark.net", "au2.tolvenmark.net"}},
        {3, "UK", 2004, "tolvenmark.co.uk", {"uk1.tolvenmark.net", "uk2.tolvenmark.net"}},
        {2, "NL", 2001, "tolvenmark.net", {"nl1.tolvenmark.net", "nl2.tolvenmark.net"}},
    };
    return clubs;
}

const ClubDefinition* FindBuiltInClubByType(int type)
{
    // The table is a function-local static that is never changed, so the returned pointer stays
    // valid for the rest of the run.
    for (const auto& club : BuiltInClubs())
        if (club.type == type)
            return &club;
    return nullptr;
}

const ClubDefinition* FindBuiltInClubByCode(const wxString& code)
{
    for (const auto& club : BuiltInClubs())
        if (code.CmpNoCase(club.code) == 0)
            return &club;
    return nullptr;
}
