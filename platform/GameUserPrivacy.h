#pragma once
// GameUserPrivacy: the game's adapter over the publisher SDK's privacy settings. It keeps the
// user's consent type (unknown until the SDK reports one) and tells its listeners when a known
// type differs from the kept one (true unless the new type asks for non-personalised ads) and when
// the user asks to be forgotten. Owned by the game module manager; main thread only.

#include "runtime/base/Event.h"

#include <functional>
#include <vector>

namespace platform {

class GameUserPrivacy {
public:
    enum class ConsentType { UA = 0, NPA = 1, PA = 2, NE = 3, UNKNOWN = 4 };

    // Subscribes to the SDK's consent-mode-ready, consent-update and forget-me events; a second call
    // does nothing.
    void Initialize();

    ConsentType Type() const { return _type; }
    bool IsReady() const { return _type != ConsentType::UNKNOWN; }
    bool IsConsent() const { return _type != ConsentType::NPA && _type != ConsentType::UNKNOWN; }

    base::Event<bool> OnConsentUpdated;
    base::Event<> OnForgetMe;

private:
    void OnSdkConsent(int type);
    void Log(const char* key, const std::string& message) const;

    ConsentType _type = ConsentType::UNKNOWN;
    std::vector<base::Subscription> _subscriptions;
};

} // namespace platform
