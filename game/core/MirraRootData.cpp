/*
 * Gives static access to shared game objects. Only the record model is cached here; the other two
 * are asked of their providers on each call.
 */
#include "game/core/MirraRootData.h"

#include "game/core/GameHooks.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/IBuildingRecords.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct Cache {
    std::shared_ptr<GameRecordStateModel> _RecordState;
};

Cache& TheCache() {
    return studio::detail::World<Cache>();
}

} // namespace

std::shared_ptr<GameRecordStateModel> MirraRootData::recordState() {
    Cache& cache = TheCache();
    // A null answer is not final: the lookup is repeated on each call until the context returns a
    // model.
    if (cache._RecordState == nullptr) {
        cache._RecordState = studio::MirraRoot::GetInstance<GameRecordStateModel>();
    }
    return cache._RecordState;
}

BuildingStateManager* MirraRootData::buildState() {
    return BuildingRecords().BuildingStateManagerInPlay();
}

online::FestivalControl* MirraRootData::FestivalControl() {
    return GameHooks::FestivalControlInPlay();
}

} // namespace game
