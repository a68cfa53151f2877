/*
 * Reads and writes contest profile records on the server and keeps the local copy of the player's
 * likes and score in step with them. Typed reads go through BaaSMPManager and are cast to the
 * game's record types, while the wardrobe and the writes use BaaSManager storage directly.
 * UpdateProfileData starts the refresh, at once or after the save start-up. That refresh runs an
 * installed updater or the bridge's own likes update, plus the score update when signed in. Both
 * built-in updates save the local record only when a figure changed.
 */
#include "online/contest/game/MPProfileBridge.h"

#include "online/contest/game/IFashionContestModule.h"
#include "online/client/BaaSManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/client/NakamaStorageData.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaaSMPKey.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/GameMPSupportAdapter.h"
#include "online/contest/game/MPProfileAdapter.h"
#include "online/contest/module/BaaSMPManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>

namespace online {

namespace {
// Kept outside the bridge object so that the static UpdateProfileAwesome can find the updater
// without a BaaSMPBridge instance.
struct ProfileBridgeWorld {
    MPProfileBridge::Updater updater;
};

Logger& MPProfileBridgeLog() {
    return BaaSManager::Instance()->Logger();
}

// Null when there is no bridge, so callers test the result before using it. The refresh methods
// call this after their await, and so hold no record pointer across the suspension.
FashioncontestNakamaData* MPProfileBridgeLocalRecord() {
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    return bridge != nullptr ? bridge->SupportAdapter().NakamaData() : nullptr;
}

// Without a running contest module nothing is saved, and a change made to the record stays in
// memory only.
void MPProfileBridgeSaveLocalRecord() {
    if (IFashionContestModule* module = IFashionContestModule::Running()) {
        module->SaveNakamaData();
    }
}

// Looks everything up again on each call, since the waiting refresh uses it as its polling
// condition.
bool MPProfileBridgeStartUpCompleted() {
    BaaSSaveManager* save = BaaSSaveManager::Instance();
    // Without a cloud save installed the start-up never runs; it counts as done.
    return save == nullptr || save->Adapter() == nullptr || save->StartUpStatus() == StartUpStatus::Completed;
}

// The two refreshes are started one after the other without waiting for either, so neither may
// rely on the other's result. The likes part makes its own sign-in check, after giving an
// installed updater the chance to run.
void MPProfileBridgeRefreshNow() {
    MPProfileBridge::UpdateProfileAwesome([](bool) {});
    // Before the contest sign-in there is no own score to refresh.
    if (!FCNakamaKey::UserID().empty()) {
        if (BaaSMPBridge* bridge = BaaSMPBridge::Instance()) {
            bridge->ProfileBridge().UpdateProfileLeaderboard();
        }
    }
}

async::Task<void> MPProfileBridgeRefreshAfterStartUp() {
    co_await BaaSWaiter::WaitWhileForFuncAsync([] { return !MPProfileBridgeStartUpCompleted(); });
    MPProfileBridgeRefreshNow();
}

} // namespace

// An installed updater replaces the built-in refresh entirely and takes over the duty of calling
// done. Otherwise done gets true only when the local record was changed: false covers no sign-in,
// a failed read and figures that were already current.
void MPProfileBridge::UpdateProfileAwesome(Done done) {
    const Updater& updater = studio::detail::World<ProfileBridgeWorld>().updater;
    if (updater) {
        updater(std::move(done));
        return;
    }
    // Being signed out and having no bridge are folded into one null, so both take the same early
    // exit.
    BaaSMPBridge* bridge = FCNakamaKey::UserID().empty() ? nullptr : BaaSMPBridge::Instance();
    if (bridge == nullptr) {
        MPProfileBridgeLog().LogVerbose(
            "MPProfileBridge->UpdateProfileAwesome: not signed in to the contest; nothing updated");
        if (done) {
            done(false);
        }
        return;
    }
    async::Task<bool> refresh = bridge->ProfileBridge().UpdateProfileAwesome();
    // Captures done by value because the task can finish after this function has returned. Result
    // is read only after a successful completion, so a failed task is reported as false.
    std::function<void(const async::Task<bool>&)> answer = [done](const async::Task<bool>& task) {
        if (done) {
            done(task.IsCompletedSuccessfully() && task.Result());
        }
    };
    refresh.ContinueWith(answer);
}

void MPProfileBridge::set_AwesomeUpdater(Updater updater) {
    studio::detail::World<ProfileBridgeWorld>().updater = std::move(updater);
}

void MPProfileBridge::UpdateProfileData() {
    // An installed refresh is run at once, as its installer expects.
    if (studio::detail::World<ProfileBridgeWorld>().updater || MPProfileBridgeStartUpCompleted()) {
        MPProfileBridgeRefreshNow();
        return;
    }
    // Started without waiting: the refresh keeps its own frame.
    MPProfileBridgeRefreshAfterStartUp();
}

async::Task<std::shared_ptr<GameProfileMainData>>
MPProfileBridge::RequestProfileMainData(std::string userId) {
    // The manager answers with the interface type. The cast below gives null both for a null
    // answer and for a record of another type, so callers have one failure case; the work and
    // likes requests follow the same pattern.
    std::shared_ptr<IProfileMainData> read =
        co_await BaaSMPManager::Instance()->RequestProfileMainData(userId);
    co_return std::dynamic_pointer_cast<GameProfileMainData>(read);
}

async::Task<std::shared_ptr<GameProfileWorkData>>
MPProfileBridge::RequestProfileWorkData(std::string userId) {
    std::shared_ptr<IProfileWorkData> read =
        co_await BaaSMPManager::Instance()->RequestProfileWorkData(userId);
    co_return std::dynamic_pointer_cast<GameProfileWorkData>(read);
}

async::Task<std::shared_ptr<GameProfileAwesomeData>>
MPProfileBridge::RequestProfileAwesomeData(std::string userId) {
    std::shared_ptr<IProfileAwesomeData> read =
        co_await BaaSMPManager::Instance()->RequestProfileAwesomeData(userId);
    co_return std::dynamic_pointer_cast<GameProfileAwesomeData>(read);
}

// The id is taken by value because it is used again after the await, when a caller's string might
// be gone.
async::Task<std::shared_ptr<MPPlayerProfileData>> MPProfileBridge::RequestProfileData(std::string userId) {
    std::shared_ptr<IPlayerProfileData> read =
        co_await BaaSMPManager::Instance()->RequestPlayerProfileData(userId);
    std::shared_ptr<MPPlayerProfileData> profile = std::dynamic_pointer_cast<MPPlayerProfileData>(read);
    if (!profile) {
        co_return nullptr;
    }
    // The adapter leaves userID empty, so it is filled in here. CoverOwnProfileData compares it
    // with the own id and would skip the profile without it.
    profile->userID = userId;
    co_return profile;
}

async::Task<std::shared_ptr<std::vector<std::string>>>
MPProfileBridge::RequestWardrobeDataAsync(std::string userId) {
    // The player's own clothes come from the local support adapter, without a server read. An
    // empty id counts as the player too. With no bridge the answer is an empty list, not null,
    // since null stands for a failed or missing read of another player.
    if (userId.empty() || userId == FCNakamaKey::UserID()) {
        BaaSMPBridge* bridge = BaaSMPBridge::Instance();
        co_return std::make_shared<std::vector<std::string>>(
            bridge != nullptr ? bridge->SupportAdapter().GetClothesIDs() : std::vector<std::string>{});
    }
    MPProfileAdapter adapter;
    ServerStorageIds ids{std::make_shared<NakamaStorageId>(adapter.GetWardrobeStorageId(userId))};
    IServerStorage::ReadInfo read =
        co_await BaaSManager::Instance()->ReadStorageAsync(nullptr, std::move(ids));
    if (!read || read->Status() != ResultStatus::Completed) {
        MPProfileBridgeLog().LogError("MPProfileBridge->RequestWardrobeDataAsync: read failed: " +
                                      (read ? read->Message() : std::string("no result")));
        co_return nullptr;
    }
    // A completed read may still hold no object, for instance when that player has never stored a
    // wardrobe. This gives null without an error in the log, unlike a failed read or an unreadable
    // value.
    if (!read->Datas() || read->Datas()->empty() || !read->Datas()->front()) {
        co_return nullptr;
    }
    json::JsonResult<FashionContestWardrobeData> wardrobe =
        json::FromJson<FashionContestWardrobeData>(read->Datas()->front()->Value());
    if (!wardrobe.ok()) {
        MPProfileBridgeLog().LogError("MPProfileBridge->RequestWardrobeDataAsync: unreadable wardrobe of " +
                                      userId + ": " + wardrobe.error().ToString());
        co_return nullptr;
    }
    co_return std::make_shared<std::vector<std::string>>(std::move(wardrobe.value().ids));
}

async::Task<bool> MPProfileBridge::WriteWardrobeDataAsync(FashionContestWardrobeData wardrobe) {
    auto data = std::make_shared<NakamaStorageData>(
        BaaSMPKey::Collection_UserProfile, BaaSMPKey::Key_UserProfile_Wardrobe, json::ToJson(wardrobe));
    // In Nakama, read permission 2 makes the object publicly readable, which
    // RequestWardrobeDataAsync needs to fetch another player's wardrobe.
    data->permissionRead = 2;
    ServerStorageDatas datas{data};
    IServerStorage::WriteInfo written =
        co_await BaaSManager::Instance()->WriteStorageAsync(nullptr, std::move(datas));
    co_return written && written->Status() == ResultStatus::Completed;
}

// Sends the current main record without waiting: the completion callback is empty, so the caller
// doesn't learn whether the write succeeded.
void MPProfileBridge::WriteProfileMainData() {
    const GameProfileMainData main = FCPlayerDataControl::CreateProfileMainData();
    if (main.id.empty()) {
        MPProfileBridgeLog().LogVerbose(
            "MPProfileBridge->WriteProfileMainData: not signed in to the contest; nothing written");
        return;
    }
    auto data = std::make_shared<NakamaStorageData>(BaaSMPKey::Collection_UserProfile,
                                                    BaaSMPKey::Key_UserProfile_Main, json::ToJson(main));
    // Public read again, so other players' clients can show this rider in their lists.
    data->permissionRead = 2;
    BaaSManager::Instance()->WriteStorage({}, nullptr, {data});
}

// Overlays local values on a profile read from the server, which may lag behind them. Profiles of
// other players are left untouched.
void MPProfileBridge::CoverOwnProfileData(MPPlayerProfileData& profileData) {
    const std::string ownId = FCNakamaKey::UserID();
    // The empty test matters on its own: before sign-in the own id is empty, and a profile whose
    // userID was never filled in would otherwise match it.
    if (ownId.empty() || profileData.userID != ownId) {
        return;
    }
    // Cover keeps the id of the stored record. A profile without a main record stays without one.
    if (profileData.mainData) {
        profileData.mainData->Cover(FCPlayerDataControl::CreateProfileMainData());
    }
    FashioncontestNakamaData* own = MPProfileBridgeLocalRecord();
    const std::int64_t local = own != nullptr ? static_cast<std::int32_t>(own->result_point) : 0;
    if (profileData.leaderBoardData) {
        // The higher score wins, so a late server value can't lower what the player sees: server
        // 90 and local 120 show 120, while server 150 and local 120 keep 150. With no local record
        // the local side counts as 0.
        profileData.leaderBoardData->result_point =
            std::max(profileData.leaderBoardData->result_point, local);
    } else {
        profileData.leaderBoardData = GameProfileLeaderBoardData(local);
    }
}

// True means the local record was changed and a save was requested; false covers both failure and
// nothing new.
async::Task<bool> MPProfileBridge::UpdateProfileAwesome() {
    std::shared_ptr<GameProfileAwesomeData> server =
        co_await RequestProfileAwesomeData(FCNakamaKey::UserID());
    if (!server) {
        co_return false;
    }
    FashioncontestNakamaData* local = MPProfileBridgeLocalRecord();
    if (local == nullptr) {
        co_return false;
    }
    // A record that has no likes data yet counts as different, so the first answer is stored even
    // when its figures are all zero. Known refers to the field itself, so the comparison has to
    // come before the assignment below.
    const std::optional<GameProfileAwesomeData>& known = local->awesomeData;
    if (known && known->total_contests == server->total_contests &&
        known->total_likes == server->total_likes) {
        co_return false;
    }
    local->awesomeData = *server;
    MPProfileBridgeSaveLocalRecord();
    co_return true;
}

// Asks the manager for the achievement score and copies it into the local record, which
// CoverOwnProfileData later reads. Any status but Completed leaves the local score as it was.
async::Task<void> MPProfileBridge::UpdateProfileLeaderboard() {
    LeaderboardRewardCollectResult result =
        co_await BaaSMPManager::Instance()->UpdateProfileLeaderboardAchievement();
    if (result.Status != ResultStatus::Completed) {
        co_return;
    }
    FashioncontestNakamaData* local = MPProfileBridgeLocalRecord();
    // An equal score is skipped to avoid a needless save. A different one is taken even if it is
    // lower, so here the server's answer decides.
    if (local != nullptr && local->result_point != result.score) {
        local->result_point = result.score;
        MPProfileBridgeSaveLocalRecord();
    }
}

} // namespace online
