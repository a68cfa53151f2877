#pragma once
// VipStorePlayIPurchesAudio: plays the VIP tile's purchase sound; the tile's template binds it.
// Owned by the engine, on the tile.

#include "runtime/engine/core/MonoBehaviour.h"

namespace game {

class VipStorePlayIPurchesAudio : public engine::MonoBehaviour {
    HF_COMPONENT(VipStorePlayIPurchesAudio, "game::VipStorePlayIPurchesAudio")
public:
    static constexpr const char* kSound = "present_tap";

    void PlayAudio();
};

} // namespace game
