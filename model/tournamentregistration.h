#pragma once
// The logged-in user's registration for a tournament, or an invitation to
// form a partnership or team: the inviting (or registering) player, four
// member names (members 0-1 and 2-3 are pairs; member 0 registered the
// partnership or team and is its captain), who pays, the state and which
// members have accepted. The logged-in user comes from the model's host.
#include <string>
#include <vector>

class RegistrationRequest {
public:
    // Payment modes.
    static constexpr int kPaymentUnknown = 0;
    static constexpr int kEachPays = 1;
    static constexpr int kUserPaysForPartner = 2;
    static constexpr int kPartnerPays = 3;

    // States: 1 not registered, 2 registered and waiting for the others,
    // 3 complete, 4 registered without a partner, one will be assigned.
    static constexpr int kNotRegistered = 1;

    std::string inviting;
    std::string members[4];
    int partnerPayment = 0;  // non-zero: someone pays for the partner
    int paymentMode = kPaymentUnknown;
    int action = 0;
    int state = kNotRegistered;
    bool accepted[4] = {false, false, false, false};

    // The member paired with the logged-in user (exact comparison); empty
    // when the user is none of the four.
    std::string GetPartnerName() const;
    // The members named but not yet accepted, in member order.
    std::vector<std::string> GetPendingMembers() const;
    bool HasPartnerPayment() const
    {
        return paymentMode == kUserPaysForPartner || paymentMode == kPartnerPays;
    }
    // false: each pays; true: the user pays when he is member 0, else the
    // partner or captain pays.
    void SetPartnerPayment(bool pays);
};
