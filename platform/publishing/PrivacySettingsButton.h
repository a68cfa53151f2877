#pragma once
// PrivacySettingsButton: the settings screen's button that opens the publisher SDK's privacy
// screen. It shows only while the SDK's consent is NPA or PA; otherwise the game's own privacy
// policy and terms-of-use objects show in its place. It decides at start and again once when the
// SDK starts a new session. Owned by the engine; it lives with its object.
#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace platform {

class PrivacySettingsButton : public engine::MonoBehaviour {
    HF_COMPONENT(PrivacySettingsButton, "platform::PrivacySettingsButton")
public:
    PrivacySettingsButton() = default;
    PrivacySettingsButton(const PrivacySettingsButton& other)
        : engine::MonoBehaviour(other), m_OriginPrivacyPolicy(other.m_OriginPrivacyPolicy),
          m_OriginTermsofUes(other.m_OriginTermsofUes) {}

    engine::Ref<engine::GameObject> m_OriginPrivacyPolicy;
    engine::Ref<engine::GameObject> m_OriginTermsofUes;

    static bool ShouldShowPrivacySettings();
    void Start() override;
    void OnClick();
    void OnDestroy() override;

private:
    void OnLpxReady();
    void Show(bool show);

    base::Subscription _newSession;
};

} // namespace platform
