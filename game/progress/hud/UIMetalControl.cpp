/*
 * Keeps a medal counter on screen in step with the dressage save. AddValueForSave changes the
 * stored count, while AddValueForEffect and UpdatePriceEvent only read it and animate from the
 * number on screen to the stored one. Each animation step goes through Show, which keeps
 * CurMetalValue equal to the text, so a new count starts from what the player sees. Counts may
 * overlap, and _runningCounts tells when the last one has ended.
 */
#include "game/progress/hud/UIMetalControl.h"

#include "game/competition/DressageCompetitionDataManager.h"
#include "game/core/GameSaveModule.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/audio/MirraAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

int UIMetalControl::CurrentMedals() {
    auto save = DressageCompetitionDataManager::CurSaveData();
    return save ? save->curMedalCount() : 0;
}

void UIMetalControl::Start() {
    ComUiBarBase::Start();
    UpdatePriceEvent();
}

void UIMetalControl::OnUnRegister() {
    // The count callbacks capture this bar, so counting stops before it unregisters. The counter
    // and the flag are reset by hand here and do not wait for a finish callback.
    if (_runningCounts > 0) {
        StopCount(&CurMetalValue);
        _runningCounts = 0;
        isEffecting = false;
    }
    ComUiBarBase::OnUnRegister();
}

void UIMetalControl::Show(int value) {
    CurMetalValue = value;
    valueText = base::Format("{0:F0}", value);
}

// Jumps straight to the saved count, without a counting animation or sound.
void UIMetalControl::RefreshValue() {
    MetalToValue = CurrentMedals();
    set_shownValue(MetalToValue);
    Show(MetalToValue);
}

void UIMetalControl::AddValueForSave(int pValue) {
    auto save = DressageCompetitionDataManager::CurSaveData();
    if (!save) {
        engine::Debug::LogError("UIMetalControl->AddValueForSave: no game save; the medals were not stored");
        return;
    }
    // The sum is made in 64 bits so that it cannot overflow before the clamp. With 3 medals,
    // adding -5 gives -2 and stores 0; a sum beyond the int maximum stores that maximum.
    const std::int64_t sum = static_cast<std::int64_t>(save->curMedalCount()) + pValue;
    save->set_DressageRewardCount(
        static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max())));
    if (GameSaveModule* module = DressageCompetitionDataManager::SaveData();
        module != nullptr && !module->SaveState()) {
        engine::Debug::LogError("UIMetalControl->AddValueForSave: the game save was not saved");
    }
    SaveCrossDeviceOnMap();
}

void UIMetalControl::AddValueForEffect(int) {
    UpdatePriceEvent();
    if (engine::Animator* anim = iconAnim.get()) {
        anim->Play("PlayEffect");
    }
}

void UIMetalControl::UpdatePriceEvent() {
    MetalToValue = CurrentMedals();
    set_shownValue(MetalToValue);
    engine::Debug::LogError("UpdatePriceEvent目标奖章是" + std::to_string(MetalToValue));
    if (MetalToValue == CurMetalValue) {
        // Show runs even without a change: on the first call with 0 medals both numbers are 0, and
        // valueText would otherwise stay empty.
        Show(CurMetalValue);
        return;
    }
    // Every medal change is heard; a count already running goes on beside this one.
    studio::MirraAudio::PlayOnTarget(gameObject(), kCounterSound, true);
    isEffecting = true;
    ++_runningCounts;
    StartCount(
        CurMetalValue, MetalToValue, &CurMetalValue,
        [this](double v) { Show(static_cast<int>(std::trunc(v))); },
        [this] {
            // With two counts running, the first to finish lowers the number from 2 to 1 and
            // leaves sound and flag alone; the second reaches 0 and ends both.
            if (--_runningCounts <= 0) {
                _runningCounts = 0;
                studio::MirraAudio::StopOnTarget(gameObject());
                isEffecting = false;
            }
        });
}

bool UIMetalControl::CheckHaveEnoughValue(int pValue, bool) {
    // Compares with the saved count, not the number on screen, so a count in progress does not
    // affect the answer. Without a save, only prices of 0 or less pass.
    return CurrentMedals() >= pValue;
}

bool UIMetalControl::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

} // namespace game

HF_REGISTER_COMPONENT(game::UIMetalControl)
