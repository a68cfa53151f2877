#pragma once
// The scenes the game can load. There are no scene files: a scene is a builder function that
// creates its objects, registered by name and build index next to the code that builds it:
//
//     HF_SCENE("Farm", 1, [](engine::Scene) { engine::GameObject::Create("Farm"); })
//
// An "Empty" scene (no objects, no build index) always exists. Process-wide, filled by static
// initialisers; tests may register and remove their own.

#include "runtime/engine/scenes/Scene.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Creates the scene's objects; they land in `scene` (it is the target of GameObject::Create).
using SceneBuilder = std::function<void(Scene scene)>;

struct SceneEntry {
    std::string name;
    int buildIndex = -1;
    SceneBuilder builder;
};

class SceneRegistry {
public:
    // buildIndex -1 registers a scene loadable by name only. A name or index taken already is
    // logged and replaced.
    static void Register(std::string name, int buildIndex, SceneBuilder builder);
    static void Unregister(std::string_view name);
    static std::optional<SceneEntry> FindByName(std::string_view name);
    static std::optional<SceneEntry> FindByBuildIndex(int buildIndex);
    // One more than the highest build index registered.
    static int sceneCountInBuildSettings();
    static std::vector<std::string> Names();

    static constexpr const char* kEmptySceneName = "Empty";
};

namespace detail {
struct SceneRegistrar {
    SceneRegistrar(const char* name, int buildIndex, SceneBuilder builder) {
        SceneRegistry::Register(name, buildIndex, std::move(builder));
    }
};
} // namespace detail

} // namespace engine

#define HF_SCENE(Name, BuildIndex, Builder) HF_DETAIL_SCENE_AT(Name, BuildIndex, Builder, __COUNTER__)
#define HF_DETAIL_SCENE_AT(Name, BuildIndex, Builder, N) HF_DETAIL_SCENE_CAT(Name, BuildIndex, Builder, N)
#define HF_DETAIL_SCENE_CAT(Name, BuildIndex, Builder, N)                                                    \
    namespace {                                                                                              \
    const ::engine::detail::SceneRegistrar hf_scene_registrar_##N{Name, BuildIndex, Builder};                \
    }
