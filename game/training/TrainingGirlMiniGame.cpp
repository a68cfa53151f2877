/*
 * Keeps two animators in step by sending the rider and the horse the same states, parameters and
 * triggers. Init hands over the pair, and until then the other calls have nothing to act on.
 * StartTraining begins the loop; from there the horse's exits from the Training state, heard
 * through a shared animator event, count down to the next random variation until StopTraining ends
 * it.
 */
#include "game/training/TrainingGirlMiniGame.h"

#include "game/ui/ComAnimStateEvent.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Random.h"

HF_REGISTER_COMPONENT(game::TrainingGirlMiniGame)

namespace game {

void TrainingGirlMiniGame::Start() {
    m_ExitSubscription = ComAnimStateEvent::animStateExitEvent().SubscribeScoped(
        [this](engine::Animator& animator, const engine::AnimatorStateInfo&, const std::string& state) {
            OnAnimStateExit(animator, state);
        });
}

void TrainingGirlMiniGame::OnDestroy() {
    m_ExitSubscription = {};
}

void TrainingGirlMiniGame::Init(GameRoleControl* rider, engine::Animator* horse) {
    _mainRole = engine::Ref<GameRoleControl>(rider);
    _faceHorse = engine::Ref<engine::Animator>(horse);
}

void TrainingGirlMiniGame::Play(const std::string& state) {
    if (GameRoleControl* rider = _mainRole.get()) {
        rider->PlayAnimState(state);
    }
    if (engine::Animator* horse = _faceHorse.get()) {
        horse->Play(state);
    }
}

void TrainingGirlMiniGame::RandomBlend() {
    // The upper bound is exclusive, so the count is 3, 4 or 5 and the blend is 0, 1 or 2. One draw
    // serves both animators, which keeps the pair in the same variation.
    _interval = engine::Random::Range(3, 6);
    const float blend = static_cast<float>(engine::Random::Range(0, 3));
    if (engine::Animator* horse = _faceHorse.get()) {
        horse->SetFloat(Blend, blend);
    }
    if (GameRoleControl* rider = _mainRole.get()) {
        rider->SetAnimFloat(Blend, blend);
    }
}

void TrainingGirlMiniGame::StartTraining() {
    RandomBlend();
    _playTraining = true;
    Play(Training);
    if (engine::Animator* horse = _faceHorse.get()) {
        horse->SetBool(Training, true);
    }
    if (GameRoleControl* rider = _mainRole.get()) {
        rider->SetAnimBool(Training, true);
    }
}

void TrainingGirlMiniGame::StopTraining() {
    if (engine::Animator* horse = _faceHorse.get()) {
        horse->SetBool(Training, false);
    }
    if (GameRoleControl* rider = _mainRole.get()) {
        rider->SetAnimBool(Training, false);
    }
    Down();
    _playTraining = false;
}

void TrainingGirlMiniGame::Up() {
    Play(UpHash);
}

void TrainingGirlMiniGame::Down() {
    if (engine::Animator* horse = _faceHorse.get()) {
        horse->SetTrigger(DownHash);
    }
    if (GameRoleControl* rider = _mainRole.get()) {
        rider->SetAnimTrigger(DownHash);
    }
}

void TrainingGirlMiniGame::OnAnimStateExit(engine::Animator& animator, const std::string& state) {
    // The event is static, so exits of other animators arrive here too. Only the horse's count;
    // the rider leaves the same state and would count each loop twice. From an _interval of 3, the
    // third exit reaches 0 and draws a new blend and count.
    if (!_playTraining || &animator != _faceHorse.get() || state != Training) {
        return;
    }
    if (_interval >= 1) {
        --_interval;
        if (_interval == 0) {
            RandomBlend();
        }
    }
}

} // namespace game
