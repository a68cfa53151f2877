#include "online/contest/game/MPProfileBridge.h"

#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/FashioncontestNakamaData.h"
#include "online/contest/game/GameMPSupportAdapter.h"

#include <algorithm>
#include <cstdint>

#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ProfileBridgeWorld {
    MPProfileBridge::Updater updater;
};
} // namespace

void MPProfileBridge::UpdateProfileAwesome(Done done) {
    const Updater& updater = studio::detail::World<ProfileBridgeWorld>().updater;
    if (!updater) {
        engine::Debug::Log("MPProfileBridge->UpdateProfileAwesome: no contest server connection; nothing updated");
        if (done) {
            done(false);
        }
        return;
    }
    updater(std::move(done));
}

void MPProfileBridge::set_AwesomeUpdater(Updater updater) {
    studio::detail::World<ProfileBridgeWorld>().updater = std::move(updater);
}

void MPProfileBridge::UpdateProfileData() {
    UpdateProfileAwesome([](bool) {});
}

async::Task<std::shared_ptr<GameProfileMainData>> MPProfileBridge::RequestProfileMainData(std::string) {
    return async::Task<std::shared_ptr<GameProfileMainData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<GameProfileWorkData>> MPProfileBridge::RequestProfileWorkData(std::string) {
    return async::Task<std::shared_ptr<GameProfileWorkData>>::FromResult(nullptr);
}

async::Task<std::shared_ptr<std::vector<std::string>>> MPProfileBridge::RequestWardrobeDataAsync(std::string) {
    return async::Task<std::shared_ptr<std::vector<std::string>>>::FromResult(nullptr);
}

async::Task<bool> MPProfileBridge::WriteWardrobeDataAsync(FashionContestWardrobeData) {
    return async::Task<bool>::FromResult(false);
}

void MPProfileBridge::CoverOwnProfileData(MPPlayerProfileData& profileData) {
    const std::string ownId = FCNakamaKey::UserID();
    if (ownId.empty() || profileData.userID != ownId) {
        return;
    }
    BaaSMPBridge* bridge = BaaSMPBridge::Instance();
    FashioncontestNakamaData* own = bridge != nullptr ? bridge->SupportAdapter().NakamaData() : nullptr;
    const std::int64_t local = own != nullptr ? static_cast<std::int32_t>(own->result_point) : 0;
    if (profileData.leaderBoardData) {
        profileData.leaderBoardData->result_point = std::max(profileData.leaderBoardData->result_point, local);
    } else {
        profileData.leaderBoardData = GameProfileLeaderBoardData{local};
    }
}

async::Task<std::shared_ptr<MPPlayerProfileData>> MPProfileBridge::RequestProfileData(std::string) {
    return async::Task<std::shared_ptr<MPPlayerProfileData>>::FromResult(nullptr);
}

} // namespace online
