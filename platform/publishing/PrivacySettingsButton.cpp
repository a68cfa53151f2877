/*
 * Switches between the privacy settings button and the two original objects according to the
 * stored consent, first in Start and once more at the first new session after it.
 */
#include "platform/publishing/PrivacySettingsButton.h"

#include "platform/LMKCore.h"
#include "platform/LMKPrivacySettings.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(platform::PrivacySettingsButton)

namespace platform {

bool PrivacySettingsButton::ShouldShowPrivacySettings() {
    const ConsentType consent = LMKPrivacySettings::CustomConsentGetConsent();
    return consent == ConsentType::NPA || consent == ConsentType::PA;
}

void PrivacySettingsButton::Show(bool show) {
    gameObject()->SetActive(show);
    // The originals take the opposite state of the button, and either may be unset.
    for (engine::GameObject* origin : {m_OriginPrivacyPolicy.get(), m_OriginTermsofUes.get()}) {
        if (origin != nullptr) {
            origin->SetActive(!show);
        }
    }
}

void PrivacySettingsButton::Start() {
    engine::Debug::Log("PrivacySettingsButton:: Start");
    const bool show = ShouldShowPrivacySettings();
    if (!show) {
        engine::Debug::Log("PrivacySettingsButton:: Start : Removing button");
    }
    Show(show);
    // Subscribed even when the button was just deactivated, so that a consent known only at the
    // new session can still bring it back.
    _newSession = LMKCore::OnNewLMKSessionEvent().SubscribeScoped([this] { OnLpxReady(); });
}

void PrivacySettingsButton::OnLpxReady() {
    engine::Debug::Log("PrivacySettingsButton:: OnLpxReady");
    const bool show = ShouldShowPrivacySettings();
    engine::Debug::Log(show ? "PrivacySettingsButton:: OnLpxReady: Adding button"
                            : "PrivacySettingsButton:: OnLpxReady: Removing button");
    Show(show);
    // Once per button: leaving last, as leaving ends this handler's subscription.
    _newSession.Reset();
}

void PrivacySettingsButton::OnClick() {
    engine::Debug::Log("PrivacySettingsButton:: OnClick");
    LMKPrivacySettings::ShowPrivacySettings(nullptr);
}

void PrivacySettingsButton::OnDestroy() {
    // The handler captures a bare this, so the subscription has to end here if no session ever
    // came.
    _newSession.Reset();
}

} // namespace platform
