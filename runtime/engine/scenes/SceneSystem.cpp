/*
 * Keeps one engine's scenes in scenes_ and carries out their loads and unloads. Requests wait in
 * queued_ as SceneOperation objects until ProcessQueued, or an early CompleteImmediately, hands
 * them to Perform, which calls LoadNow or UnloadNow. Scenes are named by integer handle, and 0
 * stands for no scene. Builders, OnDestroy and event listeners run in the middle of this work and
 * may change the scene list, so code looks a handle up again after such calls instead of keeping a
 * SceneData pointer.
 */
#include "runtime/engine/scenes/SceneSystem.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
// Async loads climb by this much per frame until they hold at 0.9.
constexpr float kAsyncProgressStep = 0.45f;
constexpr float kActivationHold = 0.9f;
} // namespace

bool SceneOperation::CompleteImmediately() {
    if (!isDone() && system_ != nullptr && allowSceneActivation()) {
        // Holds a strong reference, so the operation outlives its removal from the queue.
        auto self = std::static_pointer_cast<SceneOperation>(shared_from_this());
        auto& q = system_->queued_;
        // Leaves the queue before performing, or a later ProcessQueued would meet the operation
        // again.
        q.erase(std::remove(q.begin(), q.end(), self), q.end());
        system_->Perform(*this);
    }
    return isDone();
}

SceneSystem::SceneSystem(Engine& engine) : engine_(engine) {
    auto persistent = std::make_unique<SceneData>();
    // The persistent scene takes handle 1, so the empty scene loaded below gets 2.
    persistent->handle = persistent_ = nextHandle_++;
    persistent->name = "DontDestroyOnLoad";
    persistent->loaded = true;
    persistent->persistent = true;
    scenes_.push_back(std::move(persistent));
    // The engine starts in an empty scene so objects always have one to go into.
    LoadNow(*SceneRegistry::FindByName(SceneRegistry::kEmptySceneName), LoadSceneMode::Single);
}

SceneSystem::~SceneSystem() {
    // Callers may still hold these operations. With system_ null, CompleteImmediately no longer
    // reaches into the destroyed system.
    for (auto& op : queued_) {
        op->system_ = nullptr;
    }
}

// Linear search. The pointer survives growth of scenes_, whose elements are separately allocated,
// but not the removal of that scene.
SceneData* SceneSystem::Get(int handle) {
    for (auto& s : scenes_) {
        if (s->handle == handle) {
            return s.get();
        }
    }
    return nullptr;
}

const SceneData* SceneSystem::Get(int handle) const {
    return const_cast<SceneSystem*>(this)->Get(handle);
}

// A scene still being built is left out, because loaded is set after its builder returns. The
// result is a copy, so callers can erase scenes while looping over it.
std::vector<int> SceneSystem::LoadedHandles() const {
    std::vector<int> out;
    for (const auto& s : scenes_) {
        if (!s->persistent && s->loaded) {
            out.push_back(s->handle);
        }
    }
    return out;
}

std::vector<int> SceneSystem::SearchHandles() const {
    std::vector<int> out = LoadedHandles();
    out.push_back(persistent_);
    return out;
}

bool SceneSystem::SetActive(int handle) {
    SceneData* s = Get(handle);
    if (s == nullptr || !s->loaded || s->persistent) {
        Debug::LogError("SceneManager.SetActiveScene: the scene is not loaded (handle " +
                        std::to_string(handle) + ")");
        return false;
    }
    if (handle != active_) {
        const Scene previous(active_);
        // Changed before the event, so listeners already see the new active scene. Setting the
        // current one again succeeds without an event.
        active_ = handle;
        activeSceneChanged.Invoke(previous, Scene(handle));
    }
    return true;
}

void SceneSystem::AddRoot(int handle, Transform& root) {
    if (SceneData* s = Get(handle)) {
        s->roots.emplace_back(&root);
    }
}

void SceneSystem::RemoveRoot(int handle, const Transform& root) {
    if (SceneData* s = Get(handle)) {
        const ObjectHandle h = root.handle();
        s->roots.erase(std::remove_if(s->roots.begin(), s->roots.end(),
                                      [h](const Ref<Transform>& r) { return r.handle() == h; }),
                       s->roots.end());
    }
}

std::shared_ptr<SceneOperation> SceneSystem::QueueLoad(SceneEntry entry, LoadSceneMode mode, bool async) {
    auto op = std::make_shared<SceneOperation>();
    op->system_ = this;
    op->entry = std::move(entry);
    op->mode = mode;
    op->async = async;
    queued_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneSystem::QueueUnload(int handle) {
    SceneData* s = Get(handle);
    if (s == nullptr || s->persistent) {
        Debug::LogError("SceneManager.UnloadSceneAsync: the scene is not valid or can't be unloaded");
        return nullptr;
    }
    // Counts scenes loaded at request time. With two loaded, a request for each passes here, and
    // Perform refuses the second.
    if (LoadedHandles().size() <= 1 && s->loaded) {
        Debug::LogError("Unloading the last loaded scene '" + s->name +
                        "' is not supported; load another one first");
        return nullptr;
    }
    auto op = std::make_shared<SceneOperation>();
    op->system_ = this;
    op->unload = true;
    op->unloadHandle = handle;
    queued_.push_back(op);
    return op;
}

void SceneSystem::ProcessQueued(int frame) {
    // Takes the whole queue first: requests made by callbacks during the loop land in the fresh
    // queued_ and wait for the next call.
    auto batch = std::exchange(queued_, {});
    for (auto& op : batch) {
        // An operation in this batch may have been finished by CompleteImmediately from an earlier
        // one's callbacks.
        if (op->isDone()) {
            continue;
        }
        if (op->async && !op->unload) {
            if (op->progress() < kActivationHold) {
                // From 0 the progress reads 0.45 after one call and 0.9 after the second;
                // activation comes in the third at the earliest.
                op->SetProgress(std::min(kActivationHold, op->progress() + kAsyncProgressStep));
                if (op->progress() >= kActivationHold) {
                    op->heldSinceFrame = frame;
                }
                queued_.push_back(op);
                continue;
            }
            // A held load goes back in the queue for as long as activation is disallowed. The
            // frame test also stops a second call with the same frame number from activating it.
            if (!op->allowSceneActivation() || op->heldSinceFrame == frame) {
                queued_.push_back(op);
                continue;
            }
        }
        Perform(*op);
    }
}

bool SceneSystem::Perform(SceneOperation& op) {
    if (op.unload) {
        // Checked again here: other unloads carried out since the request may have left this
        // scene the last one loaded. The operation still finishes so nothing waits on it forever.
        const SceneData* s = Get(op.unloadHandle);
        if (s != nullptr && s->loaded && !s->persistent && LoadedHandles().size() <= 1) {
            Debug::LogError("Unloading the last loaded scene '" + s->name +
                            "' is not supported; load another one first");
        } else {
            UnloadNow(op.unloadHandle);
        }
    } else {
        LoadNow(op.entry, op.mode);
    }
    // Detached before Finish, so a completion callback can't perform the operation again through
    // CompleteImmediately.
    op.system_ = nullptr;
    op.Finish();
    return true;
}

void SceneSystem::DestroyRoots(SceneData& scene) {
    // Kept by value, since the scene reference may not outlive the OnDestroy calls below.
    const int handle = scene.handle;
    // OnDestroy may add roots to the scene; go until it is empty (bounded).
    for (int round = 0; round < 64; ++round) {
        SceneData* s = Get(handle);
        if (s == nullptr || s->roots.empty()) {
            return;
        }
        // Iterates over a copy because destroying objects can edit the root list. Roots that died
        // earlier in the round read as null and are skipped.
        auto roots = s->roots;
        for (const auto& r : roots) {
            if (Transform* t = r.get()) {
                engine_.DestroyGameObjectNow(*t->gameObject());
            }
        }
        if (SceneData* again = Get(handle)) {
            auto& list = again->roots;
            list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Transform>& t) { return !t; }),
                       list.end());
        }
    }
}

Scene SceneSystem::LoadNow(const SceneEntry& entry, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
        // Objects of all loaded scenes are destroyed before any scene is removed, so OnDestroy
        // code can still look up the other scenes.
        for (int handle : LoadedHandles()) {
            if (SceneData* s = Get(handle)) {
                DestroyRoots(*s);
            }
        }
        for (int handle : LoadedHandles()) {
            scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                         [handle](const auto& s) { return s->handle == handle; }),
                          scenes_.end());
            sceneUnloaded.Invoke(Scene(handle));
        }
    }
    auto data = std::make_unique<SceneData>();
    const int handle = data->handle = nextHandle_++;
    data->name = entry.name;
    data->buildIndex = entry.buildIndex;
    scenes_.push_back(std::move(data));
    const Scene scene(handle);
    const int previousActive = active_;
    // An additive load takes over as active only when the active handle names no scene.
    if (mode == LoadSceneMode::Single || Get(active_) == nullptr) {
        active_ = handle;
    }
    // Saved and restored so that a load nested inside a builder hands new objects back to the
    // outer scene afterwards.
    const int previousBuilding = building_;
    building_ = handle;
    try {
        if (entry.builder) {
            entry.builder(scene);
        }
    } catch (const std::exception& e) {
        Debug::LogException(e);
        Debug::LogError("Building scene '" + entry.name + "' failed: " + e.what());
    }
    building_ = previousBuilding;
    if (SceneData* s = Get(handle)) {
        s->loaded = true;
    }
    if (mode == LoadSceneMode::Single) {
        // Reset before the events, so their listeners already read a timeSinceLevelLoad of 0.
        engine_.time().MarkLevelLoaded();
    }
    if (active_ != previousActive) {
        activeSceneChanged.Invoke(Scene(previousActive), Scene(active_));
    }
    sceneLoaded.Invoke(scene, mode);
    const int level = entry.buildIndex;
    // Reaches live behaviours in every scene, the persistent one included.
    engine_.ForEachLiveBehaviour([level](MonoBehaviour& mb) { mb.OnLevelWasLoaded(level); });
    return scene;
}

void SceneSystem::UnloadNow(int handle) {
    SceneData* s = Get(handle);
    if (s == nullptr || s->persistent) {
        return;
    }
    DestroyRoots(*s);
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(),
                                 [handle](const auto& d) { return d->handle == handle; }),
                  scenes_.end());
    sceneUnloaded.Invoke(Scene(handle));
    if (active_ == handle) {
        auto loaded = LoadedHandles();
        // The earliest loaded remaining scene becomes active, or 0 when none is left.
        active_ = loaded.empty() ? 0 : loaded.front();
        activeSceneChanged.Invoke(Scene(handle), Scene(active_));
    }
}

void SceneSystem::DestroyAllObjects() {
    // The persistent scene comes last in this list, so its objects outlive those of the ordinary
    // scenes.
    for (int handle : SearchHandles()) {
        if (SceneData* s = Get(handle)) {
            DestroyRoots(*s);
        }
    }
}

} // namespace engine
