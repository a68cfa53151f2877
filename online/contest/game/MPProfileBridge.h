#pragma once
// MPProfileBridge: the player's own contest profile on the game server, as far as the profile popup
// needs it: refreshing the likes data. The server call itself belongs to the contest layer, which
// installs it with set_AwesomeUpdater; until then a refresh answers false at once. Per engine world;
// main thread only. The profile reads are instance calls of the bridge the multiplayer bridge holds;
// until the contest server client exists each answers null ("no data"); the server layer and tests
// replace the instance.

#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/async/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

// The player's wardrobe as the profile stores it ("user_profile", "profile_wardrobe").
struct FashionContestWardrobeData {
    std::vector<std::string> ids;
};

class MPProfileBridge {
public:
    using Done = std::function<void(bool updated)>;
    using Updater = std::function<void(Done done)>;

    // Refreshes the player's likes data (FashionContestModule's standing); done(true) once updated.
    static void UpdateProfileAwesome(Done done);
    static void set_AwesomeUpdater(Updater updater);
    // Refreshes the player's server profile data after local data changed (a cloud restore); no
    // result. The likes data is the part the game shows.
    static void UpdateProfileData();
    // Shows the player's own profile with the device's newest achievement points rather than what
    // the server last received: for the own user id, the profile's result_point becomes the larger
    // of its own and the local one. Another player's profile is left as it is.
    static void CoverOwnProfileData(MPPlayerProfileData& profileData);

    virtual ~MPProfileBridge() = default;
    virtual async::Task<std::shared_ptr<GameProfileMainData>> RequestProfileMainData(std::string userId);
    virtual async::Task<std::shared_ptr<GameProfileWorkData>> RequestProfileWorkData(std::string userId);
    virtual async::Task<std::shared_ptr<std::vector<std::string>>> RequestWardrobeDataAsync(std::string userId);
    virtual async::Task<std::shared_ptr<MPPlayerProfileData>> RequestProfileData(std::string userId);
    // Stores the own wardrobe's ids with the profile; true once written (false without a server).
    virtual async::Task<bool> WriteWardrobeDataAsync(FashionContestWardrobeData wardrobe);
};

} // namespace online
