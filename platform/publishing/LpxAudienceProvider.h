#pragma once
// LpxAudienceProvider: the audience over the publisher SDK. The age is kept in the prefs under
// "LpxAudienceProvider_playerAge" as computed when the birth year was given (it is not recomputed
// when the year changes). The audience is mixed-unknown while the SDK wants the age gate shown,
// children otherwise. Made per request of the root context; every instance reads the same prefs.

#include "platform/publishing/IAudience.h"
#include "runtime/inject/Injectable.h"

namespace platform {

class LpxAudienceProvider : public IAudience {
    HF_INJECTABLE(LpxAudienceProvider);

public:
    static constexpr const char* kPlayerAgeKey = "LpxAudienceProvider_playerAge";

    void Init() override {}
    void SetBirthYear(int birthYear) override;
    int GetAge() const override;
    AudienceMode GetAudienceMode() const override;
};

} // namespace platform
