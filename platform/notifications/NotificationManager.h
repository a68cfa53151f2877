#pragma once
// NotificationManager: the local-notification service. It takes the game's adapter and is then
// started; the native side is the SDK stand-in, which journals the calls. One instance per engine
// world; main thread only.

#include "platform/notifications/GameNotificationAdapter.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class NotificationManager : public studio::GeneralDefaultSingleton<NotificationManager> {
public:
    void set_Adapter(std::shared_ptr<GameNotificationAdapter> value);
    const std::shared_ptr<GameNotificationAdapter>& Adapter() const { return _Adapter; }
    void Initialize();

private:
    std::shared_ptr<GameNotificationAdapter> _Adapter;
};

} // namespace platform
