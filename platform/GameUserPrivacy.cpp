#include "platform/GameUserPrivacy.h"

#include "runtime/base/Format.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

void GameUserPrivacy::Initialize() {
    if (!_subscriptions.empty()) {
        return;
    }
    auto& sdk = sdk::PrivacyConsentSdk::Current();
    _subscriptions.push_back(sdk.RemoteConsentModeReady().SubscribeScoped([this] {
        OnSdkConsent(sdk::PrivacyConsentSdk::Current().ConsentType());
    }));
    _subscriptions.push_back(sdk.ConsentUpdated().SubscribeScoped([this](int type) { OnSdkConsent(type); }));
    _subscriptions.push_back(sdk.ForgetMe().SubscribeScoped([this] {
        Log("OnForgetMe", "forget me");
        OnForgetMe.Invoke();
    }));
    // The SDK may have settled before the game listened.
    if (sdk.IsRemoteConsentModeReady()) {
        OnSdkConsent(sdk.ConsentType());
    }
}

void GameUserPrivacy::OnSdkConsent(int type) {
    if (type < static_cast<int>(ConsentType::UA) || type >= static_cast<int>(ConsentType::UNKNOWN)) {
        // Unknown or out-of-range answers never replace a known consent.
        return;
    }
    const auto next = static_cast<ConsentType>(type);
    if (next == _type) {
        return;
    }
    _type = next;
    Log("OnConsentUpdated", base::Format("consent type: {0}", type));
    OnConsentUpdated.Invoke(next != ConsentType::NPA);
}

void GameUserPrivacy::Log(const char* key, const std::string& message) const {
    studio::LogUtil::Log("[MW Game]", studio::LogUtil::LogLevel::Verbose, std::string("GameUserPrivacy->") + key,
                         message);
}

} // namespace platform
