/*
 * Turns the social record into log text and maps between networks and their stored ids or names.
 */
#include "framework/services/social/SocialStateData.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "runtime/base/Format.h"

namespace fw {

std::string SocialStateData::ToLogString() const {
    // The placeholders {0} to {6} follow the argument order, so a new field needs both a
    // placeholder and an argument in the same position.
    return base::Format(
        "SocialStateData: PlayerID: {0}, PlayerName: {1}, FacebookId: {2}, FacebookName: {3}, "
        "GameCenterId: {4}, GooglePlayeId:{5}, Properties: {6}",
        playerId, playerName, facebookId, facebookName, gameCenterId, googlePlayId,
        ICollectionExtensions::ArrayString(properties));
}

std::string SocialStateData::GetNetworkUserId(SocialNetwork network) const {
    switch (network) {
    case SocialNetwork::Facebook:
        return facebookId;
    case SocialNetwork::GameCenter:
        return gameCenterId;
    case SocialNetwork::PlayServices:
        return googlePlayId;
    default:
        // A known network without a stored account also gives "", so callers cannot tell the two
        // cases apart.
        return "";
    }
}

SocialNetwork SocialStateData::GetNetworkFromString(const std::string& network) {
    // The comparison is case-sensitive: "facebook" gives NoNetwork.
    if (network == "Facebook") {
        return SocialNetwork::Facebook;
    }
    if (network == "GameCenter") {
        return SocialNetwork::GameCenter;
    }
    if (network == "PlayServices") {
        return SocialNetwork::PlayServices;
    }
    return SocialNetwork::NoNetwork;
}

} // namespace fw
