/*
 * Passes privacy messages on to LMKPrivacySettings. A constant table pairs each message name with
 * a free function in this file, and Routes() hands that table to the LMKReceiver base. The
 * handlers keep no state; only the remote consent message has a body that is read.
 */
#include "platform/publishing/PrivacySettingsDelegate.h"
#include "platform/LMKPrivacySettings.h"
#include "runtime/engine/core/Debug.h"

#include <optional>
#include <string>
#include <vector>

HF_REGISTER_COMPONENT(platform::PrivacySettingsDelegate)

namespace platform {

namespace {

void OnRemoteConsentModeReady(const LMKMessage* body, const std::string&) {
    const long long type = body->Int("consentFormType", 0);
    // The range test comes before the cast so that an unknown number cannot become an enum value:
    // 2 is cast as it stands, while 3 or -1 gives NONE. A missing field reads as 0.
    const auto form = type >= 0 && type <= 2 ? static_cast<ConsentFormType>(type) : ConsentFormType::NONE;
    auto& event = LMKPrivacySettings::OnRemoteConsentModeReadyEvent();
    if (event.ListenerCount() == 0) {
        engine::Debug::LogWarning(
            "LMKPrivacySettings::OnRemoteConsentModeReadyEvent fired but no one is registered to it.");
    }
    // Runs even after the warning above; the form type is not kept here for a listener that
    // registers later.
    event.Invoke(form);
}

void OnPrivacySettingsPopUpClosed(const LMKMessage*, const std::string&) {
    LMKPrivacySettings::NotifyPrivacySettingsClosed();
}

void OnConsentProcessDone(const LMKMessage*, const std::string&) {
    LMKPrivacySettings::OnConsentProcessDoneEvent().Invoke();
}

void OnConsentUpdate(const LMKMessage*, const std::string&) {
    LMKPrivacySettings::onConsentUpdateEvent().Invoke();
}

void OnForgetMe(const LMKMessage*, const std::string&) {
    LMKPrivacySettings::OnForgetMeEvent().Invoke();
}

const LMKReceiver::Route kPrivacySettingsDelegateRoutes[] = {
    {"OnRemoteConsentModeReady", true, &OnRemoteConsentModeReady,
     "LMKPrivacySettings::OnRemoteConsentModeReady failed to serialize message."},
    {"OnPrivacySettingsPopUpClosed", false, &OnPrivacySettingsPopUpClosed},
    {"OnConsentProcessDone", false, &OnConsentProcessDone},
    {"OnConsentUpdate", false, &OnConsentUpdate},
    {"OnForgetMe", false, &OnForgetMe},
};

} // namespace

std::span<const LMKReceiver::Route> PrivacySettingsDelegate::Routes() const {
    return kPrivacySettingsDelegateRoutes;
}

} // namespace platform
