#pragma once
// GameStableSelectUI: an activity button of the stable's selection screen. It marks itself while
// the player has an open, unfinished "complete the scene" task for its activity. The stable scene
// lists the buttons; clicks reach the scene by the button's key. Owned by the engine.

#include "game/core/ActivityType.h"
#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class GameObject;
}

namespace game {

class GameStableSelectUI : public studio::MirraUINormalButton {
    HF_COMPONENT(GameStableSelectUI, "game::GameStableSelectUI")
    HF_INJECTABLE(GameStableSelectUI, studio::MirraUINormalButton);

public:
    GameStableSelectUI() = default;
    GameStableSelectUI(const GameStableSelectUI&) = default;

    ActivityType type = ActivityType::None;
    engine::Ref<engine::GameObject> missionTip;
    engine::Ref<engine::GameObject> noMissionTip;

    // Mission mark on while the activity's task is open and not complete; without a mission control
    // only the no-mission mark shows.
    void SetMissionTip();

protected:
    void Start() override;
    void OnEnable() override;
};

} // namespace game
