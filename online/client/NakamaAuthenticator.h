#pragma once
// NakamaAuthenticator: turns a device sign-in (anonymous device id, social-network, Apple or
// games-platform token) into a game-server session wrapped in a new NakamaAuthInfo. It keeps no
// result: whether a session becomes the server's preferred one is the caller's choice. Made by
// NakamaServer::Setup with the server that owns it; keeps no state between calls.

#include "online/client/IServerAuthenticator.h"

namespace online {

class NakamaServer;

class NakamaAuthenticator : public IServerAuthenticator {
public:
    explicit NakamaAuthenticator(NakamaServer& server);

    // --- authentication
    async::Task<std::shared_ptr<IServerAuthInfo>> AuthenticateAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                                                                    bool create = true) override;
    void Authenticate(std::shared_ptr<ISignAuthInfo> signInfo, AuthAction endAction = {},
                      bool create = true) override;
    std::shared_ptr<IServerAuthInfo> MakeAuthFault(const std::string& error) override;

    // --- account linking and account info
    async::Task<std::shared_ptr<IServerAccountLinkInfo>>
    LinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void LinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, LinkAction endAction = {},
                     std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerAccountUnlinkInfo>>
    UnlinkAccountAsync(std::shared_ptr<ISignAuthInfo> signInfo,
                       std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void UnlinkAccount(std::shared_ptr<ISignAuthInfo> signInfo, UnlinkAction endAction = {},
                       std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    std::shared_ptr<IServerAccountLinkInfo> MakeLinkFault(const std::string& error) override;
    std::shared_ptr<IServerAccountUnlinkInfo> MakeUnlinkFault(const std::string& error) override;
    async::Task<std::shared_ptr<IServerAccountInfo>>
    GetAccountInfoAsync(std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void GetAccountInfo(AccountAction endAction = {},
                        std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerAccountUpdateInfo>>
    UpdateAccountInfoAsync(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void UpdateAccountInfo(std::shared_ptr<IServerAccountUpdateContent> updateContent,
                           UpdateAction endAction = {},
                           std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;

    NakamaServer& Server() const { return server_; }

private:
    NakamaServer& server_;
};

} // namespace online
