// The game's base reaches the map through its hook (GameHooks.h) and the building records through
// their interface (IBuildingRecords.h).

#include "game/core/GameHooks.h"
#include "game/core/IBuildingRecords.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/ComSiloUpdatePopup.h"
#include "game/map/MainSceneManager.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraSceneModuleBase.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game {

namespace {

// Looks the manager up afresh on each call and gives null while none is bound, so every caller
// here tests the result.
std::shared_ptr<BuildingStateManager> BoundBuildingStates() {
    return studio::MirraRoot::TryGetInstance<BuildingStateManager>();
}

// The slot in which BuildingStateManagerInPlay keeps its manager between calls; it lives in the
// singleton world, not in the records object.
struct BuildingStatesInPlay {
    engine::Ref<BuildingStateManager> manager;
};

// Does nothing when no scene module is bound or when its scene manager is not a MainSceneManager;
// the cast also yields null for a null manager.
const base::Hook<void()>::Registrar kMapHookLaunchStartupFlow{
    GameHooks::LaunchMapStartupFlow, [] {
        auto module = studio::MirraRoot::TryGetInstance<studio::MirraSceneModuleBase>();
        if (!module) {
            return;
        }
        if (auto* map = dynamic_cast<MainSceneManager*>(module->SceneManager())) {
            map->LaunchStartupFlow();
        }
    }};

// The building state manager bound in the game context at each call.
class BoundBuildingRecords final : public IBuildingRecords {
public:
    bool BuildingStatesReady() override { return BoundBuildingStates() != nullptr; }

    // Null when no manager is bound. The shared pointer held here ends with the call, so the
    // result does not keep the manager alive.
    BuildingStateStruct* FindBuildingState(BuildingType type) override {
        auto manager = BoundBuildingStates();
        return manager ? manager->GetBuildingStateStruct(type) : nullptr;
    }

    // Asks the class, not an instance, so it needs no bound manager.
    std::vector<BuildingType> KeptBuildingTypes() override { return BuildingStateManager::initTypes(); }

    void RecoverBuildingUpgrade(BuildingType type) override {
        if (auto manager = BoundBuildingStates()) {
            manager->DoUpgradeRecover(type);
        }
    }

    void ShowBuildingUpgradePopup(const BuildingStateStruct& state, std::function<void(bool)> done) override {
        ComSiloUpdatePopup::Create(state, std::move(done));
    }

    std::shared_ptr<BuildingStateManager> FindBuildingStateManager() override {
        return BoundBuildingStates();
    }

    // Unlike the other lookups, this one keeps its result and asks MirraRoot again only once the
    // kept manager is no longer alive. It goes through GetInstance instead of TryGetInstance.
    BuildingStateManager* BuildingStateManagerInPlay() override {
        engine::Ref<BuildingStateManager>& cached = studio::detail::World<BuildingStatesInPlay>().manager;
        if (!cached.IsAlive()) {
            cached = studio::MirraRoot::GetInstance<BuildingStateManager>().get();
        }
        return cached.get();
    }
};

BoundBuildingRecords kBoundBuildingRecords;

} // namespace

// Stands below kBoundBuildingRecords because objects in one source file are constructed in order:
// the records object exists before it is registered.
const base::Provided<IBuildingRecords>::Registrar kBoundBuildingRecordsRow{kBoundBuildingRecords};

} // namespace game
