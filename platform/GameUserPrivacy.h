#pragma once
// GameUserPrivacy: the game's adapter over the publisher SDK's privacy settings (LMKPrivacySettings).
// It keeps the player's consent type (unknown until the SDK reports a known one; never unknown
// again after) and tells its listeners when a known type differs from the kept one (true unless the
// new type asks for non-personalised ads) and when the player asks to be forgotten. Owned by the
// game module manager; main thread only.

#include "platform/LMKPrivacySettings.h"
#include "runtime/base/Event.h"

#include <string>
#include <vector>

namespace platform {

class GameUserPrivacy {
public:
    using ConsentType = platform::ConsentType;

    // Subscribes to the SDK's consent-mode-ready, consent-update and forget-me events; a second call
    // does nothing.
    void Initialize();

    ConsentType Type() const { return _consentType; }
    bool IsReady() const { return _consentType != ConsentType::UNKNOWN; }
    bool IsConsent() const {
        return _consentType != ConsentType::NPA && _consentType != ConsentType::UNKNOWN;
    }

    // Reads the SDK's consent and raises OnConsentUpdated when a known type changed.
    void ConsentUpdated();
    void ForgetMe();

    base::Event<bool> OnConsentUpdated;
    base::Event<> OnForgetMe;

private:
    void Log(const char* key, const std::string& message, bool info = false) const;

    ConsentType _consentType = ConsentType::UNKNOWN;
    std::vector<base::Subscription> _subscriptions;
};

} // namespace platform
