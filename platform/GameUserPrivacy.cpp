/*
 * Turns the SDK's privacy signals into two game events. Both consent signals, and a direct check
 * at the end of Initialize, lead to ConsentUpdated, which reads the current consent afresh instead
 * of using what the signal carried. Forget-me requests pass straight through and leave the kept
 * type as it is.
 */
#include "platform/GameUserPrivacy.h"

#include "runtime/base/Format.h"
#include "studio/core/logging/LogUtil.h"

namespace platform {

namespace {
const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}
} // namespace

void GameUserPrivacy::Initialize() {
    // The filled subscription list doubles as the "already initialised" mark.
    if (!_subscriptions.empty()) {
        return;
    }
    _subscriptions.push_back(
        LMKPrivacySettings::OnRemoteConsentModeReadyEvent().SubscribeScoped([this](ConsentFormType form) {
            Log("OnRemoteConsentModeReady",
                base::Format("remote consent mode ready: consentFormType: {0}", static_cast<int>(form)));
            ConsentUpdated();
        }));
    _subscriptions.push_back(LMKPrivacySettings::onConsentUpdateEvent().SubscribeScoped([this] {
        Log("OnConsentUpdate", "consent update");
        ConsentUpdated();
    }));
    _subscriptions.push_back(LMKPrivacySettings::OnForgetMeEvent().SubscribeScoped([this] { ForgetMe(); }));
    // The SDK may have settled before the game listened.
    if (LMKPrivacySettings::IsRemoteConsentModeReady()) {
        // If a signal arrives as well, the second pass finds the same type and raises nothing.
        ConsentUpdated();
    }
}

void GameUserPrivacy::ConsentUpdated() {
    const ConsentType next = LMKPrivacySettings::CustomConsentGetConsent();
    const bool ccpa = LMKPrivacySettings::IsCcpaJurisdiction();
    Log("ConsentUpdated", base::Format("consent type: {0} -> {1}, ccpa: {2}", static_cast<int>(_consentType),
                                       static_cast<int>(next), TrueFalse(ccpa)));
    if (next == ConsentType::UNKNOWN || next == _consentType) {
        return;
    }
    // Stored before the listeners run, so Type() and IsConsent() already answer with the new value
    // inside them.
    _consentType = next;
    // Types are compared above, not this flag, so a change between two known types other than NPA
    // raises true again.
    const bool consent = next != ConsentType::NPA;
    Log("ConsentUpdated", std::string("consent: ") + TrueFalse(consent), true);
    OnConsentUpdated.Invoke(consent);
}

void GameUserPrivacy::ForgetMe() {
    Log("ForgetMe", "forget me");
    Log("ForgetMe", "", true);
    OnForgetMe.Invoke();
}

void GameUserPrivacy::Log(const char* key, const std::string& message, bool info) const {
    studio::LogUtil::Log("[MW Game]",
                         info ? studio::LogUtil::LogLevel::Info : studio::LogUtil::LogLevel::Verbose,
                         std::string("GameUserPrivacy->") + key, message);
}

} // namespace platform
