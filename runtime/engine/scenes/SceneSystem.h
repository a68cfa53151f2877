#pragma once
// The scenes of one engine: their data (name, build index, roots), the active scene, the
// persistent "DontDestroyOnLoad" scene, and the loads and unloads queued for the end of a frame.
// Owned by the Engine; game code uses SceneManager and Scene instead.

#include "runtime/base/Event.h"
#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/scenes/Scene.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class SceneSystem;
class Transform;

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<Ref<Transform>> roots;
};

// The AsyncOperation of a scene load or unload.
class SceneOperation : public AsyncOperation {
public:
    // Performs the load or unload now when it may (activation allowed); returns isDone().
    bool CompleteImmediately() override;

private:
    friend class SceneSystem;
    SceneSystem* system_ = nullptr;
    SceneEntry entry;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    bool async = false;
    int unloadHandle = 0;
    // Frame in which progress first reached 0.9; activation waits for a later frame.
    int heldSinceFrame = -1;
};

class SceneSystem {
public:
    explicit SceneSystem(Engine& engine);
    ~SceneSystem();
    SceneSystem(const SceneSystem&) = delete;
    SceneSystem& operator=(const SceneSystem&) = delete;

    SceneData* Get(int handle);
    const SceneData* Get(int handle) const;
    int activeHandle() const { return active_; }
    int persistentHandle() const { return persistent_; }
    // The scene GameObject::Create puts a new root in: the one being built, else the active one.
    int SceneForNewObjects() const { return building_ != 0 ? building_ : active_; }
    // Loaded scenes, in load order, the persistent one excluded.
    std::vector<int> LoadedHandles() const;
    // Loaded scenes and the persistent one: where Find and FindObjectOfType look.
    std::vector<int> SearchHandles() const;
    bool SetActive(int handle);

    // Queues a load or an unload for the end of a frame.
    std::shared_ptr<SceneOperation> QueueLoad(SceneEntry entry, LoadSceneMode mode, bool async);
    std::shared_ptr<SceneOperation> QueueUnload(int handle);
    // The last phase of a frame: advances async loads and performs the due ones, in request order.
    void ProcessQueued(int frame);
    // Loads a scene at once (the engine's first scene; CompleteImmediately).
    Scene LoadNow(const SceneEntry& entry, LoadSceneMode mode);
    void UnloadNow(int handle);
    // Destroys every scene's objects (engine shutdown).
    void DestroyAllObjects();

    // Root list maintenance for Transform and GameObject.
    void AddRoot(int handle, Transform& root);
    void RemoveRoot(int handle, const Transform& root);

    base::Event<Scene, LoadSceneMode> sceneLoaded;
    base::Event<Scene> sceneUnloaded;
    base::Event<Scene, Scene> activeSceneChanged;

private:
    friend class SceneOperation;
    void DestroyRoots(SceneData& scene);
    bool Perform(SceneOperation& op);

    Engine& engine_;
    std::vector<std::unique_ptr<SceneData>> scenes_; // persistent first, then in load order
    std::vector<std::shared_ptr<SceneOperation>> queued_;
    int nextHandle_ = 1;
    int active_ = 0;
    int persistent_ = 0;
    int building_ = 0;
};

} // namespace engine
