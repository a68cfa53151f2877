/*
 * Runs a swipe-cutting round from countdown to win or loss. PrepareStartGame sets the status to
 * Play, after which Update drives two independent parts: UpdateWaves, which times the calls of
 * ThrowFruit, and the swipe handlers, which turn pointer movement into line casts against the
 * fruits. A cut fruit reports back through the callbacks ThrowFruit gave it, ending in AddFillBar
 * or DecreaseHart. The status decides which ending counts: OnFullBarEvent and DecreaseHart both
 * act only during Play, so the first to end the round shuts the other out.
 */
#include "game/care/GameFeedFruitActivity.h"

#include "game/care/ActivityFillBar.h"
#include "game/care/ActivityHartUiControl.h"
#include "game/care/BucketItemControl.h"
#include "game/care/FruitData.h"
#include "game/care/GameFeedFruitCollision.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/TimeCountDownPopup.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/physics/Collider.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/physics/Rigidbody.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/ParticleSystem.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/ui/MCAction.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::GameFeedFruitActivity)

namespace game {

namespace {

const engine::Vector3 kFeedViewPosition{20.691f, 1.914f, -4.32f};
const engine::Vector3 kFeedViewAngles{12.5f, 124.371f, 0.949f};
// Upper clamp of both wave timers. Loaded rows give at most 60 s and 10 s, so for them only the
// lower clamp at 0 takes effect.
constexpr float kCounterMax = 10000.0f;
constexpr float kCameraDelay = 3.0f;

void TurnLocalTo(engine::Transform* t, engine::Vector3 angles, float seconds) {
    studio::MCAction::RotateLocalTo(t->gameObject(), angles, seconds, tween::Ease::Unset);
}

} // namespace

GameFeedFruitActivity::GameFeedFruitActivity(const GameFeedFruitActivity&) = default;

void GameFeedFruitActivity::Start() {
    if (ActivityFillBar* bar = fillBar.get()) {
        // The points per fruit are hundredths of a full bar, so the maximum has to be 100. With
        // the default 15 points, six fruits give 90 and the seventh fills it.
        bar->maxValue = 100.0f;
    }
    if (gameCam.get() == nullptr) {
        gameCam = engine::Ref<engine::Camera>(GetComponentInChildren<engine::Camera>());
    }
    ActivityBase::Start();
    StartCoroutine(PrepareStartGame(), "GameFeedFruitActivity.PrepareStartGame");
    if (ActivityFillBar* bar = fillBar.get()) {
        const engine::Ref<GameFeedFruitActivity> self(this);
        // The handler holds a Ref rather than the bare pointer and checks it on each event, as the
        // bar may raise the event when this activity is gone.
        m_FullBarToken = bar->onFullBarEvent.Subscribe([self] {
            if (GameFeedFruitActivity* game = self.get()) {
                game->OnFullBarEvent();
            }
        });
    }
}

engine::Routine GameFeedFruitActivity::PrepareStartGame() {
    co_yield engine::WaitForEndOfFrame{};
    engine::Routine base = ActivityBase::PrepareStartGame();
    co_yield std::move(base);
    // Holds the countdown back until the scene switch control is gone.
    engine::WaitWhile switching{[] { return studio::MirraMainController::sceneSwitchControl() != nullptr; }};
    co_yield std::move(switching);
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        countDownpopup = engine::Ref<TimeCountDownPopup>(
            dynamic_cast<TimeCountDownPopup*>(popups->ShowPopupWithBase(TimeCountDownPopup::kTemplatePath)));
    }
    const engine::Ref<TimeCountDownPopup> countdown = countDownpopup;
    // The countdown is over when its popup no longer exists. If the popup could not be shown as a
    // TimeCountDownPopup, the reference is empty and the wait ends at once, so the round still
    // starts.
    engine::WaitWhile counting{[countdown] { return countdown.get() != nullptr; }};
    co_yield std::move(counting);
    co_yield engine::WaitForSeconds{kSlideSeconds};
    curStatus = GameStatus::Play;
}

// Does not look at the status: points still on their way when the round is lost do reach the bar,
// and OnFullBarEvent then ignores a bar they fill.
void GameFeedFruitActivity::AddFillBar(int points) {
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->AddFillValue(points);
    }
}

void GameFeedFruitActivity::DecreaseHart(int count) {
    if (curStatus != GameStatus::Play) {
        return;
    }
    ActivityHartUiControl* hearts = heartUiControl.get();
    if (hearts == nullptr) {
        return;
    }
    // Takes hearts one at a time and stops as soon as the control reports the loss, so a count
    // larger than the hearts left does no more. A count of 0 or less takes none.
    for (int i = 0; i < count && !hearts->isLose(); ++i) {
        hearts->DecreaseHart();
    }
    if (hearts->isLose()) {
        // Set before the popup opens; from here on further rotten cuts and a full bar are turned
        // away by their status checks.
        curStatus = GameStatus::Lose;
        if (ComPopupManager* popups = ComPopupManager::Instance()) {
            popups->ShowPopupWithBase(kLosePopup, PrePopHideType::HideAll);
        }
    }
}

void GameFeedFruitActivity::OnFullBarEvent() {
    ActivityFillBar* bar = fillBar.get();
    if (curStatus != GameStatus::Play || bar == nullptr || !bar->isCompleted()) {
        return;
    }
    // Leaving Play first keeps a repeated event from starting the camera move twice.
    curStatus = GameStatus::End;
    StartCoroutine(CameraMoveBack(), "GameFeedFruitActivity.CameraMoveBack");
}

// Plays the ending in two steps: the hearts and the bar slide together, then, 3 s after they
// started, the camera and the holder of the bucket item move together. The tweens are not waited
// for. Each target is optional, and a missing one only drops its own movement.
engine::Routine GameFeedFruitActivity::CameraMoveBack() {
    if (ActivityHartUiControl* hearts = heartUiControl.get()) {
        studio::MCAction::MoveLocalY(hearts->gameObject(), 260.0f, kSlideSeconds);
    }
    engine::Transform* bar = process.get();
    // Without a process transform the bar's own transform is moved instead.
    if (bar == nullptr && fillBar.get() != nullptr) {
        bar = fillBar->transform();
    }
    if (bar != nullptr) {
        studio::MCAction::MoveLocalX(bar->gameObject(), 217.0f, kSlideSeconds);
    }
    co_yield engine::WaitForSeconds{kCameraDelay};
    engine::Transform* camera = mainCamera.get();
    if (camera == nullptr) {
        if (engine::Camera* main = engine::Camera::main()) {
            camera = main->transform();
        }
    }
    if (camera != nullptr) {
        studio::MCAction::MoveLocal(camera->gameObject(), kFeedViewPosition, kSlideSeconds);
        TurnLocalTo(camera, kFeedViewAngles, kSlideSeconds);
    }
    if (BucketItemControl* item = buketItemControl.get()) {
        if (engine::Transform* holder = item->transform()->parent()) {
            studio::MCAction::MoveLocalY(holder->gameObject(), 120.0f, kSlideSeconds);
        }
        // Gives the drag item the bucket it works with, in the same step that starts bringing its
        // holder in.
        item->buketObj = buket;
    }
}

engine::Routine GameFeedFruitActivity::StartFeed() {
    if (ComPopupManager* popups = ComPopupManager::Instance()) {
        popups->ShowPopupWithBase(kFeedPopup, PrePopHideType::HideAll);
    }
    co_return;
}

std::string GameFeedFruitActivity::GetFruitPefabsName() const {
    // The upper bound of the integer Range is exclusive, so six names give the indexes 0 to 5.
    return fruitTypes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(fruitTypes.size())))];
}

void GameFeedFruitActivity::Update() {
    if (!canOperate()) {
        return;
    }
    UpdateWaves(engine::Time::deltaTime());
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 screen(mouse.x, mouse.y);
    // The press frame only records the start point; holding is handled from the next frame on. The
    // release is tested separately, so a press and release within one frame still stops the trail.
    if (engine::Input::GetMouseButtonDown(0)) {
        OnSwipePress(screen);
    } else if (engine::Input::GetMouseButton(0)) {
        OnSwipeHold(screen);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        OnSwipeRelease();
    }
}

void GameFeedFruitActivity::UpdateWaves(float deltaTime) {
    const FruitData::Values& data = FruitData::Current();
    // A count of 0 means the wave is used up, and the next one is rolled at once, before its
    // pause. The first wave has no pause because waveIndex is still 0.
    if (fruitCount == 0) {
        if (waveIndex > 0) {
            waveTimeCounter = data.timeBetweenWaveEmissions;
        }
        // The + 1 makes the maximum reachable, since the integer Range leaves its upper bound out:
        // 1 and 5 give 1 to 5 fruits.
        fruitCount = engine::Random::Range(data.minFruitPerWave, data.maxFruitPerWave + 1);
        isGenerateRottenFruit = false;
        ++waveIndex;
    }
    // The pause runs down before the gap between fruits, which stands still meanwhile. The gap
    // drawn by the last throw of a wave is therefore added after the pause.
    if (waveTimeCounter > 0.0f) {
        waveTimeCounter = std::clamp(waveTimeCounter - deltaTime, 0.0f, kCounterMax);
        return;
    }
    if (timeCounter <= 0.0f) {
        ThrowFruit();
    } else {
        timeCounter = std::clamp(timeCounter - deltaTime, 0.0f, kCounterMax);
    }
}

GameFeedFruitCollision* GameFeedFruitActivity::ThrowFruit() {
    const FruitData::Values& data = FruitData::Current();
    // Drawn before anything can fail, so a throw without a template also waits out its gap instead
    // of logging an error every frame.
    timeCounter = engine::Random::Range(data.minEachFruitIntervalTime, data.maxEachFruitIntervalTime);
    std::string name = GetFruitPefabsName();
    // The chance can swap in one rotten fruit per wave; after that the flag stops the roll until
    // UpdateWaves starts the next wave. A chance of 0 swaps none.
    if (!isGenerateRottenFruit && engine::Random::Range(0.0f, 1.0f) < data.bombChance) {
        name = kRottenFruit;
        isGenerateRottenFruit = true;
    }
    // The wave goes on without a fruit whose template is missing.
    fruitCount = std::max(fruitCount - 1, 0);
    engine::Transform* parent = fruitParent.get();
    engine::GameObject* templ = engine::Templates::Load(name);
    if (templ == nullptr || parent == nullptr) {
        engine::Debug::LogError("GameFeedFruitActivity: cannot throw " + name +
                                (parent == nullptr ? " without a fruit parent" : ": no such template"));
        return nullptr;
    }
    engine::GameObject* fruit = engine::Object::Instantiate(templ, parent);
    fruit->transform()->set_localPosition(
        engine::Vector3(engine::Random::Range(-5.0f, 5.0f), engine::Random::Range(-6.0f, -5.5f), 0.0f));
    const engine::Vector3 from = fruit->transform()->position();
    // Half of the throws go straight up to the parent's height, the others lean towards the parent
    // itself. From local x = 4 under an unscaled, unrotated parent, the aim is x = 4 or x = 0.
    const engine::Vector3 target = engine::Random::Range(0.0f, 1.0f) < 0.5f
                                       ? engine::Vector3(from.x, parent->position().y, parent->position().z)
                                       : parent->position();
    if (auto* body = fruit->GetComponent<engine::Rigidbody>()) {
        // The direction is normalized, so the strength of 15 to 20 does not depend on how far away
        // the target is.
        body->AddForce((target - from).normalized() * engine::Random::Range(shotStrength.x, shotStrength.y),
                       engine::ForceMode::Impulse);
    }
    // Clears the fruit whether it was cut or missed; CutNormalFruit does not destroy the fruit
    // object itself and relies on this.
    engine::Object::Destroy(fruit, kFruitLifeSeconds);
    auto* collision = fruit->GetComponent<GameFeedFruitCollision>();
    if (collision != nullptr) {
        // Copied at the throw, so a later change of the design values leaves fruits in the air at
        // their old points.
        collision->rewardScore = data.realScorePerEachFruit;
        const engine::Ref<GameFeedFruitActivity> self(this);
        collision->fruitRewardAc = [self](int points) {
            if (GameFeedFruitActivity* game = self.get()) {
                game->AddFillBar(points);
            }
        };
        collision->decreaseHartAc = [self](int count) {
            if (GameFeedFruitActivity* game = self.get()) {
                game->DecreaseHart(count);
            }
        };
    }
    return collision;
}

// Projects the screen point to kSwipeDepth in front of the swipe camera, or of the main camera
// without one. With no camera at all the screen coordinates are returned unprojected.
engine::Vector3 GameFeedFruitActivity::SwipeWorldPoint(engine::Vector2 screen) const {
    engine::Camera* camera = gameCam.get() != nullptr ? gameCam.get() : engine::Camera::main();
    if (camera == nullptr) {
        return engine::Vector3(screen.x, screen.y, kSwipeDepth);
    }
    return camera->ScreenToWorldPoint(engine::Vector3(screen.x, screen.y, kSwipeDepth));
}

void GameFeedFruitActivity::OnSwipePress(engine::Vector2 screen) {
    if (engine::ParticleSystem* trail = dragParticle.get()) {
        trail->transform()->set_position(SwipeWorldPoint(screen));
    }
    dragStartPos = screen;
}

void GameFeedFruitActivity::OnSwipeHold(engine::Vector2 screen) {
    const engine::Vector2 delta = screen - dragStartPos;
    // Compares squared lengths: at the threshold of 5 a move of (2, 1) is still ignored and (2, 2)
    // counts. The start point stays put on this return, so a slow drag adds up over several
    // frames.
    if (delta.sqrMagnitude() <= dragThreshold) {
        return;
    }
    const engine::Vector3 from = SwipeWorldPoint(dragStartPos);
    const engine::Vector3 to = SwipeWorldPoint(screen);
    if (engine::ParticleSystem* trail = dragParticle.get()) {
        if (!trail->isPlaying()) {
            trail->Play();
        }
        trail->transform()->set_position(to);
    }
    // Moved on before the cast, whatever it hits, so that the next segment begins where this one
    // ended and the swipe has no gaps. The world start point above has to be taken before this.
    dragStartPos = screen;
    engine::RaycastHit hit;
    // One segment reports one hit, so it cuts at most one fruit; others on the path need a later
    // segment.
    if (!engine::Physics::Linecast(from, to, hit, kFruitLayerMask) || hit.collider == nullptr) {
        return;
    }
    auto* fruit = hit.collider->GetComponentInParent<GameFeedFruitCollision>();
    if (fruit == nullptr) {
        return;
    }
    if (fruit->fruitType == GameFeedFruitCollision::Normal) {
        // Without a fly target the star is sent to the fruit's own position.
        const engine::Vector3 flyTo = flyToTrans.get() != nullptr
                                          ? flyToTrans->position() - engine::Vector3::forward() * kSwipeDepth
                                          : fruit->transform()->position();
        fruit->CutNormalFruit(hit.point, engine::Vector3(delta.x, delta.y, 0.0f).normalized(), flyTo);
    } else if (fruit->fruitType == GameFeedFruitCollision::Rotten) {
        fruit->CutRottenFruit();
    }
}

// The start point needs no reset here, because the next press overwrites it.
void GameFeedFruitActivity::OnSwipeRelease() {
    if (engine::ParticleSystem* trail = dragParticle.get()) {
        trail->Stop();
    }
}

} // namespace game
