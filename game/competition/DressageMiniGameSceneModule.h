#pragma once
// DressageMiniGameSceneModule: the dressage mini-game's module in the main controller's container. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class DressageMiniGameSceneModule : public studio::MirraModuleBase {
    HF_COMPONENT(DressageMiniGameSceneModule, "game::DressageMiniGameSceneModule")
    HF_INJECTABLE(DressageMiniGameSceneModule, studio::MirraModuleBase);

public:
    DressageMiniGameSceneModule() = default;
    DressageMiniGameSceneModule(const DressageMiniGameSceneModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace game
