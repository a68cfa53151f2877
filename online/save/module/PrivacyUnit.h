#pragma once
// PrivacyUnit: the player's privacy consent and the account deletion. Owned by BaaSSaveManager for
// the process. This build has the consent changes the manager starts; they come with the privacy
// work.

#include "runtime/async/Task.h"

namespace online {

class PrivacyUnit {
public:
    PrivacyUnit() = default;
    virtual ~PrivacyUnit();
    PrivacyUnit(const PrivacyUnit&) = delete;
    PrivacyUnit& operator=(const PrivacyUnit&) = delete;

    virtual async::Task<void> ChangeToNoConsentAsync();
    virtual async::Task<void> ChangeToConsentAsync();
};

} // namespace online
