/*
 * Maps the truck building's work state onto its animator, sounds, run effect, goods box and stop
 * sign. InitEffect jumps straight to the end pose of the stored state, while OnWorkStateChange
 * plays the transition from its beginning. A departure shows the stop sign late: the state change
 * only sets waitGoOutEnd_, and Update polls the animator until the drive-away clip is over. The
 * animator, sign and run effect are found or made on first use and then kept in refs.
 */
#include "game/map/GameBuildingEffectCarView.h"

#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameCarGoodsBoxControl.h"
#include "game/map/GameCarGoodsRunEffectControl.h"
#include "game/map/GameCarStopSignView.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::GameBuildingEffectCarView)

namespace game {

engine::Animator* GameBuildingEffectCarView::CarAnimator() {
    if (!carAnimator) {
        for (engine::Animator* animator : gameObject()->GetComponentsInChildren<engine::Animator>(true)) {
            // The sign hangs under this view too, so an animator below a sign is passed over;
            // otherwise the sign's own animator could be taken for the truck's.
            if (animator->gameObject()->GetComponentInParent<GameCarStopSignView>(true) == nullptr) {
                carAnimator = engine::Ref<engine::Animator>(animator);
                break;
            }
        }
    }
    return carAnimator.get();
}

GameCarStopSignView* GameBuildingEffectCarView::StopSign() {
    if (!stopSign_) {
        stopSign_ =
            engine::Ref<GameCarStopSignView>(studio::MirraLoad::InstantiateOrCreate<GameCarStopSignView>(
                GameCarStopSignView::kSignPath, transform(), studio::MirraLoad::TransStayOption::Local));
    }
    return stopSign_.get();
}

GameCarGoodsRunEffectControl* GameBuildingEffectCarView::RunEffect() {
    if (!runEffect_) {
        runEffect_ =
            engine::Ref<GameCarGoodsRunEffectControl>(GameCarGoodsRunEffectControl::Create(transform()));
    }
    return runEffect_.get();
}

void GameBuildingEffectCarView::InitEffect(BuildingType type) {
    GameBuildingEffectBaseView::InitEffect(type);
    const BuildingStateStruct* state =
        manager() != nullptr ? manager()->GetBuildingStateStruct(type) : nullptr;
    // Without a manager or a state record the truck is treated as idle, so the sign is simply
    // hidden.
    const BuildingState::Status status =
        state != nullptr ? state->NormalState.State : BuildingState::Status::Idle;
    engine::Animator* car = CarAnimator();
    switch (status) {
    case BuildingState::Status::Idle:
        StopSign()->PlayAnim("hide", 1.0f);
        break;
    case BuildingState::Status::Progress:
        if (car != nullptr) {
            // The last argument is the normalized start time: 1.0 lands on the clip's final frame,
            // so a map loaded during a delivery shows the truck already gone instead of driving
            // off again. The live transitions below pass 0.0.
            car->Play("goout", 0, 1.0f);
        }
        StopSign()->PlayAnim("show", 1.0f);
        break;
    case BuildingState::Status::Finish:
        GameCarGoodsBoxControl::EnableBoxEvent().Invoke(true);
        if (car != nullptr) {
            car->Play("comein", 0, 1.0f);
        }
        StopSign()->PlayAnim("hide", 1.0f);
        break;
    }
}

void GameBuildingEffectCarView::OnWorkStateChange(BuildingState::Status from, BuildingState::Status to) {
    (void)from;
    engine::Animator* car = CarAnimator();
    switch (to) {
    case BuildingState::Status::Progress:
        GameCarGoodsBoxControl::EnableBoxEvent().Invoke(false);
        studio::MirraAudio::PlaySound("vehicle@goout");
        if (car != nullptr) {
            car->Play("goout", 0, 0.0f);
        }
        if (GameCarGoodsRunEffectControl* effect = RunEffect()) {
            effect->PlayOutEffect();
        }
        // The sign has to wait for the clip; Update shows it and clears this flag.
        waitGoOutEnd_ = true;
        GameBuildingEffectDefine::OnCarAnimStateChange().Invoke(true);
        break;
    case BuildingState::Status::Finish:
        GameCarGoodsBoxControl::EnableBoxEvent().Invoke(true);
        // Drops a pending wait. If the delivery finishes while the truck is still driving off,
        // Update would otherwise show the sign again after it is hidden here.
        waitGoOutEnd_ = false;
        if (car != nullptr) {
            car->Play("comein", 0, 0.0f);
        }
        if (GameCarGoodsRunEffectControl* effect = RunEffect()) {
            effect->PlayInEffect();
        }
        studio::MirraAudio::PlaySound("vehicle@comein");
        StopSign()->PlayAnim("hide", 0.0f);
        GameBuildingEffectDefine::OnCarAnimStateChange().Invoke(false);
        break;
    case BuildingState::Status::Idle:
        GameCarGoodsBoxControl::EnableBoxEvent().Invoke(false);
        break;
    }
}

void GameBuildingEffectCarView::Update() {
    if (!waitGoOutEnd_) {
        return;
    }
    engine::Animator* car = CarAnimator();
    if (car != nullptr) {
        const engine::AnimatorStateInfo info = car->GetCurrentAnimatorStateInfo(0);
        // Only a running "goout" keeps the wait going: at 0.4 it returns, at 1.0 it goes on to the
        // sign. Another state or a missing animator ends the wait at once, so the sign is not held
        // back forever.
        if (info.IsName("goout") && info.normalizedTime() < 1.0f) {
            return;
        }
    }
    waitGoOutEnd_ = false;
    StopSign()->PlayAnim("show", 0.0f);
}

} // namespace game
