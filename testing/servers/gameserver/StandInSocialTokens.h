#pragma once
// StandInSocialTokens: how the local game server checks social tokens when the client signs in
// through the SDK stand-ins: a social-network token stands for the account the social-network
// stand-in issued it to, a games-service token for the games-service stand-in's player, as a real
// server asks the provider. Tokens no stand-in issued, revoked ones and the third platform's are
// refused. A test owns one and hands its resolver to the server's options:
//
//     auto tokens = std::make_shared<StandInSocialTokens>();
//     options.resolveSocialToken = tokens->Resolver();
//     tokens->Revoke(token);   // the provider no longer accepts it
//
// The resolver keeps the object alive and may be called from the server's threads.

#include "testing/servers/gameserver/GameServerStore.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

namespace gameserver::local {

class StandInSocialTokens : public std::enable_shared_from_this<StandInSocialTokens> {
public:
    using ResolveFunc =
        std::function<std::optional<std::string>(IdentityKind kind, const std::string& token)>;

    // The identity the token stands for, or none to refuse it.
    std::optional<std::string> Resolve(IdentityKind kind, const std::string& token) const;
    void Revoke(const std::string& token);
    ResolveFunc Resolver();

private:
    mutable std::mutex mutex_; // guards revoked_
    std::set<std::string> revoked_;
};

} // namespace gameserver::local
