/*
 * Attaches GameGoodsControl to the module's own game object in InitObjects, once the base class
 * has finished its own step.
 */
#include "game/core/GameGoodsModule.h"

#include "game/core/GameGoodsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

void GameGoodsModule::InitObjects() {
    studio::MirraModuleBase::InitObjects();
    gameObject()->AddComponent<GameGoodsControl>();
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameGoodsModule)
