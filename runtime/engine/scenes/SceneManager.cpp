/*
 * Forwards static scene calls to the SceneSystem of the current engine and keeps no state of its
 * own. Loads first resolve a name or build index through SceneRegistry, then queue the entry
 * found; unloads queue a scene handle. Loads, unloads by Scene and the event accessors throw
 * std::logic_error when there is no engine, while the queries fall back to an invalid Scene, zero
 * or false.
 */
#include "runtime/engine/scenes/SceneManager.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/scenes/SceneSystem.h"

#include <stdexcept>

namespace engine {

namespace {
SceneSystem* Scenes() {
    Engine* engine = Engine::Current();
    return engine ? &engine->scenes() : nullptr;
}

// Turns a missing engine into an exception that names the calling method, for callers that have no
// sensible default to return.
SceneSystem& RequireScenes(const char* what) {
    SceneSystem* s = Scenes();
    if (s == nullptr) {
        throw std::logic_error(std::string("SceneManager.") + what +
                               " needs an engine: create an engine::Engine first");
    }
    return *s;
}

// Logs a failed lookup here so that the load methods need only test the optional.
std::optional<SceneEntry> Lookup(std::string_view name) {
    auto entry = SceneRegistry::FindByName(name);
    if (!entry) {
        Debug::LogError(
            "Scene '" + std::string(name) +
            "' couldn't be loaded because it has not been registered (HF_SCENE) or its name is misspelled");
    }
    return entry;
}

std::optional<SceneEntry> Lookup(int buildIndex) {
    auto entry = SceneRegistry::FindByBuildIndex(buildIndex);
    if (!entry) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because no scene is registered with that index");
    }
    return entry;
}
} // namespace

void SceneManager::LoadScene(std::string_view sceneName, LoadSceneMode mode) {
    SceneSystem& scenes = RequireScenes("LoadScene");
    if (auto entry = Lookup(sceneName)) {
        // The entry is a copy made by the registry, so moving from it leaves the registered scene
        // intact for later loads. The last argument is false here and true in the LoadSceneAsync
        // overloads.
        scenes.QueueLoad(std::move(*entry), mode, false);
    }
}

void SceneManager::LoadScene(int sceneBuildIndex, LoadSceneMode mode) {
    SceneSystem& scenes = RequireScenes("LoadScene");
    if (auto entry = Lookup(sceneBuildIndex)) {
        scenes.QueueLoad(std::move(*entry), mode, false);
    }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
    // Checked before the lookup, so a missing engine throws even when the name is unknown too.
    SceneSystem& scenes = RequireScenes("LoadSceneAsync");
    auto entry = Lookup(sceneName);
    return entry ? scenes.QueueLoad(std::move(*entry), mode, true) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int sceneBuildIndex, LoadSceneMode mode) {
    SceneSystem& scenes = RequireScenes("LoadSceneAsync");
    auto entry = Lookup(sceneBuildIndex);
    return entry ? scenes.QueueLoad(std::move(*entry), mode, true) : nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    return RequireScenes("UnloadSceneAsync").QueueUnload(scene.handle());
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view sceneName) {
    // Without an engine this search yields an invalid Scene, so the overload logs and returns null
    // where the one taking a Scene would throw.
    Scene scene = GetSceneByName(sceneName);
    if (!scene.IsValid()) {
        Debug::LogError("SceneManager.UnloadSceneAsync: no loaded scene is named '" + std::string(sceneName) +
                        "'");
        return nullptr;
    }
    return UnloadSceneAsync(scene);
}

Scene SceneManager::GetActiveScene() {
    SceneSystem* s = Scenes();
    return s ? Scene(s->activeHandle()) : Scene();
}

bool SceneManager::SetActiveScene(Scene scene) {
    SceneSystem* s = Scenes();
    return s != nullptr && s->SetActive(scene.handle());
}

int SceneManager::sceneCount() {
    SceneSystem* s = Scenes();
    return s ? static_cast<int>(s->LoadedHandles().size()) : 0;
}

Scene SceneManager::GetSceneAt(int index) {
    SceneSystem* s = Scenes();
    if (s == nullptr) {
        return Scene();
    }
    auto loaded = s->LoadedHandles();
    // With two loaded scenes the valid indices are 0 and 1; index 2 is logged and gives an invalid
    // Scene. The missing engine above gives the same result without a log line.
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        Debug::LogError("SceneManager.GetSceneAt: index " + std::to_string(index) + " is out of range");
        return Scene();
    }
    return Scene(loaded[index]);
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    SceneSystem* s = Scenes();
    if (s != nullptr) {
        for (int h : s->LoadedHandles()) {
            // Relies on each handle in LoadedHandles having scene data, as the result of Get is
            // used unchecked.
            if (s->Get(h)->name == name) {
                return Scene(h);
            }
        }
    }
    return Scene();
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    SceneSystem* s = Scenes();
    // Negative indices are refused because scenes registered by name only carry -1, and a search
    // for -1 would otherwise return an arbitrary one of them.
    if (s != nullptr && buildIndex >= 0) {
        for (int h : s->LoadedHandles()) {
            if (s->Get(h)->buildIndex == buildIndex) {
                return Scene(h);
            }
        }
    }
    return Scene();
}

int SceneManager::sceneCountInBuildSettings() {
    // Needs no engine, since the registry is process-wide.
    return SceneRegistry::sceneCountInBuildSettings();
}

// Returns a reference into the engine's SceneSystem, so there is nothing to fall back to without
// an engine.
base::Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    return RequireScenes("sceneLoaded").sceneLoaded;
}
base::Event<Scene>& SceneManager::sceneUnloaded() {
    return RequireScenes("sceneUnloaded").sceneUnloaded;
}
base::Event<Scene, Scene>& SceneManager::activeSceneChanged() {
    return RequireScenes("activeSceneChanged").activeSceneChanged;
}

} // namespace engine
