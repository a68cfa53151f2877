#pragma once
// TrainingSceneModule: the scene module of the training scene. The engine owns the component; it lives until the start module removes it.

#include "studio/core/scenes/MirraSceneModuleBase.h"

namespace game {

class TrainingSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(TrainingSceneModule, "game::TrainingSceneModule")
    HF_INJECTABLE(TrainingSceneModule, studio::MirraSceneModuleBase);

public:
    TrainingSceneModule() = default;
    TrainingSceneModule(const TrainingSceneModule& other) : studio::MirraSceneModuleBase(other) {}
};

} // namespace game
