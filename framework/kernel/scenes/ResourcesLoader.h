#pragma once
// ResourcesLoader: a load action that caches asset bundles before a scene needs them. Its routine
// asks the kernel's asset manager for the bundle cacher of every name in bundleLists and for the
// resource cacher of every name in resourceLists (each list in order), and runs the two one after
// the other, bundles first. Progress is 1 as soon as the routine has been made, before anything is
// cached. A proxy-loading scene's SceneLoader runs it as one of its load actions; PreloadAction()
// offers the same work to a scene switch's preload actions. Owned by the engine.
#include "framework/core/extensions/PlatformExtensions.h"
#include "framework/core/tasks/IEnumerableAction.h"
#include "framework/kernel/scenes/ISceneLoadAction.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class ResourcesLoader : public engine::MonoBehaviour, public ISceneLoadAction {
    HF_COMPONENT(ResourcesLoader, "fw::ResourcesLoader")
public:
    using ListRef = std::shared_ptr<const StringListAsset>;

    ResourcesLoader() = default;
    ResourcesLoader(const ResourcesLoader& other)
        : engine::MonoBehaviour(other), resourceLists(other.resourceLists), bundleLists(other.bundleLists) {}

    // A factory of Load(); the factory of an empty routine once the component is gone.
    engine::RoutineFactory Action() override;
    float Progress() const override { return _progress; }
    // The name of the component's object.
    std::string Name() const override;

    // Builds the cachers and returns their routine: the bundle cacher, then the resource cacher.
    // Without a kernel or an asset manager it logs an error and returns an empty routine.
    engine::Routine Load();
    // The caching as an action of a scene switch (SwitchScene's preload actions), named as Name().
    EnumerableActionPtr<> PreloadAction();

    // Lists of resource paths whose bundles are cached; an empty entry is skipped.
    std::vector<ListRef> resourceLists;
    // Lists of bundle names to download and cache; an empty entry is skipped.
    std::vector<ListRef> bundleLists;

private:
    float _progress = 0.0f;
};

} // namespace fw
