/*
 * Handles one thrown fruit: it makes the fruit ready for its flight, watches for the moment it
 * starts to fall and plays out the cut. CutNormalFruit splits it into two halves and sends its
 * points later, while CutRottenFruit removes it and takes the hearts at once. Both go through
 * StopBody, whose m_Cut flag makes the first cut the only one that counts. The effects and the
 * delayed reward are detached from the fruit, so they can finish after it is destroyed.
 */
#include "game/care/GameFeedFruitCollision.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/tween/Tween.h"
#include "studio/ui/MCAction.h"

#include <limits>

HF_REGISTER_COMPONENT(game::GameFeedFruitCollision)

namespace game {

namespace {

constexpr float kHalfMove = 0.7f;
constexpr float kHalfSeconds = 0.25f;
constexpr float kHalfTurn = 45.0f;
constexpr float kStarSeconds = 0.6f;
constexpr float kEffectOffset = 1.5f;
constexpr float kFlashFadeSeconds = 0.15f;
constexpr float kFlashLifeSeconds = 0.2f;
constexpr float kRottenLifeSeconds = 0.1f;

} // namespace

GameFeedFruitCollision::GameFeedFruitCollision(const GameFeedFruitCollision&) = default;

void GameFeedFruitCollision::Start() {
    // The halves and the flash stay hidden until a cut activates them.
    for (const auto* half : {&childRB1, &childRB2}) {
        if (engine::Rigidbody* body = half->get()) {
            body->gameObject()->SetActive(false);
        }
    }
    if (engine::GameObject* flash = curtFlashAnim.get()) {
        flash->SetActive(false);
    }
    // The tilt is 25 to 50 degrees to either side with equal chance, as Range(0, 2) yields 0 or 1.
    const float tilt = engine::Random::Range(25.0f, 50.0f) * (engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f);
    transform()->set_localEulerAngles(engine::Vector3(tilt, 0.0f, engine::Random::Range(-180.0f, 180.0f)));
    lastPostion = transform()->position();
    StartCoroutine(WatchFall(), "GameFeedFruitCollision.WatchFall");
}

// Samples the height at intervals and changes the mass at the first sample lower than the one
// before, then ends. Heights of -3, -1 and -1.2 trigger it at the third; equal heights do not. The
// throw impulse has thus acted on the original mass.
engine::Routine GameFeedFruitCollision::WatchFall() {
    while (!isSetMass) {
        co_yield engine::WaitForSeconds{kFallCheckSeconds};
        const engine::Vector3 now = transform()->position();
        if (now.y < lastPostion.y) {
            isSetMass = true;
            if (auto* body = GetComponent<engine::Rigidbody>()) {
                body->set_mass(kHeavyMass);
            }
        }
        lastPostion = now;
    }
}

// Ends the fruit's part in the physics: with the collider off, later swipe segments pass through
// it, and without gravity the sleeping body does not go on falling while the effects play.
void GameFeedFruitCollision::StopBody() {
    m_Cut = true;
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->set_enabled(false);
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->set_useGravity(false);
        body->Sleep();
    }
}

void GameFeedFruitCollision::SplitHalf(engine::Rigidbody* half, engine::GameObject* model, engine::Transform* point,
                                       float strength, engine::Vector3 axis) {
    if (half == nullptr) {
        return;
    }
    engine::Transform* t = half->transform();
    engine::Transform* parent = transform()->parent();
    // Moves the half one level above the fruit's parent, or to the scene root, keeping its world
    // position, so destroying the fruit does not take the half with it.
    t->SetParent(parent != nullptr ? parent->parent() : nullptr, true);
    half->gameObject()->SetActive(true);
    if (model != nullptr) {
        model->SetActive(true);
    }
    // The half is pushed away from the force point, or from the fruit's centre when there is none.
    const engine::Vector3 from = point != nullptr ? point->position() : transform()->position();
    const engine::Vector3 direction = (t->position() - from).normalized();
    half->AddForceAtPosition(direction * strength, from, engine::ForceMode::Impulse);
    // On top of the impulse, tweens carry the half 0.7 units along the same direction and turn it
    // 45 degrees within 0.25 s.
    studio::MCAction::Move(half->gameObject(), t->position() + direction * kHalfMove, kHalfSeconds);
    studio::MCAction::RotateTo(half->gameObject(), t->eulerAngles() + axis * kHalfTurn, kHalfSeconds);
}

void GameFeedFruitCollision::CutNormalFruit(engine::Vector3 cutPoint, engine::Vector3 swipeDirection,
                                            engine::Vector3 flyToPoint) {
    if (m_Cut) {
        return;
    }
    StopBody();
    // The force point nearest the cut (the first on ties).
    engine::Transform* nearest = nullptr;
    // Stays 0 when no force point is set; the halves then turn as for the first point and split
    // from the fruit's centre.
    size_t nearestIndex = 0;
    float best = std::numeric_limits<float>::max();
    for (size_t i = 0; i < forcePoints.size(); ++i) {
        engine::Transform* point = forcePoints[i].get();
        if (point == nullptr) {
            continue;
        }
        const float d = (point->position() - cutPoint).sqrMagnitude();
        if (d < best) {
            best = d;
            nearest = point;
            nearestIndex = i;
        }
    }
    const float strength = engine::Random::Range(curStrength.x, curStrength.y);
    // The halves turn in opposite directions, and the point that was hit decides which way: at
    // index 0 the first half turns about forward and the second about back, at any other index the
    // reverse.
    const float k = nearestIndex == 0 ? 1.0f : -1.0f;
    SplitHalf(childRB1.get(), childModel1.get(), nearest, strength, engine::Vector3::forward() * k);
    SplitHalf(childRB2.get(), childModel2.get(), nearest, strength, engine::Vector3::back() * k);

    const engine::Vector3 effectPoint = transform()->position() - engine::Vector3::forward() * kEffectOffset;
    if (engine::GameObject* starTemplate = engine::Templates::Load(kFlyStarTemplate)) {
        // Created under the fruit's parent, not the fruit, so that it survives the fruit.
        engine::GameObject* star = engine::Object::Instantiate(starTemplate, transform()->parent());
        star->transform()->set_position(effectPoint);
        studio::MCAction::Move(star, flyToPoint, kStarSeconds);
        float life = 0.0f;
        if (auto* effect = star->GetComponent<engine::ParticleSystem>()) {
            life = effect->main().duration;
        }
        // Kept for the flight plus one run of its particle effect: a duration of 0.5 s gives 1.1
        // s. Without an effect it goes on arrival.
        engine::Object::Destroy(star, kStarSeconds + life);
    }

    // The points arrive after the star's flight, even when the fruit has gone by then.
    if (fruitRewardAc) {
        // The callback and the points are captured by value, so the delayed call never touches
        // this fruit.
        auto reward = fruitRewardAc;
        const int points = rewardScore;
        tween::Tween::DelayedCall(kRewardDelay, [reward, points] { reward(points); }, false);
    }

    if (engine::ParticleSystem* cut = cutParticle.get()) {
        if (nearest != nullptr) {
            cut->transform()->set_position(nearest->position());
            cut->transform()->set_rotation(engine::Quaternion::LookRotation(nearest->right()));
        }
        cut->Play();
    }
    if (engine::GameObject* flash = curtFlashAnim.get()) {
        flash->SetActive(true);
        // Detached to the scene root with its world placement kept, then placed in front of the
        // fruit.
        flash->transform()->SetParent(nullptr, true);
        flash->transform()->set_position(effectPoint);
        // A zero direction cannot orient the flash, so it keeps its rotation.
        if (swipeDirection.sqrMagnitude() > 0.0f) {
            flash->transform()->set_up(swipeDirection);
        }
        if (engine::ParticleSystem* flashEffect = cutFlashParticle.get()) {
            flashEffect->Play();
        }
        studio::MCAction::Color(flash, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), kFlashFadeSeconds);
        // The 0.2 s life outlasts the 0.15 s fade, so the flash is gone from view before it is
        // destroyed.
        engine::Object::Destroy(flash, kFlashLifeSeconds);
    }
}

void GameFeedFruitCollision::CutRottenFruit() {
    if (m_Cut) {
        return;
    }
    StopBody();
    // Destruction is delayed, so the fruit still exists while the callback below runs.
    engine::Object::Destroy(gameObject(), kRottenLifeSeconds);
    if (decreaseHartAc) {
        auto lose = decreaseHartAc;
        lose(loseHartNum);
    }
}

} // namespace game
