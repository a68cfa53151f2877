#include "online/save/module/AuthUnit.h"

#include "online/client/BaaSManager.h"

namespace online {

// Minimal bodies until the unit's authentication is built: no session is ever made.
AuthUnit::~AuthUnit() = default;

void AuthUnit::Init(const std::string& serverName) {
    BaaSManager::Instance()->Setup(serverName, ServerStorageAccess::Read);
}

async::Task<std::shared_ptr<IServerAuthInfo>> AuthUnit::AnonymousAuthAsync(bool /*create*/, bool /*retry*/) {
    co_return BaaSManager::Instance()->MakeAuthFault("authentication is NOT available");
}

void AuthUnit::EnableAuthRefresh(bool /*enable*/) {}

bool AuthUnit::IsAuthenticated() const {
    auto authInfo = BaaSManager::Instance()->PreferredAuthInfo();
    return authInfo != nullptr && authInfo->IsAuthenticated();
}

async::Task<bool> AuthUnit::UploadAccountInfoAsync(std::optional<std::string> /*displayName*/,
                                                   std::optional<std::string> /*avatarUrl*/) {
    co_return false;
}

} // namespace online
