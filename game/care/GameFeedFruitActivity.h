#pragma once
// GameFeedFruitActivity: the fruit game, played before the horse gets a bucket of fruit. After the
// 3-2-1 countdown fruits are thrown up in waves (FruitData); a swipe that crosses a fruit cuts it:
// a normal fruit adds realScorePerEachFruit points to the bar, a rotten one costs a heart. A full
// bar ends the game and brings the bucket drag button in; losing the last heart opens
// "ActivityLosePopup". The game has no retry of its own, and nothing in the game's flows opens this
// scene yet. A scene component owned by the engine.

#include "game/care/ActivityBase.h"
#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/math/Vector2.h"

#include <array>
#include <string>

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

namespace game {

class BucketItemControl;
class GameFeedFruitCollision;

// What the GameFeedFruitActivity holds once it runs; a clone of its template starts without it.
struct GameFeedFruitActivityRun {
    int fruitCount = 0;
    int waveIndex = 0;
    float waveTimeCounter = 0.0f;
    float timeCounter = 0.0f;
    bool isGenerateRottenFruit = false;
    engine::Vector2 dragStartPos;
};

struct GameFeedFruitActivityHeld {
    base::EventToken m_FullBarToken = 0;
};

class GameFeedFruitActivity : public ActivityBase,
                              public base::FreshOnCopyFields<GameFeedFruitActivityRun>,
                              private base::FreshOnCopyFields<GameFeedFruitActivityHeld> {
    HF_COMPONENT(GameFeedFruitActivity, "game::GameFeedFruitActivity")
    HF_INJECTABLE(GameFeedFruitActivity, ActivityBase);

public:
    static constexpr const char* kLosePopup = "ActivityLosePopup";
    static constexpr const char* kFeedPopup = "ActivityFruitPopup";
    static constexpr const char* kRottenFruit = "FruitRottenPrefab";
    static constexpr int kFruitLayerMask = 16;
    // Depth in front of the swipe camera of the swipe's line.
    static constexpr float kSwipeDepth = 2.5f;
    static constexpr float kFruitLifeSeconds = 10.0f;
    static constexpr float kSlideSeconds = 0.5f;

    GameFeedFruitActivity() = default;
    GameFeedFruitActivity(const GameFeedFruitActivity& other);

    std::array<std::string, 6> fruitTypes{"FruitApplePrefab",  "FruitKiwifruitPrefab", "FruitLemonPrefab",
                                          "FruitOrangePrefab", "FruitRottenPrefab",    "FruitWaterMelonPrefab"};
    engine::Ref<engine::Transform> fruitParent;
    engine::Vector2 shotStrength{15.0f, 20.0f};
    // Squared screen distance a swipe sample must exceed.
    float dragThreshold = 5.0f;
    engine::Ref<engine::ParticleSystem> dragParticle;
    engine::Ref<engine::Transform> flyToTrans;
    engine::Ref<engine::Camera> gameCam;
    engine::Ref<engine::GameObject> buket;
    engine::Ref<BucketItemControl> buketItemControl;
    engine::Ref<engine::Transform> process;
    engine::Ref<engine::Transform> mainCamera;

    void Start() override;
    void Update() override;
    engine::Routine PrepareStartGame() override;

    void AddFillBar(int points);
    void DecreaseHart(int count);
    void OnFullBarEvent();
    engine::Routine CameraMoveBack();
    engine::Routine StartFeed();
    std::string GetFruitPefabsName() const;

    // One frame of the waves and of the swipe (Update runs them while the game takes input).
    void UpdateWaves(float deltaTime);
    // Throws one fruit now; the created fruit, or null without its template.
    GameFeedFruitCollision* ThrowFruit();
    void OnSwipePress(engine::Vector2 screen);
    void OnSwipeHold(engine::Vector2 screen);
    void OnSwipeRelease();

private:
    engine::Vector3 SwipeWorldPoint(engine::Vector2 screen) const;
};

} // namespace game
