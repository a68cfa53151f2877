#pragma once
// ShowerSceneManager: a bare scene manager with a horse holder, for scenes that only show the
// horse in its washing pose; when the scene plays it sets the horse's animator object straight
// on its holder. The washing flow itself uses CleanSceneManager. Owned by the engine; it lives and
// dies with its scene.

#include "game/core/GameGenericSceneBase.h"
#include "runtime/engine/core/Ref.h"

namespace game {

class ShowerPlayerControl;

class ShowerSceneManager : public GameGenericSceneBase {
    HF_COMPONENT(ShowerSceneManager, "game::ShowerSceneManager")
    HF_INJECTABLE(ShowerSceneManager, GameGenericSceneBase);

public:
    ShowerSceneManager() = default;
    ShowerSceneManager(const ShowerSceneManager&) = default;

    engine::Ref<ShowerPlayerControl> playerControl;

protected:
    void PlayStart() override;
};

} // namespace game
