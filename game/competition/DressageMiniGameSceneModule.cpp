/*
 * Creates the duel data with its three trot times at 6 and binds it by type, so injected users
 * share one instance.
 */
#include "game/competition/DressageMiniGameSceneModule.h"

#include "game/competition/DressageMiniGameData.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(game::DressageMiniGameSceneModule)

namespace game {

void DressageMiniGameSceneModule::InitDatas() {
    _data = std::make_shared<DressageMiniGameData>();
    _data->TrotTime_1 = 6;
    _data->TrotTime_2 = 6;
    _data->TrotTime_3 = 6;
    BindValue<DressageMiniGameData>(_data);
}

} // namespace game
