#pragma once
// IServerAuthenticator: turns a device sign-in into a game-server session, and links, unlinks, reads
// and updates the account. Made by NakamaServer::Setup; the facade forwards to it.

#include "online/client/IServerAuthInfo.h"
#include "online/client/ISignAuthInfo.h"
#include "runtime/async/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace online {

class IServerAuthenticator {
public:
    using AuthAction = std::function<void(std::shared_ptr<IServerAuthInfo>)>;

    virtual ~IServerAuthenticator() = default;

    // --- authentication
    // Never fails as a task: every failure is in the record (a NakamaAuthInfo).
    virtual async::Task<std::shared_ptr<IServerAuthInfo>>
    AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo, bool create = true) = 0;
    // Calls endAction (may be empty) once with the record, on the caller's main-thread context.
    virtual void Authenticate(std::shared_ptr<ISignAuthInfo> signInfo, AuthAction endAction = {},
                              bool create = true) = 0;
    virtual std::shared_ptr<IServerAuthInfo> MakeAuthFault(const std::string& error) = 0;
};

} // namespace online
