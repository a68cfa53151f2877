#pragma once
// GameNotificationAdapter: the game's side of the local-notification service (which notifications to
// plan and what a tapped one opens). Owned by the notification manager.

namespace platform {

class GameNotificationAdapter {
public:
    static constexpr const char* TypeName = "GameNotificationAdapter";
};

} // namespace platform
