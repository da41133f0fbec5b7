// Server clubs and their hosts in the settings store.
#include "app/config.h"
#include "app/configfile.h"

#include <wx/log.h>
#include <wx/tokenzr.h>

// Clubs are searched in stored order, so the first match wins if two share a type. The pointer
// stays owned by clubs; nullptr means no match.
Club* CConfig::FindClubByType(int type) const
{
    for (const auto& club : clubs)
        if (club->type == type)
            return club.get();
    return nullptr;
}

Club* CConfig::FindClubByCode(const wxString& code) const
{
    for (const auto& club : clubs)
        if (club->HasCode(code))
            return club.get();
    return nullptr;
}

// An unknown code returns before anything changes. Otherwise the choice is saved first, so that
// the reload below reads it back.
void CConfig::InitialzeToClub(const wxString& code, bool exclusive)
{
    wxLogMessage("Initializing to use server %s", code);
    Club* club = FindClubByCode(code);
    if (!club)
        return;
    if (exclusive) {
        for (const auto& each : clubs)
            each->enabled = false;
        enabledClubs.clear();
    }
    // The enabled flag keeps a club from entering enabledClubs twice.
    if (!club->enabled) {
        club->enabled = true;
        enabledClubs.push_back(club);
    }
    Save();
    currentClub = nullptr;
    Load();
    LoadAccounts();
    LoadHostIndices();
}

// The range check uses the host list as it stands now, so changes to that list must come first.
// With three hosts, 0 to 2 are accepted; a stored 3 is logged and currentHost stays.
void CConfig::LoadHostIndices()
{
    file_->SetPath(HOSTS);
    for (const auto& club : clubs) {
        long index = 0;
        const bool stored = file_->Read("HostIndex" + club->code, &index, 0L);
        // An index into the club's host list, nothing else.
        if (index >= 0 && index < static_cast<long>(club->hosts.size()))
            club->currentHost = static_cast<int>(index);
        else if (stored)
            wxLogWarning("The setting Hosts/HostIndex%s=%ld lies outside 0..%d; kept the host %d.", club->code, index,
                         static_cast<int>(club->hosts.size()) - 1, club->currentHost);
    }
    file_->SetPath(PREFERENCES);
}

// Without a club on the account, nothing is written. The path returns to PREFERENCES afterwards
// because other reads use relative keys.
void CConfig::SaveHostIndex()
{
    Club* club = account.GetClub();
    if (!club)
        return;
    club->ResetAttempts();
    file_->SetPath(HOSTS);
    file_->Write("HostIndex" + club->code, club->currentHost);
    Flush();
    file_->SetPath(PREFERENCES);
}

void CConfig::LoadHostOverrides()
{
    file_->SetPath(HOSTS);
    for (const auto& club : clubs) {
        wxString list;
        if (!file_->Read("Hosts" + club->code, &list))
            continue;
        std::vector<wxString> names;
        wxStringTokenizer tokens(list, ", ;\t");
        while (tokens.HasMoreTokens()) {
            const wxString name = tokens.GetNextToken();
            // Adjacent delimiters yield empty tokens: "a, b" splits into "a", "" and "b".
            if (!name.empty())
                names.push_back(name);
        }
        if (names.empty())
            wxLogWarning("Ignoring the empty host list Hosts%s.", club->code);
        club->SetHostNames(names);
    }
    file_->SetPath(PREFERENCES);
}
