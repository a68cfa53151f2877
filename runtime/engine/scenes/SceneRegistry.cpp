/*
 * Keeps the process-wide list of loadable scenes in one table, searched linearly by name or build
 * index. Lookups return copies, so a caller's entry stays usable after the table changes.
 */
#include "runtime/engine/scenes/SceneRegistry.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace engine {

namespace {
// A function-local static is built on first use, so static registrars in other source files can
// run in any order.
std::vector<SceneEntry>& Table() {
    static std::vector<SceneEntry> table;
    return table;
}
} // namespace

void SceneRegistry::Register(std::string name, int buildIndex, SceneBuilder builder) {
    auto& t = Table();
    // One call can displace two entries: with A at 1 and B at 2, registering A at 2 removes both.
    // Negative indices never clash, so many scenes can be registered by name only.
    auto clash = [&](const SceneEntry& e) {
        return e.name == name || (buildIndex >= 0 && e.buildIndex == buildIndex);
    };
    auto end = std::remove_if(t.begin(), t.end(), clash);
    if (end != t.end()) {
        Debug::LogWarning("Scene '" + name + "' (build index " + std::to_string(buildIndex) +
                          ") replaces an earlier registration of that name or index");
        t.erase(end, t.end());
    }
    t.push_back(SceneEntry{std::move(name), buildIndex, std::move(builder)});
}

void SceneRegistry::Unregister(std::string_view name) {
    auto& t = Table();
    t.erase(std::remove_if(t.begin(), t.end(), [&](const SceneEntry& e) { return e.name == name; }), t.end());
}

std::optional<SceneEntry> SceneRegistry::FindByName(std::string_view name) {
    for (const auto& e : Table()) {
        if (e.name == name) {
            return e;
        }
    }
    // Tested after the table, so a registered scene of this name wins over the built-in one.
    if (name == kEmptySceneName) {
        return SceneEntry{kEmptySceneName, -1, [](Scene) {}};
    }
    return std::nullopt;
}

std::optional<SceneEntry> SceneRegistry::FindByBuildIndex(int buildIndex) {
    if (buildIndex < 0) {
        return std::nullopt;
    }
    for (const auto& e : Table()) {
        if (e.buildIndex == buildIndex) {
            return e;
        }
    }
    return std::nullopt;
}

int SceneRegistry::sceneCountInBuildSettings() {
    int count = 0;
    for (const auto& e : Table()) {
        // Gaps count: indices 0 and 5 give 6. An index of -1 adds nothing.
        count = std::max(count, e.buildIndex + 1);
    }
    return count;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& e : Table()) {
        out.push_back(e.name);
    }
    return out;
}

} // namespace engine
