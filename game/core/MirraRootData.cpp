#include "game/core/MirraRootData.h"

#include "game/core/GameRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "online/liveops/FestivalControl.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

namespace {

struct Cache {
    std::shared_ptr<GameRecordStateModel> _RecordState;
    engine::Ref<BuildingStateManager> _buildingStateManager;
    engine::Ref<online::FestivalControl> festivalControl;
};

Cache& TheCache() {
    return studio::detail::World<Cache>();
}

template <class T> T* Live(engine::Ref<T>& cached) {
    if (!cached.IsAlive()) {
        cached = studio::MirraRoot::GetInstance<T>().get();
    }
    return cached.get();
}

} // namespace

std::shared_ptr<GameRecordStateModel> MirraRootData::recordState() {
    Cache& cache = TheCache();
    if (cache._RecordState == nullptr) {
        cache._RecordState = studio::MirraRoot::GetInstance<GameRecordStateModel>();
    }
    return cache._RecordState;
}

BuildingStateManager* MirraRootData::buildState() {
    return Live(TheCache()._buildingStateManager);
}

online::FestivalControl* MirraRootData::FestivalControl() {
    return Live(TheCache().festivalControl);
}

} // namespace game
