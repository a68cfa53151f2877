#include "platform/OnSceneUnloadCrashTools.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/scenes/SceneManager.h"

namespace platform {

void OnSceneUnloadCrashTools::OnDestroy() {
    if (crashTools) {
        // The scene this object lives in is the one closing; the active scene may already be the next.
        engine::Scene scene = gameObject()->scene();
        const std::string name =
            scene.IsValid() ? scene.name() : engine::SceneManager::GetActiveScene().name();
        crashTools->AddBreadCrumb("On scene closing: " + name);
    }
    fw::GameView::OnDestroy();
}

} // namespace platform

HF_REGISTER_COMPONENT(platform::OnSceneUnloadCrashTools)

HF_TEMPLATE("Debug/OnSceneUnloadCrashToolsImpl", [] {
    auto* go = engine::GameObject::Create("OnSceneUnloadCrashTools");
    go->AddComponent<platform::OnSceneUnloadCrashTools>();
    return go;
})
