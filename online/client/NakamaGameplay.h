#pragma once
// NakamaGameplay: remote procedure calls and leaderboards of one NakamaServer. Made by the server's
// Setup.

#include "online/client/IServerGameplay.h"

namespace online {

class NakamaServer;

class NakamaGameplay : public IServerGameplay {
public:
    explicit NakamaGameplay(NakamaServer& server) : server_(server) {}

private:
    [[maybe_unused]] NakamaServer& server_;
};

} // namespace online
