// The game's base reaches the local notifications' adapter through this hook (GameHooks.h).

#include "game/core/GameHooks.h"
#include "game/notifications/GameNotificationAdapter.h"

#include <memory>

namespace game {

namespace {

const base::Hook<std::shared_ptr<platform::INotificationAdapter>()>::Registrar kNotificationHookAdapter{
    GameHooks::NewNotificationAdapter, []() -> std::shared_ptr<platform::INotificationAdapter> {
        return std::make_shared<game::GameNotificationAdapter>();
    }};

} // namespace

} // namespace game
