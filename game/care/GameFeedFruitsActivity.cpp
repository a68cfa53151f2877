/*
 * Swaps the global gravity for the fruit game's at the start and, once the fill bar is full, plays
 * the closing sequence that hands over to the bucket button. Control runs from Start, which
 * subscribes to the bar, through OnFullBarEvent, which ends play, to the timed steps of
 * CameraMoveBack. The saved gravity marks that gravity is changed, so RestoreGravity can be called
 * from both the sequence and OnDestroy and acts only once.
 */
#include "game/care/GameFeedFruitsActivity.h"

#include "game/care/ActivityFillBar.h"
#include "game/care/BucketItemControl.h"
#include "game/care/FruitData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/physics/Physics.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MCAction.h"

HF_REGISTER_COMPONENT(game::GameFeedFruitsActivity)

namespace game {

namespace {

const engine::Vector3 kFruitsViewPosition{20.691f, 1.914f, -4.32f};
const engine::Vector3 kFruitsViewAngles{12.5f, 124.371f, 0.949f};

} // namespace

GameFeedFruitsActivity::GameFeedFruitsActivity(const GameFeedFruitsActivity&) = default;

GameFeedFruitsActivity::~GameFeedFruitsActivity() = default;

void GameFeedFruitsActivity::AddListeners() {
    ActivityBase::AddListeners();
    recordStateModel = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    m_LoseListener = GameSignals::FruitGameLoseSignal().AddListener([this] { OnFruitGameLose(); });
}

void GameFeedFruitsActivity::RemoveListeners() {
    GameSignals::FruitGameLoseSignal().RemoveListener(m_LoseListener);
    m_LoseListener = 0;
    ActivityBase::RemoveListeners();
}

void GameFeedFruitsActivity::Start() {
    ActivityBase::Start();
    // Physics gravity is global, so a value already saved is kept: saving again would record the
    // fruit game's own gravity.
    if (!m_GravityBefore) {
        m_GravityBefore = engine::Physics::gravity();
    }
    engine::Physics::set_gravity(engine::Vector3(0.0f, FruitData::Current().gravityValue, 0.0f));
    if (ActivityFillBar* bar = fillBar.get()) {
        bar->maxValue = 100.0f;
        // The handler holds a Ref, not a bare this, so an event after the activity is gone does
        // nothing.
        const engine::Ref<GameFeedFruitsActivity> self(this);
        m_FullBarToken = bar->onFullBarEvent.Subscribe([self] {
            if (GameFeedFruitsActivity* activity = self.get()) {
                activity->OnFullBarEvent();
            }
        });
    }
    curStatus = GameStatus::Play;
}

void GameFeedFruitsActivity::OnFullBarEvent() {
    ActivityFillBar* bar = fillBar.get();
    if (curStatus != GameStatus::Play || bar == nullptr || !bar->isCompleted()) {
        return;
    }
    // Leaving Play before the coroutine starts makes a repeated full-bar event return at the check
    // above.
    curStatus = GameStatus::End;
    StartCoroutine(CameraMoveBack(), "GameFeedFruitsActivity.CameraMoveBack");
}

// Timeline: hearts and bar slide out from 0 s, the effect goes at 0.5 s, and at 2.5 s gravity is
// restored while camera and bucket button start their 0.5 s moves. Refs are read again after each
// wait, as objects can vanish meanwhile.
engine::Routine GameFeedFruitsActivity::CameraMoveBack() {
    if (BucketItemControl* item = buketItemControl.get()) {
        item->buketObj = buket;
    }
    if (engine::Transform* hearts = heartObj.get()) {
        studio::MCAction::MoveLocalY(hearts->gameObject(), 300.0f, kSlideSeconds);
    }
    if (engine::Transform* bar = process.get()) {
        studio::MCAction::MoveLocalX(bar->gameObject(), 217.0f, kSlideSeconds);
    }
    co_yield engine::WaitForSeconds{kEffectSeconds};
    if (engine::GameObject* effect = parentEffect.get()) {
        engine::Object::Destroy(effect);
    }
    co_yield engine::WaitForSeconds{kCameraDelay};
    RestoreGravity();
    if (engine::Camera* camera = mainCamera.get()) {
        engine::Transform* t = camera->transform();
        studio::MCAction::MoveLocal(t->gameObject(), kFruitsViewPosition, kSlideSeconds);
        studio::MCAction::RotateLocalTo(t->gameObject(), kFruitsViewAngles, kSlideSeconds, tween::Ease::Unset);
    }
    if (BucketItemControl* item = buketItemControl.get()) {
        if (engine::Transform* holder = item->transform()->parent()) {
            studio::MCAction::MoveLocalY(holder->gameObject(), 120.0f, kSlideSeconds);
        }
    }
}

void GameFeedFruitsActivity::RestoreGravity() {
    // The saved value serves only as a flag here; the gravity set is the fixed NormalGravity.
    if (m_GravityBefore) {
        engine::Physics::set_gravity(NormalGravity());
        m_GravityBefore.reset();
    }
}

void GameFeedFruitsActivity::OnDestroy() {
    // Leaving before the end must not leave the fruit game's gravity on every later scene.
    RestoreGravity();
    ActivityBase::OnDestroy();
}

} // namespace game
