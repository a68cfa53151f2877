#pragma once
// SoundMapping: the settings asset naming the framework's sound lists. Callers pass a list and the
// sound manager plays one name of it, picked at random, from the resource folder "Sounds/". Map
// loads "CustomSoundMapping" (a game's own mapping) or else "SoundMapping" from the resources once
// and keeps it for the process; while neither exists it answers a mapping with the defaults below
// and looks again on the next call. Resources owns a loaded asset.

#include "runtime/engine/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace fw {

using SoundList = std::vector<std::string>;

class SoundMapping : public engine::Object {
public:
    static constexpr const char* kSoundFolder = "Sounds/";

    std::string GetTypeName() const override { return "fw::SoundMapping"; }

    // The mapping in use (never null).
    static SoundMapping* Map();
    // "Sounds/" + a uniformly random name of the list; none for an empty list.
    static std::optional<std::string> GetSoundClipPathForEventType(const SoundList& soundList);
    // "Sounds/" + name.
    static std::string GetSoundClipPathForEventType(const std::string& soundName);
    // Forgets the kept mapping (tests only).
    static void ResetForTests();

    SoundList GeneralButtonClick{"general_button"};
    SoundList MenuSlideIn{"menu_slide_in"};
    SoundList MenuSlideOut{"menu_slide_out"};
    SoundList MatchStart{"match_start"};
    SoundList MatchEndList{"match_start"};
};

} // namespace fw
