#pragma once
// Templates: game object hierarchies registered by resource path and built by code (there are
// no asset files). A template is built once per engine, on first load, into objects outside every
// scene that get no callbacks; Instantiate copies it into a scene, where the copies get
// Awake/OnEnable with every field already set. Resources::Load<GameObject>(path) is served by
// Templates::Load. Register next to the class the template is for:
//
//     HF_TEMPLATE("Popups/PopupShop", [] {
//         auto* root = engine::GameObject::Create("PopupShop");
//         auto* popup = root->AddComponent<game::PopupShop>();
//         popup->title = engine::GameObject::Create("Title", root->transform())->transform();
//         return root;
//     })
//
// Builders are process-wide (static initialisers); the built templates belong to the engine.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Builds a fresh hierarchy and returns its root (null on failure).
using TemplateBuilder = std::function<GameObject*()>;

class Templates {
public:
    // A second registration of a path replaces the first (logged).
    static void Register(std::string path, TemplateBuilder builder);
    static void Unregister(std::string_view path);
    static bool Has(std::string_view path);
    // The builder registered for the path (empty when none), so a caller that replaces it for a
    // while can put it back.
    static TemplateBuilder Builder(std::string_view path);
    // The current engine's template of a path, built on first use; null when no template has the
    // path, no engine exists or the builder failed (logged). Never throws.
    static GameObject* Load(std::string_view path);
    static std::vector<std::string> Paths();
};

namespace detail {
struct TemplateRegistrar {
    TemplateRegistrar(const char* path, TemplateBuilder builder) {
        Templates::Register(path, std::move(builder));
    }
};
} // namespace detail

} // namespace engine

#define HF_TEMPLATE(Path, Builder) HF_DETAIL_TEMPLATE_AT(Path, Builder, __COUNTER__)
#define HF_DETAIL_TEMPLATE_AT(Path, Builder, N) HF_DETAIL_TEMPLATE_CAT(Path, Builder, N)
#define HF_DETAIL_TEMPLATE_CAT(Path, Builder, N)                                                             \
    namespace {                                                                                              \
    const ::engine::detail::TemplateRegistrar hf_template_registrar_##N{Path, Builder};                      \
    }
