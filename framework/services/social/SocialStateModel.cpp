/*
 * Writes to the player's social record and saves after each change. The text setters hand Store a
 * pointer to their field, and SetNetworkUserId picks one of those setters, so its result is the
 * save's as well. The login-wait flag is static and goes to the preferences, so it can be used
 * without a model instance.
 */
#include "framework/services/social/SocialStateModel.h"

#include "framework/data/LMPlayerPrefs.h"
#include "runtime/engine/core/Debug.h"

namespace fw {

namespace {
constexpr const char* kWaitingForSocialLogin = "WaitingForSocialLogin";
}

// The member pointer selects the field: SetEmail passes &SocialStateData::email, so the value
// lands in Data().email before the save.
bool SocialStateModel::Store(std::string SocialStateData::*field, const std::string& value) {
    Data().*field = value;
    return Save();
}

bool SocialStateModel::SetPlayerId(const std::string& value) {
    return Store(&SocialStateData::playerId, value);
}
bool SocialStateModel::SetPlayerName(const std::string& value) {
    return Store(&SocialStateData::playerName, value);
}
bool SocialStateModel::SetFacebookId(const std::string& value) {
    return Store(&SocialStateData::facebookId, value);
}
bool SocialStateModel::SetFacebookName(const std::string& value) {
    return Store(&SocialStateData::facebookName, value);
}
bool SocialStateModel::SetGameCenterId(const std::string& value) {
    return Store(&SocialStateData::gameCenterId, value);
}
bool SocialStateModel::SetGooglePlayId(const std::string& value) {
    return Store(&SocialStateData::googlePlayId, value);
}
bool SocialStateModel::SetEmail(const std::string& value) {
    return Store(&SocialStateData::email, value);
}

bool SocialStateModel::SetNetworkUserId(SocialNetwork network, const std::string& userId) {
    switch (network) {
    case SocialNetwork::Facebook:
        return SetFacebookId(userId);
    case SocialNetwork::GameCenter:
        return SetGameCenterId(userId);
    case SocialNetwork::PlayServices:
        return SetGooglePlayId(userId);
    default:
        return false;
    }
}

bool SocialStateModel::SetProfileImage(const AssetData& img) {
    // Tested before the record is touched, so a refused image leaves the stored one in place. A
    // new record's own picture is a String asset and would be refused here too.
    if (img.assetType != AssetType::Image) {
        engine::Debug::LogError("ProfileImage needs to be of type Image.");
        return false;
    }
    Data().profileImage = img.Clone();
    return Save();
}

bool SocialStateModel::WaitingForSocialLogin() {
    return LMPlayerPrefs::GetValue(kWaitingForSocialLogin, false);
}

void SocialStateModel::set_WaitingForSocialLogin(bool waiting) {
    LMPlayerPrefs::SetValue(kWaitingForSocialLogin, waiting);
}

void SocialStateModel::PerformAfterSync() {
    // Taken as a copy, so the dispatched text stays intact if a listener changes the stored
    // picture.
    const std::string picture = Data().profileImage.value;
    // The test is only whether a picture is stored, not whether it changed, so listeners can
    // receive the same reference after several syncs.
    if (!picture.empty() && socialImageReadySignal) {
        socialImageReadySignal->Dispatch(picture);
    }
}

} // namespace fw
