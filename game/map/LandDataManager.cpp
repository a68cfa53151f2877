#include "game/map/LandDataManager.h"

#include "game/core/GameSaveModule.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {
struct LandWorld {
    bool forceDry = false;
};
} // namespace

bool LandDataManager::HasGrowingLand() const {
    return std::any_of(landDatas.begin(), landDatas.end(), [](const LandStruct& land) { return land.IsGrowing(); });
}

void LandDataManager::ForceReset() {
    landDatas.clear();
    studio::detail::World<LandWorld>().forceDry = true;
    auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>();
    if (!save) {
        engine::Debug::LogError("LandDataManager->ForceReset: no game save; the plots start empty");
        return;
    }
    const json::Tree& land = save->LandSaveData();
    if (!land.is_object() || !land.contains("landDatas")) {
        return;
    }
    auto plots = json::FromTree<std::vector<LandStruct>>(land.at("landDatas"));
    if (!plots) {
        engine::Debug::LogError("LandDataManager->ForceReset: the stored plots do not read; the plots start empty");
        return;
    }
    landDatas = std::move(plots.value());
}

bool LandDataManager::ForceDryPending(bool take) {
    bool& flag = studio::detail::World<LandWorld>().forceDry;
    const bool pending = flag;
    if (take) {
        flag = false;
    }
    return pending;
}

} // namespace game

HF_REGISTER_COMPONENT(game::LandDataManager)
