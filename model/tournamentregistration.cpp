/*
 * Answers questions about the four members of a registration from the viewpoint of the user now
 * logged in. That user is looked up anew on each call, so the same record can give another partner
 * or payment mode after a change of account.
 */
#include "model/tournamentregistration.h"

#include "model/clientuser.h"
#include "model/modelhost.h"

namespace {

std::string LoggedInUser()
{
    const ClientUser* user = ModelClientUser();
    return user ? user->userName : std::string();
}

}  // namespace

std::string RegistrationRequest::GetPartnerName() const
{
    const std::string user = LoggedInUser();
    // Without this test an empty user name would match an unfilled member place.
    if (user.empty())
        return std::string();
    for (int i = 0; i < 4; ++i)
        if (members[i] == user)
            return members[i ^ 1];
    return std::string();
}

std::vector<std::string> RegistrationRequest::GetPendingMembers() const
{
    std::vector<std::string> pending;
    for (int i = 0; i < 4; ++i)
        if (!members[i].empty() && !accepted[i])
            pending.push_back(members[i]);
    return pending;
}

void RegistrationRequest::SetPartnerPayment(bool pays)
{
    if (!pays)
        paymentMode = kEachPays;
    else
        paymentMode = (!members[0].empty() && members[0] == LoggedInUser()) ? kUserPaysForPartner : kPartnerPays;
}
