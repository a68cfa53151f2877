#pragma once
// MirraTermsOfUseButton: the store screen's link to the terms of use page. A tap opens the page through the
// device's plug-ins and nothing else (no click sound, no click signal). Owned by the engine.

#include "studio/ui/MirraUINormalButton.h"

#include <functional>

namespace game {

class MirraTermsOfUseButton : public studio::MirraUINormalButton {
    HF_COMPONENT(MirraTermsOfUseButton, "game::MirraTermsOfUseButton")
    HF_INJECTABLE(MirraTermsOfUseButton, studio::MirraUINormalButton);

public:
    MirraTermsOfUseButton() = default;
    MirraTermsOfUseButton(const MirraTermsOfUseButton&) = default;

    // Replaces how the page opens, per engine world; none: the plug-in manager's showTermsOfUse.
    static void set_OpenPage(std::function<void()> open);

    void OnClick() override;
};

} // namespace game
