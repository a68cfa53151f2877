#pragma once
// ApplicationLocation: a named ad or popup placement of the publisher SDK ("sessionStart",
// "interstitial", ...), one instance per name for the whole process, so locations compare by
// address. LocationResult: what the SDK reports about one attempt to show a location. The
// registry owns every location; callers keep plain pointers, which stay valid until the process ends.
#include <optional>
#include <string>
#include <vector>

namespace fw {

class ApplicationLocation {
public:
    // The location registered under the name, registered on first use.
    static const ApplicationLocation* NameToEvent(const std::string& name);
    // Every registered location, in registration order (the predefined ones first).
    static std::vector<const ApplicationLocation*> Events();

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

    static const ApplicationLocation* AppLoaded();
    static const ApplicationLocation* MoreApps();
    static const ApplicationLocation* MoreAppsInSeries();
    static const ApplicationLocation* Terminated();
    static const ApplicationLocation* SceneStart();
    static const ApplicationLocation* SceneEnd();
    static const ApplicationLocation* FocusGained();
    static const ApplicationLocation* FocusLost();
    static const ApplicationLocation* GameOver();
    static const ApplicationLocation* LevelStart();
    static const ApplicationLocation* LevelEnd();
    static const ApplicationLocation* GameStart();
    static const ApplicationLocation* RewardedAds();
    static const ApplicationLocation* Interstitial();
    static const ApplicationLocation* BannerAds();
    static const ApplicationLocation* SceneTransitions();

    explicit ApplicationLocation(std::string name) : _name(std::move(name)) {}
    ApplicationLocation(const ApplicationLocation&) = delete;
    ApplicationLocation& operator=(const ApplicationLocation&) = delete;

private:
    std::string _name;
};

struct LocationResult {
    const ApplicationLocation* location = nullptr;
    bool sourceAssigned = false;
    bool success = false;
    bool playsMusic = false;
    std::optional<std::string> message;

    // From an SDK report: bit 0 of the attributes is the source assignment, bit 1 the music flag.
    static LocationResult FromReport(const std::string& locationName, bool success, int attributes);
};

} // namespace fw
