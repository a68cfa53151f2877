#pragma once
// MPProfileBridge: the contest players' public profiles as the screens use them: typed reads of a
// player's main, work and awesome records and the whole profile set (through the contest module's
// profile unit), the wardrobe read and write, the upload of the player's own main record, the
// overlay of the device's newest values onto the player's own profile, and the refresh of the
// likes data and achievement score the device keeps in the contest record. The profile popup's
// refresh can be replaced with set_AwesomeUpdater. One instance on the multiplayer bridge, which
// tests replace; main thread only.

#include "online/contest/game/MPPlayerProfileData.h"
#include "runtime/async/Task.h"
#include "runtime/json/JsonFields.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

// The player's wardrobe as the profile stores it ("user_profile", "profile_wardrobe").
struct FashionContestWardrobeData {
    std::vector<std::string> ids;

    HF_JSON_FIELDS(FashionContestWardrobeData, ids)
};

class MPProfileBridge {
public:
    using Done = std::function<void(bool updated)>;
    using Updater = std::function<void(Done done)>;

    // Refreshes the player's likes data (the local contest record); done(true) once it changed.
    // Runs the installed updater, else the bridge's own refresh, else answers false.
    static void UpdateProfileAwesome(Done done);
    static void set_AwesomeUpdater(Updater updater);
    // After the cloud-save start-up: refreshes the likes data and the achievement score the device
    // keeps. Started without waiting; an installed updater runs at once.
    static void UpdateProfileData();
    // Shows the player's own profile with the device's newest values rather than what the server
    // last received: for the own user id, the main record takes the current game values (all but
    // the id) and result_point becomes the larger of its own and the local one. Another player's
    // profile is left as it is.
    static void CoverOwnProfileData(MPPlayerProfileData& profileData);

    virtual ~MPProfileBridge() = default;
    // Null when the player has no such record, the read failed or the value was unreadable.
    virtual async::Task<std::shared_ptr<GameProfileMainData>> RequestProfileMainData(std::string userId);
    virtual async::Task<std::shared_ptr<GameProfileWorkData>> RequestProfileWorkData(std::string userId);
    virtual async::Task<std::shared_ptr<GameProfileAwesomeData>>
    RequestProfileAwesomeData(std::string userId);
    // The ids of the player's wardrobe; the own (or an empty) id gives the local wardrobe without
    // asking the server. Null when the read failed or found nothing.
    virtual async::Task<std::shared_ptr<std::vector<std::string>>>
    RequestWardrobeDataAsync(std::string userId);
    // The profile set with userID set; null when the player has none or the read failed.
    virtual async::Task<std::shared_ptr<MPPlayerProfileData>> RequestProfileData(std::string userId);
    // Stores the own wardrobe's ids with the profile, readable by anyone; true once written.
    virtual async::Task<bool> WriteWardrobeDataAsync(FashionContestWardrobeData wardrobe);
    // Hands the player's current main record, readable by anyone, to the buffered storage write and
    // returns at once. Nothing before the contest sign-in (no own user id).
    virtual void WriteProfileMainData();
    // The server's awesome record into the local contest record; true when it changed.
    async::Task<bool> UpdateProfileAwesome();
    // The achievement score from the leaderboard into the local contest record.
    async::Task<void> UpdateProfileLeaderboard();
};

} // namespace online
