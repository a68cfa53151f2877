/*
 * Turns the configured name lists into one caching routine, offered either as a load action or as
 * a preload action of a scene switch. Both ways go through the factory from Action, which calls
 * Load each time it is invoked.
 */
#include "framework/kernel/scenes/ResourcesLoader.h"

#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/EnumerableAction.h"
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/boot/GameApplication.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

namespace {


// Joins the lists in order and keeps duplicates: {a, b}, an empty entry and {b} give a, b, b.
std::vector<std::string> AllNames(const std::vector<ResourcesLoader::ListRef>& lists) {
    std::vector<std::string> names;
    for (const auto& list : lists) {
        if (list) {
            names.insert(names.end(), list->strings.begin(), list->strings.end());
        }
    }
    return names;
}

} // namespace

engine::RoutineFactory ResourcesLoader::Action() {
    // Captures a handle, not a bare pointer, because the factory may be invoked after the
    // component is gone; the lists are therefore read at invocation.
    return [self = engine::Ref<ResourcesLoader>(this)]() -> engine::Routine {
        if (ResourcesLoader* loader = self.get()) {
            return loader->Load();
        }
        return EnumerableAction::NullAction();
    };
}

std::string ResourcesLoader::Name() const {
    const engine::GameObject* go = gameObject();
    return go != nullptr ? go->name() : std::string();
}

// A plain function, not a coroutine: its body runs in full when called, so progress is already 1
// before the returned routine does any caching.
engine::Routine ResourcesLoader::Load() {
    _progress = 0.0f;
    GameApplication* kernel = GameApplication::Instance();
    IAssetManager* assets = kernel != nullptr ? kernel->AssetManager() : nullptr;
    if (assets == nullptr) {
        CoreLogger::LogError(SceneManagerLog(), base::Format("{0}: no asset manager to cache bundles and resources with; "
                                                 "nothing is cached",
                                                 Name()));
        _progress = 1.0f;
        return EnumerableAction::NullAction();
    }
    engine::RoutineFactory resourceCacher = assets->GetResourceCacher(AllNames(resourceLists));
    engine::RoutineFactory bundleCacher = assets->GetBundleCacher(AllNames(bundleLists));
    _progress = 1.0f;
    // Concat yields a factory; the trailing call makes the routine from it.
    return EnumerableAction::Concat(std::move(bundleCacher), std::move(resourceCacher))();
}

EnumerableActionPtr<> ResourcesLoader::PreloadAction() {
    return EnumerableAction::Create(Action(), 1, Name());
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::ResourcesLoader)
