#pragma once
// BundleSystem: the per-engine service of asset bundles: the loaded bundles (in load order), the
// asynchronous loads waiting for the next frame, and the unloading of every bundle still loaded
// when the engine goes away. BindBundles installs it and its frame-start hook; the program and
// the test fixture call it once per engine. Owned by the engine's services.

#include "runtime/engine/core/Ref.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class AssetBundle;
class Engine;

class BundleSystem {
public:
    ~BundleSystem();

    std::vector<AssetBundle*> Loaded() const;
    void Add(AssetBundle& bundle);
    void Remove(const AssetBundle& bundle);

    // An asset a bundle loaded and left behind when it was unloaded without its objects.
    void KeepOrphan(ObjectHandle asset) { orphans_.push_back(asset); }

    // Runs at the start of the next frame (or when completed on demand).
    void Queue(std::function<void()> work);
    // Runs the work queued before this call.
    void RunQueued();

    // The engine's system, created on first use; throws std::logic_error without an engine.
    static BundleSystem& Current();

private:
    std::vector<Ref<AssetBundle>> bundles_;
    std::vector<std::function<void()>> queued_;
    std::vector<ObjectHandle> orphans_;
};

void BindBundles(Engine& engine);

} // namespace engine
