#pragma once
// IServerAuthenticator: turns a device sign-in into a game-server session, and links, unlinks, reads
// and updates the account. Made by NakamaServer::Setup; the facade forwards to it.

#include "online/client/IServerAccountInfo.h"
#include "online/client/IServerAccountLinkInfo.h"
#include "online/client/IServerAccountUnlinkInfo.h"
#include "online/client/IServerAccountUpdateContent.h"
#include "online/client/IServerAccountUpdateInfo.h"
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

    // --- account linking and account info
    using LinkAction = std::function<void(std::shared_ptr<IServerAccountLinkInfo>)>;
    using UnlinkAction = std::function<void(std::shared_ptr<IServerAccountUnlinkInfo>)>;
    using AccountAction = std::function<void(std::shared_ptr<IServerAccountInfo>)>;
    using UpdateAction = std::function<void(std::shared_ptr<IServerAccountUpdateInfo>)>;

    // Links a further identity to the account of authInfo's session (none: the preferred one).
    virtual async::Task<std::shared_ptr<IServerAccountLinkInfo>>
    LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, LinkAction endAction = {},
                             std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
    UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                       std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, UnlinkAction endAction = {},
                               std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual std::shared_ptr<IServerAccountLinkInfo> MakeLinkFault(const std::string& error) = 0;
    virtual std::shared_ptr<IServerAccountUnlinkInfo> MakeUnlinkFault(const std::string& error) = 0;
    virtual async::Task<std::shared_ptr<IServerAccountInfo>>
    GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void GetAccountInfo(AccountAction endAction = {},
                                std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    // Absent fields of the content are kept, present empty ones cleared; no content sends nothing.
    virtual async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
    UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                                   UpdateAction endAction = {},
                                   std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
};

} // namespace online
