#pragma once
// IServerAuthInfo: a signed-in player's session on the game server as the client's callers see it
// (the answer of an authentication, the server's preferred auth info). A fault is reported in a
// NakamaAuthInfo.

#include "online/client/IResultInfo.h"

#include <string>

namespace online {

class NakamaAuthInfo;

enum class ServerAuthFaultReason : int {
    Unknown = 0,
    NoFound = 1,      // the game server has no account for this identity
    Unauthorized = 2, // the token or session was refused
};

std::string ServerAuthFaultReasonName(ServerAuthFaultReason reason);

class IServerAuthInfo : public virtual IResultInfo {
public:
    using FaultRecord = NakamaAuthInfo;

    // A session is present and has not run out now.
    virtual bool IsAuthenticated() const = 0;
    // Whether the session will have run out offsetSeconds from now; false without a session.
    virtual bool HasExpired(float offsetSeconds) const = 0;
    virtual ServerAuthFaultReason FaultReason() const = 0;
    // The session's user id; empty without a session.
    virtual std::string UserId() const = 0;
};

} // namespace online
