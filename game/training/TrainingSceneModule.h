#pragma once
// TrainingSceneModule: the scene module of the training scene. While the scene is loaded it binds
// one run state of the training games (TrainingData) into the scene's context. The engine owns the
// component; it lives until the start module removes it.

#include "studio/core/scenes/MirraSceneModuleBase.h"

#include <memory>

namespace game {

class TrainingData;

class TrainingSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(TrainingSceneModule, "game::TrainingSceneModule")
    HF_INJECTABLE(TrainingSceneModule, studio::MirraSceneModuleBase);

public:
    TrainingSceneModule() = default;
    TrainingSceneModule(const TrainingSceneModule& other) : studio::MirraSceneModuleBase(other) {}

    // The bound run state; none outside the scene.
    const std::shared_ptr<TrainingData>& data() const { return _data; }

protected:
    void InitDatas() override;
    void CleanDatas() override;

private:
    std::shared_ptr<TrainingData> _data;
};

} // namespace game
