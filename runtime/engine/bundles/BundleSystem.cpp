/*
 * Holds, for each engine, the loaded bundles, the work waiting for the next frame and the assets
 * left behind by unloaded bundles. BindBundles connects RunQueued to the start of a frame; without
 * it, queued loads finish only when completed on demand.
 */
#include "runtime/engine/bundles/BundleSystem.h"

#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/Engine.h"

#include <stdexcept>

namespace engine {

namespace {
// An empty marker service: its presence means the frame hook is installed. BundleSystem can't
// serve as the mark, since Current() may have created it before BindBundles ran.
struct BundleBinding {};
} // namespace

BundleSystem::~BundleSystem() {
    // The engine is going away: its bundles go with everything they loaded.
    const auto bundles = bundles_;
    for (const Ref<AssetBundle>& r : bundles) {
        if (AssetBundle* b = r.get()) {
            // The assets go first, because the bundle that lists them is gone after Free.
            b->FreeAssets();
            if (ObjectRegistry* reg = ObjectRegistry::Current()) {
                reg->Free(b->handle());
            }
        }
    }
    if (ObjectRegistry* reg = ObjectRegistry::Current()) {
        for (ObjectHandle h : orphans_) {
            reg->Free(h);
        }
    }
}

BundleSystem& BundleSystem::Current() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("AssetBundle needs an engine: create one before loading bundles");
    }
    return engine->Service<BundleSystem>();
}

std::vector<AssetBundle*> BundleSystem::Loaded() const {
    std::vector<AssetBundle*> out;
    for (const Ref<AssetBundle>& r : bundles_) {
        if (AssetBundle* b = r.get()) {
            out.push_back(b);
        }
    }
    return out;
}

void BundleSystem::Add(AssetBundle& bundle) {
    bundles_.emplace_back(&bundle);
}

void BundleSystem::Remove(const AssetBundle& bundle) {
    // Also drops entries whose bundle no longer exists.
    std::erase_if(bundles_, [&](const Ref<AssetBundle>& r) { return !r || r.get() == &bundle; });
}

void BundleSystem::Queue(std::function<void()> work) {
    queued_.push_back(std::move(work));
}

void BundleSystem::RunQueued() {
    // Takes the queue out first, so work that queues more neither disturbs this loop nor runs
    // before the next call.
    auto batch = std::exchange(queued_, {});
    for (auto& work : batch) {
        work();
    }
}

void BindBundles(Engine& engine) {
    if (engine.FindService<BundleBinding>() != nullptr) {
        return;
    }
    engine.Service<BundleBinding>();
    BundleSystem& system = engine.Service<BundleSystem>();
    engine.AddPhaseHook(Engine::Phase::FrameStart, [&system] { system.RunQueued(); });
}

} // namespace engine
