#pragma once
// TrainingSceneModule: the scene module of the training scene. While the scene is loaded it binds
// one run state of the training games (TrainingData) into the scene's context. The engine owns the
// component; it lives until the start module removes it.

#include "runtime/base/FreshOnCopy.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"

#include <memory>

namespace game {

class TrainingData;

// What a TrainingSceneModule holds once it runs; a clone of its template starts without it.
struct TrainingSceneModuleHeld {
    std::shared_ptr<TrainingData> _data;
};

class TrainingSceneModule : public studio::MirraSceneModuleBase,
                            private base::FreshOnCopyFields<TrainingSceneModuleHeld> {
    HF_COMPONENT(TrainingSceneModule, "game::TrainingSceneModule")
    HF_INJECTABLE(TrainingSceneModule, studio::MirraSceneModuleBase);

public:
    TrainingSceneModule() = default;
    TrainingSceneModule(const TrainingSceneModule&) = default;

    // The bound run state; none outside the scene.
    const std::shared_ptr<TrainingData>& data() const { return _data; }

protected:
    void InitDatas() override;
    void CleanDatas() override;
};

} // namespace game
