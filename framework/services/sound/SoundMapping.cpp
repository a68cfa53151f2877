/*
 * Finds the sound mapping and turns its lists into clip paths. Map prefers a mapping kept from an
 * earlier call, then loads the custom resource, then the general one, and ends with built-in
 * defaults, so callers get an object in each case. The settings reader registered at static
 * initialization fills the lists from JSON.
 */
#include "framework/services/sound/SoundMapping.h"

#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace fw {

namespace {

// A list the file gives replaces the default; a field that is absent keeps it.
bool ReadList(const nlohmann::json& j, const char* field, SoundList& list) {
    const auto it = j.find(field);
    if (it == j.end()) {
        return true;
    }
    if (!it->is_array()) {
        return false;
    }
    // Names are gathered apart and moved in at the end, so a bad entry leaves this list as it was.
    // An empty array is accepted and makes the event silent.
    SoundList names;
    for (const auto& name : *it) {
        if (!name.is_string()) {
            return false;
        }
        names.push_back(name.get<std::string>());
    }
    list = std::move(names);
    return true;
}

const bool s_registered = [] {
    engine::Resources::RegisterSettingsType<SoundMapping>([](const nlohmann::json& j, SoundMapping& m) {
        // The chain stops at the first bad field; lists read before it have already been replaced.
        return j.is_object() && ReadList(j, "GeneralButtonClick", m.GeneralButtonClick) &&
               ReadList(j, "MenuSlideIn", m.MenuSlideIn) && ReadList(j, "MenuSlideOut", m.MenuSlideOut) &&
               ReadList(j, "MatchStart", m.MatchStart) && ReadList(j, "MatchEndList", m.MatchEndList);
    });
    return true;
}();

// The loaded mapping belongs to the registry that was current when it loaded; a handle is only
// read back in that registry.
engine::Ref<SoundMapping> s_map;
engine::ObjectRegistry* s_mapRegistry = nullptr;
std::unique_ptr<SoundMapping> s_defaults;

} // namespace

SoundMapping* SoundMapping::Map() {
    (void)s_registered;
    // A mapping kept under another registry is passed over and loaded anew.
    if (s_mapRegistry != nullptr && s_mapRegistry == engine::ObjectRegistry::Current()) {
        if (SoundMapping* kept = s_map.get()) {
            return kept;
        }
    }
    SoundMapping* found = engine::Resources::Load<SoundMapping>("CustomSoundMapping");
    if (found == nullptr) {
        found = engine::Resources::Load<SoundMapping>("SoundMapping");
    }
    if (found != nullptr) {
        s_map = engine::Ref<SoundMapping>(found);
        s_mapRegistry = engine::ObjectRegistry::Current();
        return found;
    }
    // The defaults are not stored in s_map, so later calls try the resources again and pick up a
    // mapping once it can be loaded.
    if (!s_defaults) {
        s_defaults = std::make_unique<SoundMapping>();
    }
    return s_defaults.get();
}

std::optional<std::string> SoundMapping::GetSoundClipPathForEventType(const SoundList& soundList) {
    if (soundList.empty()) {
        return std::nullopt;
    }
    // Drawn afresh on each call, so the same list can give a different path next time. The empty
    // list is ruled out above because it has no valid index.
    const int index = engine::Random::Range(0, static_cast<int>(soundList.size()));
    return std::string(kSoundFolder) + soundList[static_cast<std::size_t>(index)];
}

std::string SoundMapping::GetSoundClipPathForEventType(const std::string& soundName) {
    return std::string(kSoundFolder) + soundName;
}

void SoundMapping::ResetForTests() {
    s_map.Reset();
    s_mapRegistry = nullptr;
    s_defaults.reset();
}

} // namespace fw
