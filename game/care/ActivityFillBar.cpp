/*
 * Turns added points into a target fill and lets the visible fill catch up with it frame by frame.
 * AddFillValue, called directly or through the ProcessBarFill signal, starts a FillStep coroutine
 * that moves the target; Update then does the rise and raises onFullBarEvent. The two share
 * isPlaying, which holds Update back during a step, and the effect flag, which tells a new step
 * that the bar is already moving.
 */
#include "game/care/ActivityFillBar.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameSignals.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::ActivityFillBar)

namespace game {

float ActivityFillBar::visibleFill() const {
    const engine::Image* image = fillUi.get();
    // Without an image the stored fill stands in, so the rise and its event still work.
    return image != nullptr ? image->fillAmount() : m_VisibleFill;
}

void ActivityFillBar::InitUis() {
    curValue = 0.0f;
    toPercent = 0.0f;
    m_VisibleFill = 0.0f;
    if (engine::Image* image = fillUi.get()) {
        image->set_fillAmount(0.0f);
    }
}

void ActivityFillBar::AddFillValue(int amount) {
    AddFillValue(static_cast<float>(amount));
}

void ActivityFillBar::AddFillValue(float amount) {
    if (isCompleted()) {
        return;
    }
    StartCoroutine(FillStep(amount), "ActivityFillBar.FillStep");
}

engine::Routine ActivityFillBar::FillStep(float amount) {
    // Steps that start while another plays or the bar still rises skip the icon and just move the
    // target.
    if (!isPlaying && !isFillAddEffect()) {
        isPlaying = true;
        if (auto* icon = gameObject()->GetComponentInChildren<engine::Animation>()) {
            icon->Play();
        }
        co_yield engine::WaitForEndOfFrame{};
    }
    // A bar with no sensible maximum stays empty rather than dividing by it.
    const float top = std::max(maxValue, 0.0f);
    // The clamp drops points above the maximum: 90 plus 30 of 100 gives 100 and a target of 1.
    curValue = std::clamp(curValue + amount, 0.0f, top);
    toPercent = top > 0.0f ? curValue / top : 0.0f;
    set_isFillAddEffect(true);
    co_yield engine::WaitForSeconds{kStepHoldSeconds};
    isPlaying = false;
}

void ActivityFillBar::Update() {
    if (isPlaying) {
        return;
    }
    float fill = visibleFill();
    if (fill < toPercent) {
        // Stops exactly at the target. With the default speed of 0.2, a rise from 0 to 0.3 takes
        // about 1.5 seconds.
        fill = std::clamp(fill + engine::Time::deltaTime() * speed, 0.0f, toPercent);
        m_VisibleFill = fill;
        if (engine::Image* image = fillUi.get()) {
            image->set_fillAmount(fill);
        }
        if (fill >= toPercent && onFullBarEvent.HasListeners()) {
            // Cleared before the event, so points added by a listener start a step with the icon
            // again. Without listeners the flag is cleared by the next Update.
            set_isFillAddEffect(false);
            onFullBarEvent.Invoke();
        }
    } else {
        set_isFillAddEffect(false);
    }
}

void ActivityFillBar::AddListeners() {
    globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    m_FillListener = GameSignals::ProcessBarFill().AddListener([this](int amount) { OnProcessBarFill(amount); });
}

void ActivityFillBar::RemoveListeners() {
    GameSignals::ProcessBarFill().RemoveListener(m_FillListener);
    m_FillListener = 0;
}

void ActivityFillBar::OnProcessBarFill(int amount) {
    AddFillValue(amount);
}

// Must choose between shared and local flag by the same test as isFillAddEffect, or a written
// value would not be read back.
void ActivityFillBar::set_isFillAddEffect(bool value) {
    if (GameGlobalData* data = globalData.get()) {
        data->isFillAddEffect = value;
    } else {
        m_LocalFillEffect = value;
    }
}

bool ActivityFillBar::isFillAddEffect() const {
    const GameGlobalData* data = globalData.get();
    return data != nullptr ? data->isFillAddEffect : m_LocalFillEffect;
}

} // namespace game
