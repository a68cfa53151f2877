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

    NakamaServer& Server() const { return server_; }

private:
    NakamaServer& server_;
};

} // namespace online
