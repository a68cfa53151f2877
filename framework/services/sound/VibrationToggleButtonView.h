#pragma once
// VibrationToggleButtonView: the player's vibration switch, kept in the settings record. A click
// plays the general button click, flips the switch and refreshes ("VIBRATE ON" / "VIBRATE OFF").
// VibrationSignal (no arguments) is the game's vibration request. Owned by the engine.

#include "framework/data/SettingsStateModel.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/ToggleButtonView.h"
#include "runtime/inject/Signal.h"

#include <memory>

namespace fw {

class VibrationSignal : public inject::Signal<> {};

class VibrationToggleButtonView : public ToggleButtonView {
    HF_COMPONENT(VibrationToggleButtonView, "fw::VibrationToggleButtonView")
    HF_INJECTABLE(VibrationToggleButtonView, ToggleButtonView);

public:
    VibrationToggleButtonView() = default;
    VibrationToggleButtonView(const VibrationToggleButtonView& other) : ToggleButtonView(other) {}

    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);
    HF_INJECT(std::shared_ptr<SettingsStateModel>, settingsStateModel);

    void OnClick() override;

protected:
    bool IsOn() override;
    std::string OnText() const override { return "VIBRATE ON"; }
    std::string OffText() const override { return "VIBRATE OFF"; }
};

} // namespace fw
