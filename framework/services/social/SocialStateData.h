#pragma once
// The player's persistent social identity in the publisher framework (state "socialState"): the
// framework player id and name, the account ids on the three social networks, the e-mail, the
// profile picture and open properties. Owned by SocialStateModel, which hands out copies.
#include "framework/data/AssetData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IStateData.h"
#include "framework/services/social/SocialNetwork.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace fw {

struct SocialStateData : IStateData {
    std::string playerId;
    std::string playerName;
    std::string facebookId;
    std::string facebookName;
    std::string gameCenterId;
    std::string googlePlayId;
    std::string email;
    // A new record has no picture: a text asset with empty id and value. A stored picture is an
    // Image asset whose value is its reference.
    AssetData profileImage{"", AssetType::String, ""};
    std::vector<GenericPropertyData> properties;

    std::string GetStateName() const override { return "socialState"; }
    // Lists the ids, names and properties; never the e-mail.
    std::string ToLogString() const override;
    SocialStateData Clone() const { return *this; }

    // The account id stored for the network; "" for NoNetwork or an unknown value.
    std::string GetNetworkUserId(SocialNetwork network) const;
    // The network named exactly "Facebook", "GameCenter" or "PlayServices"; NoNetwork otherwise.
    static SocialNetwork GetNetworkFromString(const std::string& network);

    HF_JSON_FIELDS(SocialStateData, playerId, playerName, facebookId, facebookName, gameCenterId,
                   googlePlayId, email, profileImage, properties)
};

} // namespace fw
