#pragma once
// IServerStorage: storage objects on the game server under an access switch (the plain storage, or
// the write-buffered one in front of it). Made by NakamaServer::Setup; the facade forwards to it.

namespace online {

class IServerStorage {
public:
    virtual ~IServerStorage() = default;
};

} // namespace online
