#pragma once
// StableSceneModule: the scene module of the stables scene. The engine owns the component; it lives until the start module removes it.

#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class StableSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(StableSceneModule, "game::StableSceneModule")
    HF_INJECTABLE(StableSceneModule, studio::MirraSceneModuleBase);

public:
    StableSceneModule() = default;
    StableSceneModule(const StableSceneModule&) = default;
};

} // namespace game
