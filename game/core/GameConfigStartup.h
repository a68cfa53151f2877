#pragma once
// GameConfigStartup: the start-up steps of the remote configuration and the A/B tests, as the start
// module and the cover page run them. StartRemoteConfig subscribes the start module's fetch listener
// and initialises the facade; StartABTests prepares the A/B test manager (result handler on its
// object, the game's condition checker) and starts a run unless the tests are ready. Class-level;
// main thread only.

#include "runtime/base/Event.h"

#include <functional>

namespace game {

class ABTestManager;

class GameConfigStartup {
public:
    // Once per engine world: listens to the facade's fetch-completed event (onFetchEnd runs first
    // with the success flag, then a successful fetch's values become the values in use) and runs
    // its Init. Later calls only run Init again (which does nothing new).
    static void StartRemoteConfig(std::function<void(bool success)> onFetchEnd = {});
    // Prepares the manager, adds onReady to its completion listeners (the returned subscription
    // removes it) and starts a run unless every test is ready already; onReady is then not called
    // by this call. Null subscription and nothing started without an engine.
    static base::Subscription StartABTests(std::function<void()> onReady = {});
    // The manager with the game's result handler and condition checker in place (null without an
    // engine); nothing is started.
    static ABTestManager* PrepareABTests();
};

} // namespace game
