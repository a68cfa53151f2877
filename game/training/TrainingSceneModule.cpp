/*
 * Binds a fresh TrainingData with a time scale of 1 and a step count of 50 when the scene's data
 * is set up, and on clean-up unbinds it before dropping its own reference.
 */
#include "game/training/TrainingSceneModule.h"

#include "game/training/TrainingData.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::TrainingSceneModule)

namespace game {

void TrainingSceneModule::InitDatas() {
    studio::MirraSceneModuleBase::InitDatas();
    _data = std::make_shared<TrainingData>();
    _data->trainingTimeScale = 1.0f;
    _data->stepCount = 50;
    studio::MirraRoot::BindValue<TrainingData>(_data);
}

void TrainingSceneModule::CleanDatas() {
    studio::MirraRoot::Unbind<TrainingData>();
    _data.reset();
    studio::MirraSceneModuleBase::CleanDatas();
}

} // namespace game
