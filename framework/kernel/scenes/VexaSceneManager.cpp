#include "framework/kernel/scenes/VexaSceneManager.h"

#include "framework/core/logging/CoreLogger.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"

namespace fw {

void VexaSceneManager::SwitchScene(const std::string& sceneName) {
    LoggerModules::Register();
    if (!engine::SceneRegistry::FindByName(sceneName)) {
        CoreLogger::LogError(LoggerModules::SceneManager, "cannot switch to unknown scene " + sceneName);
        return;
    }
    _requested = sceneName;
    CoreLogger::LogNotice(LoggerModules::SceneManager, "switching to scene " + sceneName);
    engine::SceneManager::LoadScene(sceneName);
}

} // namespace fw
