/*
 * Starts a deferred load for each name and counts the ends down in state the done handlers share,
 * so whichever ends last delivers the map. A load may end inside Start or frames later; the shared
 * pointers keep map, count and handler alive after the function has returned.
 */
#include "framework/kernel/assets/ResourceBatch.h"

#include <utility>

namespace fw {

void LoadResourceBatch(IAssetManager& manager, const std::vector<std::string>& names,
                       LoadedResourcesHandler handler) {
    auto resources = std::make_shared<LoadedResources>();
    if (names.empty()) {
        if (handler) {
            handler(*resources);
        }
        return;
    }
    auto pending = std::make_shared<std::size_t>(names.size());
    auto shared = std::make_shared<LoadedResourcesHandler>(std::move(handler));
    for (const std::string& name : names) {
        AssetTaskPtr loader = manager.LoadResource(name, ResourceType::Any());
        if (!loader) {
            --*pending;
            continue;
        }
        // Weak: the handler lives in the loader's own done event.
        std::weak_ptr<AssetTask> weak = loader;
        loader->Start(
            [weak, name, resources, pending, shared](TaskEnding ending) {
                if (*pending == 0) {
                    return;
                }
                if (TaskEndingExtensions::IsOk(ending)) {
                    if (auto self = weak.lock()) {
                        resources->Set(name, self->Result());
                    }
                }
                if (--*pending == 0 && *shared) {
                    // Emptied before the call, so the check after the loop does not call it again
                    // when the last load ended inside Start.
                    auto call = std::exchange(*shared, nullptr);
                    call(*resources);
                }
            },
            -1.0f);
    }
    // Also holds when the last name gave no loader and the earlier loads ended inside Start: with
    // two names, 2 to 1 to 0.
    if (*pending == 0 && *shared) {
        // Every loader was refused before it could start.
        auto call = std::exchange(*shared, nullptr);
        call(*resources);
    }
}

} // namespace fw
