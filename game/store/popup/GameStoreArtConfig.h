#pragma once
// GameStoreArtConfig: the offset of a backend decoration art from its anchor point. Every anchor
// sits exactly on its point for now.

#include "online/liveops/BEAnchorType.h"
#include "runtime/engine/math/Vector3.h"

namespace game {

class GameStoreArtConfig {
public:
    static engine::Vector3 GetPosition(online::BEAnchorType) { return engine::Vector3::zero(); }
};

} // namespace game
