#pragma once
// GameFeedFruitCollision: one thrown fruit of the fruit game, on every fruit template. A normal
// fruit cut by a swipe splits into its two halves, sends a star to the bucket and, 0.85 s later,
// reports its points; a rotten one costs hearts and vanishes. Its collider goes off at the cut, so
// a fruit is cut once. While it flies it turns heavier the first time it starts to fall. Owned by
// the engine; the fruit game creates it and destroys it 10 s after the throw.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
class ParticleSystem;
class Rigidbody;
class Transform;
} // namespace engine

namespace game {

// What the GameFeedFruitCollision holds once it runs; a clone of its template starts without it.
struct GameFeedFruitCollisionRun {
    engine::Vector3 lastPostion;
    bool isSetMass = false;
};

struct GameFeedFruitCollisionHeld {
    bool m_Cut = false;
};

class GameFeedFruitCollision : public engine::MonoBehaviour,
                               public base::FreshOnCopyFields<GameFeedFruitCollisionRun>,
                               private base::FreshOnCopyFields<GameFeedFruitCollisionHeld> {
    HF_COMPONENT(GameFeedFruitCollision, "game::GameFeedFruitCollision")

public:
    enum FruitType { Normal = 0, Rotten = 1, Special = 2 };
    static constexpr const char* kFlyStarTemplate = "FlyStarPrefab";
    static constexpr float kRewardDelay = 0.85f;
    static constexpr float kHeavyMass = 1.7f;
    static constexpr float kFallCheckSeconds = 0.1f;

    GameFeedFruitCollision() = default;
    GameFeedFruitCollision(const GameFeedFruitCollision& other);

    int fruitType = Normal;
    int rewardScore = 2;
    int loseHartNum = 1;
    std::function<void(int)> fruitRewardAc;
    std::function<void(int)> decreaseHartAc;
    engine::Ref<engine::Rigidbody> childRB1;
    engine::Ref<engine::Rigidbody> childRB2;
    engine::Ref<engine::GameObject> childModel1;
    engine::Ref<engine::GameObject> childModel2;
    // Split impulse range.
    engine::Vector2 curStrength{1.5f, 2.5f};
    std::vector<engine::Ref<engine::Transform>> forcePoints;
    engine::Ref<engine::ParticleSystem> cutParticle;
    engine::Ref<engine::ParticleSystem> cutFlashParticle;
    engine::Ref<engine::GameObject> curtFlashAnim;
    // The cut happened (the collider is off from then on).
    bool isCut() const { return m_Cut; }

    void Start() override;
    void CutNormalFruit(engine::Vector3 cutPoint, engine::Vector3 swipeDirection, engine::Vector3 flyToPoint);
    void CutRottenFruit();
    void CutSpecificFruit() {}

private:
    engine::Routine WatchFall();
    void StopBody();
    void SplitHalf(engine::Rigidbody* half, engine::GameObject* model, engine::Transform* point,
                   float strength, engine::Vector3 axis);
};

} // namespace game
