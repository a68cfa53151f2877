#pragma once
// TrainingGameControl: the horse's laps of a horse training. It moves the running horse along the
// lap route at a fixed speed, places the four obstacles of the jump training with a jump range
// around each, starts the horse's jump on entering a range, and alternates the watching boy's
// animation at every lap. The training scene drives it (InitMiniGame, DoStartGame, Release).
// Owned by the engine, on the route's object.

#include "game/competition/GuideRange.h"
#include "game/core/ActivityType.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class GameRoleControl;
class TrainingRouteControl;

// What a TrainingGameControl holds once it runs; a clone of its template starts without it.
struct TrainingGameControlRun {
    static constexpr float kMoveSpeed = 3.205f;

    ActivityType _curActivityType = ActivityType::None;
    engine::Ref<GameRoleControl> _roleControl;
    engine::Ref<GameRoleControl> _watcher;
    engine::Ref<engine::Transform> _roleRoot;
    float _curPercent = 0.0f;
    bool _trainingStart = false;
    bool needOver = false;
    float _moveSpeed = kMoveSpeed;
    std::vector<GuideRange> _jumpPosList;
    std::vector<GuideRange> _tempPosList;
    std::int32_t animIndex = 0;
    // A jump is under way.
    bool haveTrigger = false;
};

struct TrainingGameControlHeld {
    std::vector<engine::Ref<engine::GameObject>> _obstacles;
    std::int32_t _lapCount = 0;
    base::Subscription m_EnterSubscription;
};

class TrainingGameControl : public engine::MonoBehaviour,
                            public base::FreshOnCopyFields<TrainingGameControlRun>,
                            private base::FreshOnCopyFields<TrainingGameControlHeld> {
    HF_COMPONENT(TrainingGameControl, "game::TrainingGameControl")
public:
    static constexpr int kObstacleCount = 4;
    // World units of a jump range before and after its obstacle.
    static constexpr float kJumpBefore = 4.0f;
    static constexpr float kJumpAfter = 2.0f;
    // Physics layer mask of the ring's ground the horse is kept on.
    static constexpr int kGroundMask = 512;
    static constexpr const char* kObstacleTemplate = "trainobstacle_new";

    TrainingGameControl() = default;
    TrainingGameControl(const TrainingGameControl&) = default;

    engine::Ref<engine::GameObject> _obsatcleRoot;
    engine::Ref<TrainingRouteControl> _trainingRouteControl;

    // Keeps the training's activity, horse, moved root and watcher; puts the root on the route's
    // start and, for the jump training, lays out the obstacles.
    void InitMiniGame(ActivityType activity, GameRoleControl* horse, engine::Transform* moveRoot,
                      GameRoleControl* watcher);
    void DoStartGame();
    // The training is over: the horse slows to stand-by and stops once its animator enters
    // "horse_pullstandby".
    void Release();
    void InitObstacle();
    void MovePlayer();
    void UpdateJumpAction();
    void Update() override;

    // Laps completed since the game started.
    std::int32_t lapCount() const { return _lapCount; }
    // The obstacles laid out by InitObstacle.
    const std::vector<engine::Ref<engine::GameObject>>& obstacles() const { return _obstacles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearObstacles(bool detach);
    void OnAnimStateEnter(const std::string& state);
};

} // namespace game
