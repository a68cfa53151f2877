#pragma once
// StagingNakamaTestButton: the layer-2 menu's button that opens the staging sign-in test popup. It
// uses the button on its own object. Owned by the engine; a component of the menu entry's object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace debugtools {

class StagingNakamaTestButton : public engine::MonoBehaviour {
    HF_COMPONENT(StagingNakamaTestButton, "debugtools::StagingNakamaTestButton")
public:
    StagingNakamaTestButton() = default;
    StagingNakamaTestButton(const StagingNakamaTestButton& other) = default;

    void Awake() override;
};

} // namespace debugtools
