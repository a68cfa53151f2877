#pragma once
// CleanStableBgEffectControl: the background of one memory-game grid; it fades in when it is shown
// and fades out on request. Owned by the engine; CleanStableControl shows and hides it.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class CleanStableBgEffectControl : public engine::MonoBehaviour {
    HF_COMPONENT(CleanStableBgEffectControl, "game::CleanStableBgEffectControl")
public:
    CleanStableBgEffectControl() = default;
    CleanStableBgEffectControl(const CleanStableBgEffectControl& other) = default;

    void SetBgDisapper();

protected:
    void OnEnable() override;
};

} // namespace game
