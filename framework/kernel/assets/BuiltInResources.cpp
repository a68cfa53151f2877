/*
 * Turns a typed lookup in the engine's resources into one call that gives an object or null, with
 * a delayed variant that runs the same lookup a frame later.
 */
#include "framework/kernel/assets/BuiltInResources.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/resources/AudioClip.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <array>
#include <typeindex>

namespace fw {

engine::Object* BuiltInResources::Load(const std::string& path, const ResourceType& type) {
    try {
        // IsAny is also true for a type made by Matching, so such a test skips this branch and
        // picks among the kinds below.
        if (!type.IsAny()) {
            return type.Filter(engine::Resources::Load(path, *type.type));
        }
        static const std::array<const std::type_info*, 4> kinds = {
            &typeid(engine::GameObject), &typeid(engine::Texture2D), &typeid(engine::TextAsset),
            &typeid(engine::AudioClip)};
        for (const std::type_info* kind : kinds) {
            if (!engine::Resources::HasLoader(*kind)) {
                continue;
            }
            if (engine::Object* found = type.Filter(engine::Resources::Load(path, *kind))) {
                return found;
            }
        }
    } catch (const std::exception& e) {
        // A loader's exception ends the search here, so callers see null and a warning.
        engine::Debug::LogWarning("loading resource " + path + " failed: " + e.what());
    }
    return nullptr;
}

engine::Routine BuiltInResources::LoadAsync(std::string path, ResourceType type,
                                            std::shared_ptr<engine::Ref<engine::Object>> out) {
    // The path and type are taken by value, so they outlive this wait.
    co_yield nullptr;
    *out = Load(path, type);
}

} // namespace fw
