/*
 * Puts the level-info manager on the module's own object, reusing one that is already there, and
 * binds it in the context. Clean-up unbinds it before the base class cleans up, and leaves the
 * component in place.
 */
#include "game/competition/LevelInfoModule.h"

#include "game/competition/LevelInfoManager.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::LevelInfoModule)

namespace game {

void LevelInfoModule::InitObjects() {
    studio::MirraModuleBase::InitObjects();
    LevelInfoManager* manager = gameObject()->GetComponent<LevelInfoManager>();
    if (manager == nullptr) {
        manager = gameObject()->AddComponent<LevelInfoManager>();
    }
    BindValue<LevelInfoManager>(manager);
}

void LevelInfoModule::CleanObjects() {
    Unbind<LevelInfoManager>();
    studio::MirraModuleBase::CleanObjects();
}

} // namespace game
