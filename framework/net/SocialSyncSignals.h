#pragma once
// The social sync's progress: started when it sends a connect of an account to the framework
// server, completed when a connect ended without a switch of player. The two "allow" signals carry
// another player's identity for a screen that asks the player whether to switch or start anew;
// nothing raises them in this system (a connect answer switches at once). One shared instance
// each, bound by the main context (the start-new-game one by the main context alone).
#include "runtime/inject/Signal.h"

#include <cstdint>
#include <string>

namespace fw {

struct NewSocialPlayerData {
    std::string id;
    std::string name;
    std::int32_t level = 0;
    std::string socialType;
};

class SocialSyncStartedSignal : public inject::Signal<> {};
class SocialSyncCompletedSignal : public inject::Signal<> {};
class ConnectionAllowUserToSwitchUserSignal : public inject::Signal<NewSocialPlayerData> {};
class ConnectionAllowUserToStartNewGameSignal : public inject::Signal<NewSocialPlayerData> {};

} // namespace fw
