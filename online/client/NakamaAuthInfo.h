#pragma once
// NakamaAuthInfo: the record of an authentication, holding the library's session (auth token,
// refresh token, user id, expiry) when it succeeded. Each authentication makes a new one; whoever
// keeps it owns it. The session is set only inside the client (the authenticator and the loading of
// the preferred auth info). The text form shows the session's user and times, never its tokens.

#include "online/client/IServerAuthInfo.h"
#include "online/client/NakamaResultInfo.h"

#include <memory>

namespace gameserver {
class Session;
}

namespace online {

class NakamaAuthInfo : public NakamaResultInfo, public IServerAuthInfo {
public:
    NakamaAuthInfo() = default;
    explicit NakamaAuthInfo(std::shared_ptr<gameserver::Session> session) : session_(std::move(session)) {}

    const std::shared_ptr<gameserver::Session>& Session() const { return session_; }
    void set_Session(std::shared_ptr<gameserver::Session> session) { session_ = std::move(session); }

    bool IsAuthenticated() const override;
    bool HasExpired(float offsetSeconds) const override;
    // The gRPC code is tested first: 5 NoFound, 16 Unauthorized, then HTTP 401 Unauthorized and 404
    // NoFound; Unknown otherwise.
    ServerAuthFaultReason FaultReason() const override;
    std::string UserId() const override;

    std::string ToString() const override;

private:
    std::shared_ptr<gameserver::Session> session_;
};

} // namespace online
