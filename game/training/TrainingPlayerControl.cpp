/*
 * Puts the recorded horse under the animation root and turns the drawing game's signals into
 * animator states. Start creates the horse before it registers the handlers, and OnDestroy takes
 * them off again. A completed gesture or a miss plays a state and starts a timed routine, which
 * clears the game's isPlayAnimation flag when the time is up. The wait comes from fixed durations,
 * not from the animator's progress.
 */
#include "game/training/TrainingPlayerControl.h"

#include "game/training/DanceControl.h"

#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/core/MirraRootData.h"
#include "game/training/TrainingSceneManager.h"
#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/resources/Resources.h"

HF_REGISTER_COMPONENT(game::TrainingPlayerControl)

namespace game {

namespace {
// Runs parallel to animationNameList, so both must keep the same order and length. Entry 0 belongs
// to index 1, "walk_stop 0": 0.533 + 1.967 + 0.6 = 3.1 s.
constexpr std::array<float, TrainingPlayerControl::kAnimationCount> kAnimationSeconds{
    0.533f + 1.967f + 0.6f,
    0.533f + 2.933f + 0.6f,
    0.533f + 3.9f + 0.6f,
    2.0f * 2.133f,
    2.0f * 2.266f,
    2.0f * 1.466f,
    0.533f + 0.667f + 1.33f + 0.667f + 0.6f,
    2.0f * 3.233f};
}

std::string TrainingPlayerControl::GetAnimationName(int index) const {
    // Indices start at 1, so 0 is out of range like 9; the check must come before the subtraction
    // below.
    if (index < 1 || index > kAnimationCount) {
        return {};
    }
    return animationNameList[static_cast<std::size_t>(index - 1)];
}

float TrainingPlayerControl::AnimationSeconds(int index) {
    if (index < 1 || index > kAnimationCount) {
        return 0.0f;
    }
    return kAnimationSeconds[static_cast<std::size_t>(index - 1)];
}

void TrainingPlayerControl::Start() {
    fw::GameView::Start();
    CreateHorse();
    // This event reports whichever animator entered a state, not just this horse's, so the handler
    // filters by state name. The subscription lasts as long as m_EnterSubscription holds it.
    m_EnterSubscription = ComAnimStateEvent::animStateEnterEvent().SubscribeScoped(
        [this](engine::Animator& animator, const engine::AnimatorStateInfo&, const std::string& state) {
            OnAnimStateEnter(animator, state);
        });
    m_SuccessListener = GameSignals::DrawSuccessSignal().AddListener(
        [this](engine::Vector3 position, bool complete) { OnDrawSuccess(position, complete); });
    m_MissListener = GameSignals::DrawMissSignal().AddListener([this] { OnMiss(); });
}

void TrainingPlayerControl::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is. Assigning an empty
    // subscription ends the scoped one.
    m_EnterSubscription = {};
    // Zero means no listener was registered, as when Start has not run; resetting the id keeps a
    // second pass from removing it again.
    if (m_SuccessListener != 0) {
        GameSignals::DrawSuccessSignal().RemoveListener(m_SuccessListener);
        m_SuccessListener = 0;
    }
    if (m_MissListener != 0) {
        GameSignals::DrawMissSignal().RemoveListener(m_MissListener);
        m_MissListener = 0;
    }
    fw::GameView::OnDestroy();
}

void TrainingPlayerControl::CreateHorse() {
    // A horse that already exists is kept, so a repeated call cannot create a second one.
    if (horse0Control) {
        return;
    }
    auto record = MirraRootData::recordState();
    if (!record || !record->horse0()) {
        engine::Debug::LogError("TrainingPlayerControl->CreateHorse: the record has no first horse");
        return;
    }
    GameRoleControl* horse = GameRoleControl::CreateRole(*record->horse0(), true);
    if (horse == nullptr) {
        return;
    }
    horse0Control = engine::Ref<GameRoleControl>(horse);
    engine::Transform* t = horse->transform();
    // Attached without keeping its world placement; the zero position and identity rotation then
    // set it exactly on the root.
    t->SetParent(_animRoot.get(), false);
    t->set_localPosition(engine::Vector3::zero());
    t->set_localRotation(engine::Quaternion::identity());
    // If the load gives nothing, the horse keeps the controller it was created with.
    if (auto* controller = engine::Resources::Load<engine::RuntimeAnimatorController>(kAnimatorPath)) {
        horse->SetAnimController(controller);
    }
    horseAnim = horse->roleAnim;
}

void TrainingPlayerControl::InitPlayer() {
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->PlayAnimState(kRunState);
    }
}

void TrainingPlayerControl::PlayStandBy() {
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->SetAnimFloat("moveSpeed", 0.0f);
        horse->PlayAnimState(kStandByState);
    }
}

void TrainingPlayerControl::OnAnimStateEnter(engine::Animator& animator, const std::string& state) {
    if (state != "player_fondle" && state != "horse_fondle") {
        return;
    }
    // The flag is cleared on the role that owns the reporting animator, which need not be
    // horse0Control.
    if (auto* role = animator.gameObject()->GetComponent<GameRoleControl>()) {
        role->SetAnimBool("PlayFondle", false);
    }
}

void TrainingPlayerControl::OnDrawSuccess(engine::Vector3, bool complete) {
    DanceControl* dance = danceControl.get();
    if (!complete || dance == nullptr) {
        return;
    }
    const int index = dance->animationIndex;
    const std::string state = GetAnimationName(index);
    // An index outside 1 to 8 has no name. Leaving here also skips the timer, so isPlayAnimation
    // is not touched.
    if (state.empty()) {
        return;
    }
    if (GameRoleControl* horse = horse0Control.get()) {
        horse->PlayAnimState(state);
    }
    // Started even without a horse, so the game's flag is still cleared. Index 4, for example,
    // plays "training_jump" and waits 2 * 2.133 = 4.266 s.
    StartCoroutine(ClearAnimationLater(AnimationSeconds(index)), "TrainingPlayerControl.AnimationDone");
}

void TrainingPlayerControl::OnMiss() {
    if (GameRoleControl* horse = horse0Control.get()) {
        // Back to normal speed first, so that an earlier rate does not stretch or shorten the yawp
        // against the fixed wait.
        horse->SetAnimSpeed(1.0f);
        horse->PlayAnimState(kMissState);
    }
    StartCoroutine(ClearAnimationLater(kMissSeconds), "TrainingPlayerControl.AnimationDone");
}

engine::Routine TrainingPlayerControl::ClearAnimationLater(float seconds) {
    co_yield engine::WaitForSeconds{seconds};
    // Looked up after the wait, because the game may have gone away in the meantime.
    if (DanceControl* dance = danceControl.get()) {
        dance->isPlayAnimation = false;
    }
}

} // namespace game
