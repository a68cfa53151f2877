#pragma once
// MirraPrivacyPolicyButton: the store screen's link to the privacy policy page. A tap opens the page through the
// device's plug-ins and nothing else (no click sound, no click signal). Owned by the engine.

#include "studio/ui/MirraUINormalButton.h"

#include <functional>

namespace game {

class MirraPrivacyPolicyButton : public studio::MirraUINormalButton {
    HF_COMPONENT(MirraPrivacyPolicyButton, "game::MirraPrivacyPolicyButton")
    HF_INJECTABLE(MirraPrivacyPolicyButton, studio::MirraUINormalButton);

public:
    MirraPrivacyPolicyButton() = default;
    MirraPrivacyPolicyButton(const MirraPrivacyPolicyButton&) = default;

    // Replaces how the page opens, per engine world; none: the plug-in manager's showPrivacyPolicy.
    static void set_OpenPage(std::function<void()> open);

    void OnClick() override;
};

} // namespace game
