#pragma once
// One account a sign-in produced, on its way to the framework's social sync (SocialSync), which
// connects it on the framework server. A plain value made by the sign-in commands.
#include "framework/services/social/SocialNetwork.h"

#include <optional>
#include <string>

namespace fw {

struct SocialConnectData {
    SocialNetwork network = SocialNetwork::NoNetwork;
    std::string email;
    std::string photoUrl;
    std::string userName;
    std::string userId;
    std::optional<std::string> userToken;
    bool firstTimeConnect = false;
    bool initiatedByUser = false;

    // The account for logs; the token shows only its first and last 4 characters.
    std::string ToLogString() const;
};

} // namespace fw
