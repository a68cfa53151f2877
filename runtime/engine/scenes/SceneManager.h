#pragma once
// SceneManager: loads and unloads scenes of the current engine and tells who listens.
//   LoadScene          queued; completes in this frame's last phase (after the destroy flush).
//   LoadSceneAsync     progress climbs to 0.9 over the following frames; with allowSceneActivation
//                      false it holds there; activation happens on a later frame's last phase.
//   Single mode        destroys every object not in the persistent scene, then builds the new
//                      scene, which becomes active; Additive builds beside the loaded ones.
// Built objects get Awake/OnEnable while the scene builds, then sceneLoaded is raised and every
// live behaviour gets OnLevelWasLoaded(buildIndex); Start comes in the next frame.

#include "runtime/base/Event.h"
#include "runtime/engine/core/AsyncOperation.h"
#include "runtime/engine/scenes/Scene.h"

#include <memory>
#include <string_view>

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    // An unknown name or index is logged and nothing is queued.
    static void LoadScene(std::string_view sceneName, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int sceneBuildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) for an unknown scene.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view sceneName,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int sceneBuildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Destroys the scene's objects in a later frame's last phase. Null (logged) for an invalid
    // scene, the persistent scene, or the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view sceneName);

    // The scene that new objects go into; an invalid Scene when no engine exists.
    static Scene GetActiveScene();
    // False (logged) for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // Loaded scenes, in load order, the persistent scene not counted.
    static int sceneCount();
    static Scene GetSceneAt(int index);
    // The first loaded scene of that name, or an invalid Scene.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    static int sceneCountInBuildSettings();

    // Events of the current engine (they go away with it).
    static base::Event<Scene, LoadSceneMode>& sceneLoaded();
    static base::Event<Scene>& sceneUnloaded();
    // (previous active scene, new active scene)
    static base::Event<Scene, Scene>& activeSceneChanged();
};

} // namespace engine
