#pragma once
// AdQualityManager: the ad-quality service. It starts without the user's consent and hears every
// later consent change from the privacy adapter. Each call is journalled by the SDK stand-in. One
// instance per engine world; main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class AdQualityManager : public studio::GeneralDefaultSingleton<AdQualityManager> {
public:
    void Initialize();
    void SetUserConsent(bool consent);
    bool UserConsent() const { return _consent; }

private:
    bool _consent = false;
};

} // namespace platform
