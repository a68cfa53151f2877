#pragma once
// CustomEventRecordUtil: the game's own analytics events that no campaign-engine event carries,
// sent to the app-analytics target with the player's balances. Static; main thread only.

namespace platform {

class CustomEventRecordUtil {
public:
    // "main_scene_started": sent each time the map finishes its start-up, with the player's level,
    // coins, gems and medals, the game-server user id (left out when there is none) and the device
    // id; the player values also become user properties.
    static void RecordMainSceneStartedEvent();
};

} // namespace platform
