#pragma once
// SocialSync links the social identities the sign-ins produce to the framework player. Without a
// server in this build it logs and keeps each account it is handed, in order. Bound as a
// cross-context singleton under ISocialSync.
#include "framework/services/social/SocialConnectData.h"

#include <vector>

namespace fw {

class ISocialSync {
public:
    virtual ~ISocialSync() = default;
};

class SocialSync : public ISocialSync {
public:
    void ConnectToNetwork(const SocialConnectData& data);
    const std::vector<SocialConnectData>& ConnectedAccounts() const { return _accounts; }

private:
    std::vector<SocialConnectData> _accounts;
};

} // namespace fw
