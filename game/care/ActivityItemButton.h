#pragma once
// ActivityItemButton: a game button that names the activity it stands for; the scene sorts its
// clicks by `type`. Owned by the engine; it lives with its object.

#include "game/core/ActivityType.h"
#include "game/ui/GameUINormalButton.h"

namespace game {

class ActivityItemButton : public GameUINormalButton {
    HF_COMPONENT(ActivityItemButton, "game::ActivityItemButton")
    HF_INJECTABLE(ActivityItemButton, GameUINormalButton);

public:
    ActivityItemButton() = default;
    ActivityItemButton(const ActivityItemButton&) = default;

    ActivityType type = ActivityType::None;
};

} // namespace game
