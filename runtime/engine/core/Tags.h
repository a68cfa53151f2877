#pragma once
// The tag table: the tags a game object may carry. Process-wide settings, filled from the game's
// settings at start-up; tests reset it. Defaults: "Untagged", "MainCamera", "Player", "Respawn",
// "Finish", "EditorOnly", "GameController".

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Tags {
public:
    static bool IsDefined(std::string_view tag);
    // Adds a tag (no-op when present). An empty tag is refused.
    static void Add(std::string tag);
    // Replaces the table; the built-in tags stay defined.
    static void Set(std::vector<std::string> tags);
    static std::vector<std::string> All();
    static void ResetToDefaults();
    // The error text for an undefined tag, as the engine logs it.
    static std::string NotDefinedMessage(std::string_view tag);
};

} // namespace engine
