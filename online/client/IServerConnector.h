#pragma once
// IServerConnector: the realtime socket with its status presence. Made by NakamaServer::Setup; the
// facade forwards to it.

namespace online {

class IServerConnector {
public:
    virtual ~IServerConnector() = default;
};

} // namespace online
