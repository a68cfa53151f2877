/*
 * Requests a batch of named resources at start, polls for it once per frame, and then answers
 * lookups from what arrived. Load reports done on both of its paths, so a missing asset manager
 * delays nothing.
 */
#include "framework/kernel/scenes/AssetPreloader.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/kernel/boot/GameApplication.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"

#include <memory>
#include <optional>

namespace fw {


void AssetPreloader::Start() {
    StartCoroutine(Load(), "Load");
}

engine::Routine AssetPreloader::Load() {
    GameApplication* kernel = GameApplication::Instance();
    IAssetManager* assets = kernel != nullptr ? kernel->AssetManager() : nullptr;
    if (assets == nullptr) {
        // Without a manager nothing can arrive; the scene must still be able to start.
        const engine::GameObject* go = gameObject();
        CoreLogger::LogError(SceneManagerLog(),
                             base::Format("{0}: no asset manager to preload {1} resources with; the "
                                          "scene starts without them",
                                          go != nullptr ? go->name() : std::string(), resourceNames.size()));
        _done = true;
        co_return;
    }
    // The batch may arrive after this component is gone; its handler only fills this slot.
    auto delivered = std::make_shared<std::optional<LoadedResources>>();
    assets->LoadResources(resourceNames, [delivered](const LoadedResources& resources) {
        // Only the first delivery is kept; a later call of the handler changes nothing.
        if (!delivered->has_value()) {
            *delivered = resources;
        }
    });
    // Tested before the first yield, so a batch delivered during the LoadResources call itself
    // costs no frame.
    while (!delivered->has_value()) {
        co_yield nullptr;
    }
    // Moved in before done is set, so whoever sees the entry as done also finds its resources.
    _resources = std::move(**delivered);
    _done = true;
}

engine::Object* AssetPreloader::FindResource(const std::string& name, TypeTest isType, bool isCascading) {
    (void)isCascading;
    engine::Object* found = _resources.Get(name).get();
    // A null test accepts an object of any type.
    return found != nullptr && (isType == nullptr || isType(found)) ? found : nullptr;
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AssetPreloader)
