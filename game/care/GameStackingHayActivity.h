#pragma once
// GameStackingHayActivity: the hay-stacking activity's frame: it starts like every activity (end of
// frame, the base sequence, then play) and does nothing more per frame; the playable hay stacking
// belongs to the stable. A scene component owned by the engine.

#include "game/care/ActivityBase.h"
#include "runtime/engine/math/AnimationCurve.h"

namespace engine {
class Transform;
}

namespace game {

class GameStackingHayActivity : public ActivityBase {
    HF_COMPONENT(GameStackingHayActivity, "game::GameStackingHayActivity")
    HF_INJECTABLE(GameStackingHayActivity, ActivityBase);

public:
    GameStackingHayActivity() = default;
    GameStackingHayActivity(const GameStackingHayActivity&) = default;

    // Scene data the activity keeps but does not use.
    engine::Ref<engine::Transform> rotateParent;
    engine::AnimationCurve rotateCurve;

    void Start() override;
    engine::Routine PrepareStartGame() override;
};

} // namespace game
