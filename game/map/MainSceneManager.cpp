#include "game/map/MainSceneManager.h"

#include "game/ui/ComPopupManager.h"
#include "online/save/BaaSSaveBridge.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"

namespace game {

namespace {
constexpr const char* kBridge = "BaaSSaveBridge";
}

bool MainSceneManager::HasShowingPopup() const {
    ComPopupManager* popups = ComPopupManager::Instance();
    return popups != nullptr && popups->PopupCount() > 0;
}

void MainSceneManager::RetainProcessLock() {
    isProcessLocking = true;
    engine::Debug::LogWarning(base::Format("{0}->{1}: {2}", kBridge, "RetainProcessLock", engine::Time::frameCount()));
}

engine::Routine MainSceneManager::ReleaseProcessLock() {
    engine::Debug::LogWarning(
        base::Format("{0}->{1}: start: {2}", kBridge, "ReleaseProcessLock", engine::Time::frameCount()));
    isProcessLocking = false;
    co_yield engine::WaitForEndOfFrame{};
    co_yield engine::WaitForEndOfFrame{};
    engine::Debug::LogWarning(
        base::Format("{0}->{1}: end: {2}", kBridge, "ReleaseProcessLock", engine::Time::frameCount()));
}

void MainSceneManager::LaunchStartupFlow() {
    // The flow may outlive this frame; it asks through a Ref so a map that is gone reads as idle.
    engine::Ref<MainSceneManager> self(this);
    online::BaaSSaveBridge::LaunchBaaSStartUpFlow([self] {
        const MainSceneManager* map = self.get();
        return map != nullptr && map->IsBusy();
    });
}

} // namespace game

HF_REGISTER_COMPONENT(game::MainSceneManager)
