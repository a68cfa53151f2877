#pragma once
// IServerGameplay: remote procedure calls and leaderboards. Made by NakamaServer::Setup; the facade
// forwards to it.

namespace online {

class IServerGameplay {
public:
    virtual ~IServerGameplay() = default;
};

} // namespace online
