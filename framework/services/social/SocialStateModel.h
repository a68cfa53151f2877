#pragma once
// The state model over the player's social record (SocialStateData). Every setter stores the value
// and saves at once, answering the save's result (a failed save keeps the value in memory). After a
// server sync brought a profile picture, SocialImageReadySignal carries its reference. The
// "waiting for a social login" flag lives in the framework preferences, not in the record. Bound as
// a cross-context singleton by the main context.
#include "framework/data/StateModel.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateData.h"

#include <memory>
#include <string>

namespace fw {

class SocialStateModel : public StateModel<SocialStateData> {
    HF_INJECTABLE(SocialStateModel, StateModelBase);

public:
    HF_INJECT(std::shared_ptr<SocialImageReadySignal>, socialImageReadySignal);

    std::string GetPlayerId() { return Data().playerId; }
    bool SetPlayerId(const std::string& value);
    std::string GetPlayerName() { return Data().playerName; }
    bool SetPlayerName(const std::string& value);
    std::string GetFacebookId() { return Data().facebookId; }
    bool SetFacebookId(const std::string& value);
    std::string GetFacebookName() { return Data().facebookName; }
    bool SetFacebookName(const std::string& value);
    std::string GetGameCenterId() { return Data().gameCenterId; }
    bool SetGameCenterId(const std::string& value);
    std::string GetGooglePlayId() { return Data().googlePlayId; }
    bool SetGooglePlayId(const std::string& value);
    std::string GetEmail() { return Data().email; }
    bool SetEmail(const std::string& value);

    std::string GetNetworkUserId(SocialNetwork network) { return Data().GetNetworkUserId(network); }
    // False, without saving, for a network that has no id in the record.
    bool SetNetworkUserId(SocialNetwork network, const std::string& userId);

    bool HasProfileImage() { return !Data().profileImage.value.empty(); }
    AssetData GetProfileImage() { return Data().profileImage.Clone(); }
    // Only an Image asset is stored; any other kind is refused (logged, false, nothing saved).
    bool SetProfileImage(const AssetData& img);

    // The preference "WaitingForSocialLogin"; false when absent.
    static bool WaitingForSocialLogin();
    static void set_WaitingForSocialLogin(bool waiting);

    void PerformAfterSync() override;

private:
    bool Store(std::string SocialStateData::*field, const std::string& value);
};

} // namespace fw
