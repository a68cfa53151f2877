#pragma once
// IAssetManager: the kernel's service for engine resources by resource path. AssetManager serves
// assets from downloaded bundles named by an asset catalog, falling back to the built-in resources;
// VexaAssetManager serves the built-in resources only. A missing asset never fails a load: the
// immediate form returns null and a deferred load ends Done without a result. The kernel owns the
// instance its service resolution chose (GameApplication::AssetManager()). Main thread only.
#include "framework/core/collections/DefaultingDictionary.h"
#include "framework/core/tasks/ITask.h"
#include "framework/kernel/assets/ResourceType.h"
#include "framework/kernel/boot/IService.h"
#include "framework/kernel/scenes/IResourceLibrary.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// A deferred load's task: its result is the asset, empty when none was found.
using AssetTask = ITask<engine::Ref<engine::Object>>;
using AssetTaskPtr = std::shared_ptr<AssetTask>;
// What a batch load delivers: name -> asset; a name that loaded nothing reads as an empty Ref.
using LoadedResources = DefaultingDictionary<std::string, engine::Ref<engine::Object>>;
using LoadedResourcesHandler = std::function<void(const LoadedResources&)>;

class IAssetManager : public virtual IService, public IResourceLibrary {
public:
    // The immediate load of the resource of that name and type; null when there is none. The same
    // as the flagged form with isCascading false.
    virtual engine::Object* GetResource(const std::string& name, const ResourceType& type) = 0;
    // With isCascading, a manager that knows the framework's resource folders looks there first.
    virtual engine::Object* GetResource(const std::string& name, const ResourceType& type, bool isCascading) = 0;
    // The library form, for callers that hold the manager as a resource library: the type is only a
    // test, so every kind of resource at the path is tried.
    engine::Object* FindResource(const std::string& name, TypeTest isType, bool isCascading) override {
        return GetResource(name, ResourceType::Matching(isType), isCascading);
    }

    // Typed immediate loads through the manager (they hide the library's test-only forms).
    template <class T> T* GetResource(const std::string& name) {
        return static_cast<T*>(GetResource(name, ResourceType::Of<T>()));
    }
    template <class T> T* GetResource(const std::string& name, bool isCascading) {
        return static_cast<T*>(GetResource(name, ResourceType::Of<T>(), isCascading));
    }
    // The immediate load by path; the same as GetResource<T>(path).
    template <class T> T* Load(const std::string& path) { return GetResource<T>(path); }

    // A new task that loads the asset when started (not started here).
    virtual AssetTaskPtr LoadResource(const std::string& path, const ResourceType& type) = 0;
    // Loads every name (as any type) and calls the handler once with all of them; with no names at
    // once.
    virtual void LoadResources(const std::vector<std::string>& names, LoadedResourcesHandler handler) = 0;
    // A routine factory that downloads and caches the named bundles one after another.
    virtual engine::RoutineFactory GetBundleCacher(const std::vector<std::string>& bundleNames) = 0;
    // The bundle cacher of the bundles that hold these resources.
    virtual engine::RoutineFactory GetResourceCacher(const std::vector<std::string>& resourceNames) = 0;

    template <class T> AssetTaskPtr LoadResource(const std::string& path) {
        return LoadResource(path, ResourceType::Of<T>());
    }
    // The asset a finished load task delivered when it is a T.
    template <class T> static T* ResultOf(const AssetTask& task) {
        return dynamic_cast<T*>(task.Result().get());
    }
};

} // namespace fw
