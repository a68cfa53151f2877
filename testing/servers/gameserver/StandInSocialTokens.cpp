#include "testing/servers/gameserver/StandInSocialTokens.h"

#include "runtime/sdk/GamesServiceSdk.h"
#include "runtime/sdk/SocialNetworkSdk.h"

namespace gameserver::local {

std::optional<std::string> StandInSocialTokens::Resolve(IdentityKind kind, const std::string& token) const {
    {
        // The lock ends with this block, so the SDKs are asked without holding mutex_.
        std::lock_guard lock(mutex_);
        if (revoked_.count(token) != 0) {
            return std::nullopt;
        }
    }
    switch (kind) {
    case IdentityKind::Facebook:
        return sdk::SocialNetworkSdk::TokenOwner(token);
    case IdentityKind::Google:
        return sdk::GamesServiceSdk::TokenOwner(token);
    default:
        return std::nullopt;
    }
}

void StandInSocialTokens::Revoke(const std::string& token) {
    std::lock_guard lock(mutex_);
    revoked_.insert(token);
}

StandInSocialTokens::ResolveFunc StandInSocialTokens::Resolver() {
    // shared_from_this needs the object to be held by a shared_ptr already; otherwise it throws.
    return [self = shared_from_this()](IdentityKind kind, const std::string& token) {
        return self->Resolve(kind, token);
    };
}

} // namespace gameserver::local
