#pragma once
// GameFeedFruitsActivity: the fruit-bucket activity. It plays at once on a frame whose bar only the
// shared GameSignals::ProcessBarFill fills, under the strong gravity of the fruit game; when the
// bar is full the hearts and bar slide away, gravity returns to normal, the camera goes back to the
// feeding view and the bucket drag button comes in carrying `buket`. Gravity is put back as well
// when the scene goes away before the end. A scene component owned by the engine.

#include "game/care/ActivityBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector3.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <optional>

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

namespace game {

class BucketItemControl;
class GameRecordStateModel;

// What the GameFeedFruitsActivity holds once it runs; a clone of its template starts without it.
struct GameFeedFruitsActivityRun {
    // Found in the game context; the activity does not use it.
    std::shared_ptr<GameRecordStateModel> recordStateModel;
};

struct GameFeedFruitsActivityHeld {
    inject::ListenerId m_LoseListener = 0;
    base::EventToken m_FullBarToken = 0;
    // The gravity in force before the activity changed it, while changed.
    std::optional<engine::Vector3> m_GravityBefore;
};

class GameFeedFruitsActivity : public ActivityBase,
                               public base::FreshOnCopyFields<GameFeedFruitsActivityRun>,
                               private base::FreshOnCopyFields<GameFeedFruitsActivityHeld> {
    HF_COMPONENT(GameFeedFruitsActivity, "game::GameFeedFruitsActivity")
    HF_INJECTABLE(GameFeedFruitsActivity, ActivityBase);

public:
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kEffectSeconds = 0.5f;
    static constexpr float kCameraDelay = 2.0f;

    GameFeedFruitsActivity() = default;
    GameFeedFruitsActivity(const GameFeedFruitsActivity& other);
    ~GameFeedFruitsActivity() override;

    engine::Ref<engine::GameObject> parentEffect;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<BucketItemControl> buketItemControl;
    engine::Ref<engine::Transform> process;
    engine::Ref<engine::GameObject> buket;
    engine::Ref<engine::Transform> heartObj;

    static engine::Vector3 NormalGravity() { return engine::Vector3(0.0f, -9.81f, 0.0f); }

    void Start() override;
    void OnFullBarEvent();
    engine::Routine CameraMoveBack();
    void OnFruitGameLose() {}

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDestroy() override;

private:
    void RestoreGravity();
};

} // namespace game
