#pragma once
// NakamaConnector: the realtime socket of one NakamaServer with its status presence. Made by the
// server's Setup, which it outlives only while callers hold it.

#include "online/client/IServerConnector.h"

namespace online {

class NakamaServer;

class NakamaConnector : public IServerConnector {
public:
    explicit NakamaConnector(NakamaServer& server) : server_(server) {}

private:
    [[maybe_unused]] NakamaServer& server_;
};

} // namespace online
