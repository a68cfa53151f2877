// The game's base reaches the map and its building records through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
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

std::shared_ptr<BuildingStateManager> BoundBuildingStates() {
    return studio::MirraRoot::TryGetInstance<BuildingStateManager>();
}

struct BuildingStatesInPlay {
    engine::Ref<BuildingStateManager> manager;
};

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

const base::Hook<bool()>::Registrar kMapHookStatesReady{GameHooks::BuildingStatesReady,
                                                      [] { return BoundBuildingStates() != nullptr; }};

const base::Hook<BuildingStateStruct*(BuildingType)>::Registrar kMapHookFindState{
    GameHooks::FindBuildingState, [](BuildingType type) -> BuildingStateStruct* {
        auto manager = BoundBuildingStates();
        return manager ? manager->GetBuildingStateStruct(type) : nullptr;
    }};

const base::Hook<std::vector<BuildingType>()>::Registrar kMapHookKeptTypes{
    GameHooks::KeptBuildingTypes, [] { return BuildingStateManager::initTypes(); }};

const base::Hook<void(BuildingType)>::Registrar kMapHookRecoverUpgrade{
    GameHooks::RecoverBuildingUpgrade, [](BuildingType type) {
        if (auto manager = BoundBuildingStates()) {
            manager->DoUpgradeRecover(type);
        }
    }};

const base::Hook<void(const BuildingStateStruct&, std::function<void(bool)>)>::Registrar kMapHookUpgradePopup{
    GameHooks::ShowBuildingUpgradePopup,
    [](const BuildingStateStruct& state, std::function<void(bool)> done) {
        ComSiloUpdatePopup::Create(state, std::move(done));
    }};

const base::Hook<std::shared_ptr<BuildingStateManager>()>::Registrar kMapHookFindManager{
    GameHooks::FindBuildingStateManager, [] { return BoundBuildingStates(); }};

const base::Hook<BuildingStateManager*()>::Registrar kMapHookManagerInPlay{
    GameHooks::BuildingStateManagerInPlay, []() -> BuildingStateManager* {
        engine::Ref<BuildingStateManager>& cached = studio::detail::World<BuildingStatesInPlay>().manager;
        if (!cached.IsAlive()) {
            cached = studio::MirraRoot::GetInstance<BuildingStateManager>().get();
        }
        return cached.get();
    }};

} // namespace

} // namespace game
