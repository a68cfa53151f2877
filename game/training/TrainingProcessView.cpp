/*
 * Moves a progress bar in two stages: a fill signal raises the target, and Update walks the
 * visible fill toward it. FillStep sets isPlaying to hold Update back while the icon animates,
 * then releases it. The finish signal depends on the visible fill, not on the target, so it comes
 * some frames after the last amount was added.
 */
#include "game/training/TrainingProcessView.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameSignals.h"
#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/input/Input.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::TrainingProcessView)

namespace game {

void TrainingProcessView::AddListeners() {
    // Without the global data the effect flag lives in m_LocalFillEffect instead.
    globalData = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    m_InitListener = GameSignals::ProcessBarInit().AddListener([this] { InitProcess(); });
    m_FillListener = GameSignals::ProcessBarFill().AddListener([this](int add) { SetValue(static_cast<float>(add)); });
}

void TrainingProcessView::RemoveListeners() {
    GameSignals::ProcessBarInit().RemoveListener(m_InitListener);
    GameSignals::ProcessBarFill().RemoveListener(m_FillListener);
    m_InitListener = 0;
    m_FillListener = 0;
}

float TrainingProcessView::fill() const {
    const engine::Image* image = imgPro.get();
    return image != nullptr ? image->fillAmount() : m_Fill;
}

void TrainingProcessView::set_fill(float amount) {
    // Kept beside the image's own amount, so the bar can still advance and finish when no image is
    // set.
    m_Fill = amount;
    if (engine::Image* image = imgPro.get()) {
        image->set_fillAmount(amount);
    }
}

void TrainingProcessView::InitProcess() {
    value = 0.0f;
    set_fill(0.0f);
    // The target has to drop along with the fill, or Update would climb straight back to the old
    // one.
    crt_pro = 0.0f;
    tFinish = false;
}

void TrainingProcessView::SetValue(float add) {
    if (value >= static_cast<float>(MAX_VALUE)) {
        return;
    }
    StartCoroutine(FillStep(add), "TrainingProcessView.FillStep");
}

engine::Routine TrainingProcessView::FillStep(float add) {
    // Amounts arriving while the icon plays or the bar is still climbing do not restart the
    // animation.
    if (!isPlaying && !isFillAddEffect()) {
        isPlaying = true;
        if (auto* icon = gameObject()->GetComponentInChildren<engine::Animation>()) {
            icon->Play();
        }
    }
    co_yield engine::WaitForEndOfFrame{};
    value = std::min(value + add, static_cast<float>(MAX_VALUE));
    crt_pro = value / static_cast<float>(MAX_VALUE);
    // Aims to cover the gap in 13 frames, with a floor of 0.005. From empty, adding 20 gives 0.2 /
    // 13, about 0.0154 a frame; adding 5 would give 0.0038, so the floor applies and it takes
    // about 10 frames.
    add_off = std::max((crt_pro - fill()) / 13.0f, 0.005f);
    set_isFillAddEffect(true);
    co_yield engine::WaitForSeconds{kStepHoldSeconds};
    isPlaying = false;
}

void TrainingProcessView::Update() {
    if (fw::BuildSettings::IsDevelopmentBuild() && engine::Input::GetKeyDown(engine::KeyCode::W)) {
        SetValue(static_cast<float>(kDebugAdd));
    }
    if (isPlaying) {
        return;
    }
    float current = fill();
    if (current < crt_pro) {
        // Capped at the target, so the last step lands on it exactly and the next frame takes the
        // branch that clears the flag.
        current = std::min(current + add_off, crt_pro);
        set_fill(current);
        if (current >= 1.0f && !tFinish) {
            // Set before the dispatch: a listener may call InitProcess, and its reset must not be
            // overwritten afterwards.
            tFinish = true;
            set_isFillAddEffect(false);
            GameSignals::ProcessBarFinish().Dispatch();
        }
    } else {
        set_isFillAddEffect(false);
    }
}

void TrainingProcessView::set_isFillAddEffect(bool on) {
    if (GameGlobalData* data = globalData.get()) {
        data->isFillAddEffect = on;
    } else {
        m_LocalFillEffect = on;
    }
}

bool TrainingProcessView::isFillAddEffect() const {
    const GameGlobalData* data = globalData.get();
    return data != nullptr ? data->isFillAddEffect : m_LocalFillEffect;
}

} // namespace game
