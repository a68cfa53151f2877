/*
 * Shows the silo's used capacity against its maximum, taken from SiloModule and not through the
 * record model. Init copies the module's numbers and snaps the bar to them, on registering, on a
 * goods decrease and after a silo upgrade. AddValueForEffect instead moves siloToValue by an
 * amount and counts towards it. Both finish in UpdateUIEvent, which replaces a running count.
 */
#include "game/progress/hud/UiSiloControl.h"

#include "game/core/GameGoodsDefine.h"
#include "game/map/BuildingStateManager.h"
#include "game/core/SiloModule.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

void UiSiloControl::OnRegister() {
    ComUiBarBase::OnRegister();
    if (IsDestroyPending() || !registered()) {
        return;
    }
    _silo = engine::Ref<SiloModule>(studio::MirraRoot::TryGetInstance<SiloModule>().get());
    _buildings =
        engine::Ref<BuildingStateManager>(studio::MirraRoot::TryGetInstance<BuildingStateManager>().get());
    Init();
    _goodsListener = GameGoodsDefine::GoodsNumberChange().AddListener(
        [this](bool increase) { OnGoodNumChange(increase); });
    // The manager may be absent, in which case the bar simply gets no upgrade events.
    if (BuildingStateManager* buildings = _buildings.get()) {
        _upgradeListener =
            buildings->UpgradeCompleteSignal.AddListener([this](BuildingType type) { OnUpgradeOver(type); });
    }
    _listening = true;
}

void UiSiloControl::OnUnRegister() {
    if (_listening) {
        GameGoodsDefine::GoodsNumberChange().RemoveListener(_goodsListener);
        // The Ref is tested again because the manager can be gone before the bar is.
        if (BuildingStateManager* buildings = _buildings.get()) {
            buildings->UpgradeCompleteSignal.RemoveListener(_upgradeListener);
        }
        _listening = false;
    }
    if (isEffecting) {
        StopCount(&curSiloValue);
        isEffecting = false;
    }
    ComUiBarBase::OnUnRegister();
}

void UiSiloControl::Init() {
    SiloModule* silo = _silo.get();
    if (silo == nullptr) {
        return;
    }
    // Shown and target values are set equal, so UpdateUIEvent ends any count and redraws at once
    // with the new maximum.
    curSiloValue = silo->curCapacity;
    siloToValue = silo->curCapacity;
    maxSiloValue = silo->GetMaxCapacity();
    UpdateUIEvent();
}

void UiSiloControl::OnGoodNumChange(bool increase) {
    // An increase waits for AddValueForEffect. Snapping here as well would add the same goods
    // twice: 40 plus 5 would become 45 through Init and then 50 through the effect.
    if (!increase) {
        Init();
    }
}

void UiSiloControl::OnUpgradeOver(BuildingType type) {
    if (type == BuildingType::Silo) {
        Init();
    }
}

void UiSiloControl::AddValueForEffect(int pValue) {
    // Adds to the target, not to the number on screen, so two gains of 5 from 40 reach 50 even if
    // the second lands mid-count. The 64-bit sum cannot overflow before the clamp, and 3 minus 5
    // stops at 0.
    const std::int64_t target = static_cast<std::int64_t>(siloToValue) + pValue;
    siloToValue = static_cast<int>(std::clamp<std::int64_t>(target, 0, std::numeric_limits<int>::max()));
    UpdateUIEvent();
}

void UiSiloControl::Show(double value) {
    // The stored number is cut while the text is rounded: 12.6 of 50 stores 12, shows "13/50" and
    // fills 0.252. Without a maximum the bar is full, which also avoids dividing by zero.
    curSiloValue = static_cast<int>(std::trunc(value));
    fillBar = maxSiloValue > 0 ? static_cast<float>(value / maxSiloValue) : 1.0f;
    valueText = base::Format("{0}/{1}", static_cast<long long>(std::llround(value)), maxSiloValue);
}

void UiSiloControl::UpdateUIEvent() {
    set_shownValue(siloToValue);
    if (isEffecting) {
        // The new count goes on from the number on screen.
        StopCount(&curSiloValue);
        isEffecting = false;
    }
    // Tested after the stop, so curSiloValue is no longer moving; the redraw is still needed
    // because maxSiloValue may have changed.
    if (siloToValue == curSiloValue) {
        Show(curSiloValue);
        return;
    }
    isEffecting = true;
    // The silo's counter sound plays for every change, whatever its size.
    studio::MirraAudio::PlayOnTarget(gameObject(), kCounterSound, true);
    StartCount(
        curSiloValue, siloToValue, &curSiloValue, [this](double v) { Show(v); },
        [this] {
            studio::MirraAudio::StopOnTarget(gameObject());
            isEffecting = false;
        });
}

bool UiSiloControl::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

void UiSiloControl::ShowUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(showPosY, seconds, std::move(pEndAc), false, true);
}

void UiSiloControl::HideUiAtPosY(float seconds, std::function<void()> pEndAc) {
    SlideTo(hidePosY, seconds, std::move(pEndAc), false, true);
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiSiloControl)
