/*
 * Maps resource paths to builder functions and turns a path into a built hierarchy on demand. The
 * builders are shared by the whole process, while Load keeps the built roots in the current
 * engine's cache as handles. A build runs the builder, checks what it returned, destroys
 * everything else it left among the template roots, then names and caches the root.
 */
#include "runtime/engine/core/Templates.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
// A function-local static, because registrars run during static initialisation, when a
// namespace-scope map in this file might not be constructed yet. The transparent comparator allows
// lookups by string_view.
std::map<std::string, TemplateBuilder, std::less<>>& Builders() {
    static std::map<std::string, TemplateBuilder, std::less<>> builders;
    return builders;
}
} // namespace

void Templates::Register(std::string path, TemplateBuilder builder) {
    auto& builders = Builders();
    if (builders.count(path) != 0) {
        Debug::LogWarning("Template '" + path + "' is registered twice; the later builder wins");
    }
    // An engine that already holds a live template for this path keeps serving it; the new builder
    // runs at the next actual build.
    builders[std::move(path)] = std::move(builder);
}

void Templates::Unregister(std::string_view path) {
    auto& builders = Builders();
    if (auto it = builders.find(path); it != builders.end()) {
        builders.erase(it);
    }
}

TemplateBuilder Templates::Builder(std::string_view path) {
    auto& builders = Builders();
    auto it = builders.find(path);
    return it != builders.end() ? it->second : TemplateBuilder();
}

bool Templates::Has(std::string_view path) {
    return Builders().count(path) != 0;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (const auto& [path, builder] : Builders()) {
        out.push_back(path);
    }
    return out;
}

GameObject* Templates::Load(std::string_view path) {
    Engine* engine = Engine::Current();
    auto& builders = Builders();
    auto it = builders.find(path);
    if (engine == nullptr || it == builders.end() || !it->second) {
        return nullptr;
    }
    const std::string key(path);
    if (auto cached = engine->templateCache_.find(key); cached != engine->templateCache_.end()) {
        if (auto* go = dynamic_cast<GameObject*>(engine->registry().Resolve(cached->second))) {
            return go;
        }
        // The cached root has been freed, so the entry is dropped and the template is built again.
        engine->templateCache_.erase(cached);
    }

    // Roots added past this count belong to the build below.
    const std::size_t rootsBefore = engine->templateRoots_.size();
    GameObject* root = nullptr;
    ++engine->templateBuildDepth_;
    try {
        root = it->second();
    } catch (const std::exception& e) {
        Debug::LogException(e);
        Debug::LogError("Building template '" + key + "' failed: " + e.what());
        root = nullptr;
    } catch (...) {
        Debug::LogError("Building template '" + key +
                        "' failed with an exception that is not a std::exception");
        root = nullptr;
    }
    // Reached after a throwing builder too, since the handlers above swallow its exception.
    --engine->templateBuildDepth_;

    // A scene object or a child is rejected. Clearing root makes the loop below destroy the whole
    // result.
    if (root != nullptr && (!root->isTemplate_ || root->transform()->parent() != nullptr)) {
        Debug::LogError("The builder of template '" + key +
                        "' must return the root of the hierarchy it created");
        root = nullptr;
    }
    // Objects the builder made besides the returned hierarchy (or all of them, on failure).
    std::vector<ObjectHandle> stray(engine->templateRoots_.begin() + static_cast<std::ptrdiff_t>(rootsBefore),
                                    engine->templateRoots_.end());
    // Walks a copy of the handles, since destroying objects can shrink templateRoots_, and
    // resolves each one in case it is already gone.
    for (ObjectHandle h : stray) {
        if (root != nullptr && h == root->handle()) {
            continue;
        }
        if (auto* go = dynamic_cast<GameObject*>(engine->registry().Resolve(h))) {
            engine->DestroyGameObjectNow(*go);
        }
    }
    if (root == nullptr) {
        Debug::LogError("Template '" + key + "' could not be built");
        return nullptr;
    }
    // The root is named after the last path segment: "Popups/PopupShop" gives "PopupShop", and a
    // path without a slash is used whole.
    root->set_name(key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1));
    engine->templateCache_[key] = root->handle();
    return root;
}

} // namespace engine
