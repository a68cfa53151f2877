/*
 * Sets up the ride's pack after the base module's objects and unbinds it before the base clean-up,
 * so that the two steps mirror each other; packManager() gives null until InitObjects has run.
 */
#include "game/training/FreeRideSceneModule.h"

#include "game/training/PackManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::FreeRideSceneModule)

namespace game {

PackManager* FreeRideSceneModule::packManager() const {
    return _packManager.get();
}

void FreeRideSceneModule::InitObjects() {
    studio::MirraSceneModuleBase::InitObjects();
    PackManager* pack = gameObject()->AddComponent<PackManager>();
    _packManager = engine::Ref<PackManager>(pack);
    studio::MirraRoot::BindValue<PackManager>(pack);
}

void FreeRideSceneModule::CleanObjects() {
    studio::MirraRoot::Unbind<PackManager>();
    studio::MirraSceneModuleBase::CleanObjects();
}

} // namespace game
