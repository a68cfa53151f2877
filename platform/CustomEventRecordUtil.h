#pragma once
// CustomEventRecordUtil: the game's own analytics events that no campaign-engine event carries,
// sent to the app-analytics target with the player's balances. Static; main thread only.

namespace platform {

class CustomEventRecordUtil {
public:
    // "main_scene_started": sent each time the map finishes its start-up, with the player's level,
    // coins, gems and medals and the game-server user id (left out when there is none).
    static void RecordMainSceneStartedEvent();
};

} // namespace platform
