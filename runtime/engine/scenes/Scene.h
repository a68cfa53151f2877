#pragma once
// Scene: a value naming one scene of the current engine (a loaded level, an additive part, or the
// persistent "DontDestroyOnLoad" scene). Cheap to copy; it reads as invalid once the scene was
// unloaded. The engine's SceneSystem owns the scene data; SceneManager creates Scene values.

#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int handle() const { return handle_; }
    // True while the scene exists (loading or loaded) in the current engine.
    bool IsValid() const;
    // "" for an invalid scene.
    std::string name() const;
    // The registered build index, or -1 (the "Empty" and persistent scenes, invalid scenes).
    int buildIndex() const;
    bool isLoaded() const;
    int rootCount() const;
    // The scene's root objects in sibling order (destroy-pending ones included until the flush).
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return handle_ == other.handle_; }

private:
    int handle_ = 0;
};

} // namespace engine
