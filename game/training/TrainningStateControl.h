#pragma once
// TrainningStateControl: the horse ring on the map while it trains: the player's horse laps the
// ring's route with the boy coach watching until the ring's work timer completes, then stands, and
// both go once the finished training is collected. Placed with the ring's model on the map; owned
// by the engine.

#include "framework/kernel/injection/GameView.h"
#include "game/core/ActivityType.h"
#include "game/core/BuildingState.h"
#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"
#include "runtime/inject/Signal.h"

namespace engine {
class Transform;
}

namespace game {

class BuildingStateManager;
class GameRoleControl;
class TrainingGameControl;

// What a TrainningStateControl holds once it runs; a clone of its template starts without it.
struct TrainningStateControlRun {
    engine::Ref<GameRoleControl> horse0Control;
    engine::Ref<GameRoleControl> boyControl;
};

struct TrainningStateControlHeld {
    engine::Ref<BuildingStateManager> m_Buildings;
    inject::ListenerId m_CompleteListener = 0;
    inject::ListenerId m_StateListener = 0;
};

class TrainningStateControl : public fw::GameView,
                              public base::FreshOnCopyFields<TrainningStateControlRun>,
                              private base::FreshOnCopyFields<TrainningStateControlHeld> {
    HF_COMPONENT(TrainningStateControl, "game::TrainningStateControl")
    HF_INJECTABLE(TrainningStateControl, fw::GameView);

public:
    static constexpr const char* kHorseAnimatorPath = "Animator/NewTraining";
    static constexpr const char* kBoyAnimatorPath = "Animator/TrainingBoy";

    TrainningStateControl() = default;
    TrainningStateControl(const TrainningStateControl&) = default;

    engine::Ref<engine::Transform> _animRoot;
    engine::Ref<engine::Transform> _mainRoleInfo;
    engine::Ref<TrainingGameControl> _trainingGameControl;

    // Builds the display under the ring's model: a lap route round the ring, its game control, the
    // horse's root and the boy's pose. The engine owns what it makes.
    static TrainningStateControl* CreateOn(engine::Transform* ringModel);

    void DoTrainingState(ActivityType type);
    void Init();
    void OnComplete(BuildingType buildingType, ActivityType activityType);
    void OnMiniGameStateChange(BuildingType buildingType, BuildingState::Status lastState,
                               BuildingState::Status curState);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool RingWorking() const;
    void RemoveRoles();
    engine::Routine RebindLater();
};

} // namespace game
