/*
 * Keeps one process-wide table of locations keyed by name and builds the public lookups on it. The
 * named accessors and FromReport go through NameToEvent, which returns the existing entry or adds
 * a new one, so a lookup can grow the table and does not return null. The first call of any kind
 * creates the table and fills it with the predefined names.
 */
#include "framework/services/platform/ApplicationLocation.h"

#include <deque>
#include <map>
#include <memory>

namespace fw {

namespace {

// The deque owns the locations and remembers their order; the map only borrows pointers for lookup
// by name. Entries are not removed, which is what keeps those pointers usable.
struct Registry {
    // A deque keeps addresses stable as locations are added.
    std::deque<std::unique_ptr<ApplicationLocation>> order;
    std::map<std::string, const ApplicationLocation*, std::less<>> byName;

    // Matching is exact and case-sensitive: "moreApps" finds the predefined entry, while
    // "MoreApps" would register a separate location.
    const ApplicationLocation* Get(const std::string& name) {
        if (auto it = byName.find(name); it != byName.end()) {
            return it->second;
        }
        order.push_back(std::make_unique<ApplicationLocation>(name));
        // The owner must be stored first, because the map takes its raw pointer from the deque's
        // last element.
        byName.emplace(name, order.back().get());
        return order.back().get();
    }
};

Registry& TheRegistry() {
    // Built once on first use and deliberately not deleted, so locations outlive static
    // destructors that may still hold them.
    static Registry* registry = [] {
        auto* r = new Registry();
        for (const char* name :
             {"sessionStart", "moreApps", "MoreAppsInSeries", "SessionEnded", "SceneStart", "SceneEnd",
              "FocusGained", "FocusLost", "GameOver", "LevelStart", "LevelEnd", "GameStart", "RewardedAds",
              "interstitial", "BannerAds", "sceneTransitions"}) {
            // The list order here becomes the start of what Events() returns.
            r->Get(name);
        }
        return r;
    }();
    return *registry;
}

} // namespace

const ApplicationLocation* ApplicationLocation::NameToEvent(const std::string& name) {
    return TheRegistry().Get(name);
}

// Returns a snapshot: names registered later do not appear in a vector already handed out.
std::vector<const ApplicationLocation*> ApplicationLocation::Events() {
    std::vector<const ApplicationLocation*> all;
    for (const auto& location : TheRegistry().order) {
        all.push_back(location.get());
    }
    return all;
}

const ApplicationLocation* ApplicationLocation::AppLoaded() {
    // The registered name differs from the accessor's, as it does for Terminated, so look up by
    // these strings.
    return NameToEvent("sessionStart");
}
const ApplicationLocation* ApplicationLocation::MoreApps() {
    return NameToEvent("moreApps");
}
const ApplicationLocation* ApplicationLocation::MoreAppsInSeries() {
    return NameToEvent("MoreAppsInSeries");
}
const ApplicationLocation* ApplicationLocation::Terminated() {
    return NameToEvent("SessionEnded");
}
const ApplicationLocation* ApplicationLocation::SceneStart() {
    return NameToEvent("SceneStart");
}
const ApplicationLocation* ApplicationLocation::SceneEnd() {
    return NameToEvent("SceneEnd");
}
const ApplicationLocation* ApplicationLocation::FocusGained() {
    return NameToEvent("FocusGained");
}
const ApplicationLocation* ApplicationLocation::FocusLost() {
    return NameToEvent("FocusLost");
}
const ApplicationLocation* ApplicationLocation::GameOver() {
    return NameToEvent("GameOver");
}
const ApplicationLocation* ApplicationLocation::LevelStart() {
    return NameToEvent("LevelStart");
}
const ApplicationLocation* ApplicationLocation::LevelEnd() {
    return NameToEvent("LevelEnd");
}
const ApplicationLocation* ApplicationLocation::GameStart() {
    return NameToEvent("GameStart");
}
const ApplicationLocation* ApplicationLocation::RewardedAds() {
    return NameToEvent("RewardedAds");
}
const ApplicationLocation* ApplicationLocation::Interstitial() {
    return NameToEvent("interstitial");
}
const ApplicationLocation* ApplicationLocation::BannerAds() {
    return NameToEvent("BannerAds");
}
const ApplicationLocation* ApplicationLocation::SceneTransitions() {
    return NameToEvent("sceneTransitions");
}

// An unknown name is registered here. Attributes of 2 give playsMusic true and sourceAssigned
// false, 3 sets both, and higher bits are ignored. The message stays empty.
LocationResult LocationResult::FromReport(const std::string& locationName, bool success, int attributes) {
    LocationResult result;
    result.location = ApplicationLocation::NameToEvent(locationName);
    result.sourceAssigned = (attributes & 1) != 0;
    result.success = success;
    result.playsMusic = (attributes & 2) != 0;
    return result;
}

} // namespace fw
