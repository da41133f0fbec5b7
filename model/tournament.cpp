/*
 * Ties a registration to the account it arrived for and looks up names among directors and
 * participants. SetRegistration stores the current user name beside the data, and GetRegistration
 * compares it with the current user on each call, so a change of account hides the old data even
 * before ForgetOtherAccountsRegistrations erases it. Directors are one text, split anew for each
 * query.
 */
#include "model/tournament.h"

#include "model/clientuser.h"
#include "model/modelhost.h"
#include "model/tournamenttext.h"

#include <cstring>

namespace {

std::string LoggedInUser()
{
    const ClientUser* user = ModelClientUser();
    return user ? user->userName : std::string();
}

const RegistrationRequest& FreshRegistration()
{
    // One shared constant object, so that GetRegistration can return a reference that outlives the
    // call.
    static const RegistrationRequest fresh;
    return fresh;
}

}  // namespace

const RegistrationRequest& Tournament::GetRegistration() const
{
    // After ForgetRegistration the stored account is empty, so a logged-in user gets the fresh
    // request here too.
    if (registrationAccount != LoggedInUser())
        return FreshRegistration();
    return registration;
}

void Tournament::SetRegistration(const RegistrationRequest& newRegistration)
{
    registration = newRegistration;
    registrationAccount = LoggedInUser();
}

void Tournament::ForgetRegistration()
{
    registration = RegistrationRequest();
    registrationAccount.clear();
}

bool Tournament::IsDirector(const std::string& userName) const
{
    const std::string wanted = orgtext::Lower(orgtext::Trim(userName));
    if (wanted.empty())
        return false;
    static const char* separators = " \t\r\n,;/&+|()[]";
    const std::string text = orgtext::Lower(directors);
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t start = text.find_first_not_of(separators, pos);
        if (start == std::string::npos)
            break;
        std::size_t end = text.find_first_of(separators, start);
        if (end == std::string::npos)
            end = text.size();
        // The whole piece must match: "Anna, Joanna" gives "anna" and "joanna", and "ann" equals
        // neither.
        if (text.compare(start, end - start, wanted) == 0 && end - start == wanted.size())
            return true;
        pos = end;
    }
    return false;
}

bool Tournament::IsParticipant(const std::string& memberName) const
{
    return FindParticipantByMember(memberName) != nullptr;
}

std::shared_ptr<Participant> Tournament::FindParticipantByMember(const std::string& memberName) const
{
    for (const auto& entry : participants)
        if (entry.second && entry.second->HasMember(memberName))
            return entry.second;
    return nullptr;
}

void ForgetOtherAccountsRegistrations(Collection<Tournament>& tournaments, const std::string& account)
{
    // A record already forgotten has an empty account and is simply reset again.
    for (const auto& entry : tournaments.records())
        if (entry.second && entry.second->GetRegistrationAccount() != account)
            entry.second->ForgetRegistration();
}
