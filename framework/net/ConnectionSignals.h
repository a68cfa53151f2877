#pragma once
// The signals the framework connection raises besides the disconnect (ConnectionDisconnectedSignal):
// a connect answer that names another player, offered as a switch of user or as a new game, and
// the raw text of a server answer. The root context binds each as one shared instance.

#include "framework/services/social/SocialNetwork.h"
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <string>

namespace fw {

// The player a social-network connection found on the server.
struct NewSocialPlayerData {
    std::string id;
    std::string name;
    std::int32_t level = 0;
    SocialNetwork socialType = SocialNetwork::NoNetwork;
};

class ConnectionAllowUserToSwitchUserSignal : public inject::Signal<NewSocialPlayerData> {};
class ConnectionAllowUserToStartNewGameSignal : public inject::Signal<NewSocialPlayerData> {};
class ServerResponseSignal : public inject::Signal<std::string> {};

} // namespace fw
