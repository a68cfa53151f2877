/*
 * Follows the satisfaction signal while enabled. Each change, and Start, runs Refresh, which has
 * the building's icons checked and then sets the animator's "effect" flag from the live manager's
 * band. DoChange updates that band before it signals, so the flag matches the new value.
 */
#include "game/progress/hud/SatisfactionTip.h"

#include "game/map/MainSceneBuildingUiInfo.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"

namespace game {

void SatisfactionTip::Start() { Refresh(); }

void SatisfactionTip::OnEnable() {
    // The flag pairs each subscription with one removal, so repeated enables cannot add a second
    // listener.
    if (!_listening) {
        _listener = SatisfactionManager::OnValueChange().AddListener([this] { Refresh(); });
        _listening = true;
    }
}

void SatisfactionTip::OnDisable() {
    if (_listening) {
        SatisfactionManager::OnValueChange().RemoveListener(_listener);
        _listening = false;
    }
}

void SatisfactionTip::Refresh() {
    if (MainSceneBuildingUiInfo* info = UiInfo.get()) {
        info->DoCheck();
    }
    SatisfactionManager* manager = SatisfactionManager::Instance();
    // Having no live manager counts as not red, which switches the effect off.
    const bool red = manager != nullptr && manager->CurState == BarState::Red;
    if (engine::Animator* animator = Animator.get()) {
        animator->SetBool("effect", red);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::SatisfactionTip)
