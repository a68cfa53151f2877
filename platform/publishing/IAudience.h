#pragma once
// IAudience: the player's age and the audience mode the publisher SDK's privacy settings derive
// from it. Bound by the root context to LpxAudienceProvider; instances are owned by that context.

#include "platform/LMKPrivacySettings.h"

namespace platform {

class IAudience {
public:
    virtual ~IAudience() = default;
    virtual void Init() = 0;
    // Stores the age the birth year gives this calendar year and passes it to the SDK.
    virtual void SetBirthYear(int birthYear) = 0;
    // The stored age in years; -1 when none was stored.
    virtual int GetAge() const = 0;
    virtual AudienceMode GetAudienceMode() const = 0;
};

} // namespace platform
