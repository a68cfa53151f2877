#pragma once
// SoundToggleButtonView: the player's sound switch. It shows the player's own stored mute of
// the Main layer ("SOUND ON" / "SOUND OFF"); a click unmutes the layer and plays the general
// button click on it, or mutes it. Owned by the engine.

#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/ToggleButtonView.h"

#include <memory>

namespace fw {

class SoundToggleButtonView : public ToggleButtonView {
    HF_COMPONENT(SoundToggleButtonView, "fw::SoundToggleButtonView")
    HF_INJECTABLE(SoundToggleButtonView, ToggleButtonView);

public:
    SoundToggleButtonView() = default;
    SoundToggleButtonView(const SoundToggleButtonView& other) : ToggleButtonView(other) {}

    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    void OnClick() override;

protected:
    bool IsOn() override;
    std::string OnText() const override { return "SOUND ON"; }
    std::string OffText() const override { return "SOUND OFF"; }
};

} // namespace fw
