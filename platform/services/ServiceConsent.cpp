/*
 * Turns the SDK bridge's current consent type into a yes or no, and joins its two consent notices
 * into one listener.
 */
#include "platform/services/ServiceConsent.h"

#include "platform/LMKPrivacySettings.h"

namespace platform {

bool ServiceConsent::IsGiven() {
    const ConsentType type = LMKPrivacySettings::CustomConsentGetConsent();
    return type != ConsentType::UNKNOWN && type != ConsentType::NPA;
}

// Each subscription holds its own copy of the listener, so the caller's function need not outlive
// the call.
std::vector<base::Subscription> ServiceConsent::OnChange(const std::function<void()>& listener) {
    std::vector<base::Subscription> subscriptions;
    subscriptions.push_back(
        LMKPrivacySettings::OnRemoteConsentModeReadyEvent().SubscribeScoped([listener](ConsentFormType) { listener(); }));
    subscriptions.push_back(LMKPrivacySettings::onConsentUpdateEvent().SubscribeScoped([listener] { listener(); }));
    return subscriptions;
}

} // namespace platform
