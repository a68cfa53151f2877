#pragma once
// MusicToggleButtonView: the player's music switch. It shows the player's own stored mute of
// the Music layer ("MUSIC ON" / "MUSIC OFF"); a click unmutes the layer and plays the general
// button click on it, or mutes it. Owned by the engine.

#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/ToggleButtonView.h"

#include <memory>

namespace fw {

class MusicToggleButtonView : public ToggleButtonView {
    HF_COMPONENT(MusicToggleButtonView, "fw::MusicToggleButtonView")
    HF_INJECTABLE(MusicToggleButtonView, ToggleButtonView);

public:
    MusicToggleButtonView() = default;
    MusicToggleButtonView(const MusicToggleButtonView& other) : ToggleButtonView(other) {}

    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    void OnClick() override;

protected:
    bool IsOn() override;
    std::string OnText() const override { return "MUSIC ON"; }
    std::string OffText() const override { return "MUSIC OFF"; }
};

} // namespace fw
