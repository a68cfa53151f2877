/*
 * Tells the module manager, after the base Awake, that gameplay loading has ended and the start
 * page step has begun, and closes that step before the base OnDestroy runs.
 */
#include "online/save/game/StartPageSceneManager.h"

#include "game/core/GameModuleManager.h"
#include "runtime/engine/core/ComponentType.h"

HF_REGISTER_COMPONENT(online::StartPageSceneManager)

namespace online {

void StartPageSceneManager::Awake() {
    game::GameGenericSceneBase::Awake();
    if (game::GameModuleManager* modules = game::GameModuleManager::Instance()) {
        modules->MarkGameplayLoadingEnded();
        modules->OnTrackStepStartPageStart();
    }
}

void StartPageSceneManager::OnDestroy() {
    // Asked before Instance, so a scene dying during the manager's own teardown does not call into
    // it.
    if (!game::GameModuleManager::IsOnDestroying()) {
        if (game::GameModuleManager* modules = game::GameModuleManager::Instance()) {
            modules->OnTrackStepStartPageEnd();
        }
    }
    game::GameGenericSceneBase::OnDestroy();
}

} // namespace online
