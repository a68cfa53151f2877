/*
 * Keeps the wheel button in step with the cycle stored in the game record. Update refreshes the
 * button through SetSaleTime about ten times a second and follows the red point flag each frame,
 * while a click opens a popup through ShowWheelPopup. CheckSpinWheeelLogic queues popups instead
 * of opening them. It and SetSaleTime both call ResetSpinWheelState before reading the state, so
 * that the state fits the clock. The state and the next spin time are shared with the daily popup,
 * whose spin changes both.
 */
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"

#include "framework/data/LooseCommit.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/UiTween.h"
#include "runtime/engine/bundles/AssetBundle.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Tween.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

namespace {
// Positive while the next daily spin is still ahead, zero or negative once it is due.
double SpanSeconds(GameRecordStateModel& record) {
    return (record.NextDailySpinTime() - record.nowTime()).TotalSeconds();
}

// A value outside 0 to 2 hides all three, which is how Awake uses it with -1.
void Show(engine::GameObject* spin, engine::GameObject* premium, engine::GameObject* none, int which) {
    if (spin) spin->SetActive(which == 0);
    if (premium) premium->SetActive(which == 1);
    if (none) none->SetActive(which == 2);
}
} // namespace

// Once the spin is due, state 1 or 2 returns to 0, even with premium spins left. State 0 with the
// time still ahead becomes 1 if a premium spin is left, otherwise 2. For example, state 2 with a
// span of -5 becomes 0, and state 0 with a span of 3600 and no premium spins becomes 2. Other
// combinations stay as they are, so repeated calls do not write again.
void GameSpinWheelUIButtonControl::ResetSpinWheelState(GameRecordStateModel& record) {
    const double span = SpanSeconds(record);
    const int state = record.SpinWheelState();
    if ((state == 1 || state == 2) && span <= 0) {
        record.set_SpinWheelState(0);
    } else if (state == 0 && span > 0) {
        record.set_SpinWheelState(record.SpinPremiumCount() >= 1 ? 1 : 2);
    }
}

std::string GameSpinWheelUIButtonControl::TodayKey(GameRecordStateModel& record) {
    return record.nowTime().ToString("yyyyMMdd");
}

// Reads the cycle without moving it on, so a stale state gives an empty text: state 1 with a span
// of -1 matches no case. Calling ResetSpinWheelState first brings state and time into agreement.
std::string GameSpinWheelUIButtonControl::PopupForState(GameRecordStateModel& record) {
    const double span = SpanSeconds(record);
    const int state = record.SpinWheelState();
    if (state == 2 && span >= 0) {
        return kNonePopup;
    }
    if (state == 1 && span >= 0) {
        return GameWheelDataControl::WheelPopupPath();
    }
    if (state == 0 && span <= 0) {
        return kDailyPopup;
    }
    return "";
}

ComPopupBase* GameSpinWheelUIButtonControl::ShowWheelPopup(const std::string& path) {
    ComPopupManager* manager = ComPopupManager::Instance();
    GameAssetsControl* assets = GameAssetsControl::Instance();
    // The path leads to a bundle name, that to a level and the level to a pack. If the assets or
    // the pack are missing, templ stays null and the warning below is logged.
    engine::AssetBundle* pack =
        assets != nullptr
            ? assets->GetAssetBundleByLv(assets->GetLvByAssetName(GameGLDDefine::GetOdrModelBundleName(path)))
            : nullptr;
    engine::GameObject* templ = pack != nullptr ? pack->LoadAsset<engine::GameObject>(path) : nullptr;
    if (manager == nullptr || templ == nullptr) {
        engine::Debug::LogWarning("GameSpinWheelUIButtonControl->ShowWheelPopup: the wheel [" + path +
                                  "] is not loaded");
        return nullptr;
    }
    engine::GameObject* shown = manager->ShowPopup(templ, PrePopHideType::HideAll, nullptr);
    // Also null when the shown object carries no ComPopupBase, so callers have to check the
    // result.
    return shown != nullptr ? shown->GetComponent<ComPopupBase>() : nullptr;
}

void GameSpinWheelUIButtonControl::Awake() {
    // Nothing is shown until the first SetSaleTime has read the state.
    Show(spinWheel.get(), premiumWheel.get(), noneWheel.get(), -1);
}

void GameSpinWheelUIButtonControl::CheckSpinWheeelLogic() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || !record->IsCanShowSpinWheel()) {
        return;
    }
    const fw::LooseCommit marks("the wheel button's state and red point for the day; they pay nothing");
    // Must precede the state checks: a spin that fell due while the game was closed is still
    // stored as state 1 or 2 and would be passed over.
    ResetSpinWheelState(*record);
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    const std::string today = TodayKey(*record);
    const std::string dayKey = record->GetString(CheckDayKey);
    if (dayKey.empty() || dayKey != today) {
        // This branch leaves the day key alone. The daily popup writes it on opening, under a key
        // with the same text.
        if (global && global->isFirstShowSpinWheel && record->SpinWheelState() == 0) {
            ComPopupData entry(kDailyPopup, kDailyPopup, "", 1);
            global->AddPopupToDic(&entry, false);
        } else if (record->SpinWheelState() == 0) {
            record->SetData(kRedPointKey, true);
            record->SetData(CheckDayKey, today);
        }
    }
    if (global) {
        // Cleared even when nothing was queued, so later checks raise the red point instead of
        // queueing the daily wheel.
        global->isFirstShowSpinWheel = false;
    }
    // Covers a daily spin whose popup was not closed before the run ended: the spin's commit turns
    // the flag on and the close turns it off.
    if (record->SpinWheelState() == 1 && record->IsAutoOpenPremiumSPin()) {
        const std::string path = GameWheelDataControl::WheelPopupPath();
        ComPopupData entry(path, path, "", 1);
        if (global) {
            global->AddPopupToDic(&entry, false);
        }
    }
}

void GameSpinWheelUIButtonControl::SetSaleTime() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record || !record->IsCanShowSpinWheel()) {
        return;
    }
    const fw::LooseCommit marks("the wheel button's state and red point for the day; they pay nothing");
    const base::TimeSpan span = record->NextDailySpinTime() - record->nowTime();
    // Moves the state but not the next spin time, so the span taken above still applies.
    ResetSpinWheelState(*record);
    const int state = record->SpinWheelState();
    const double seconds = span.TotalSeconds();
    if (state == 2 && seconds >= 0) {
        Show(spinWheel.get(), premiumWheel.get(), noneWheel.get(), 2);
        timeText = GameGlobalData::GetTimeStr(span);
    } else if (state == 1 && seconds >= 0) {
        Show(spinWheel.get(), premiumWheel.get(), noneWheel.get(), 1);
    } else if (state == 0 && seconds <= 0) {
        Show(spinWheel.get(), premiumWheel.get(), noneWheel.get(), 0);
        const std::string today = TodayKey(*record);
        const std::string dayKey = record->GetString(CheckDayKey);
        // The day key limits this to once a day. Without it, a red point cleared by a click would
        // return at the next refresh, a tenth of a second later.
        if (dayKey.empty() || dayKey != today) {
            record->SetData(kRedPointKey, true);
            record->SetData(CheckDayKey, today);
        }
    }
}

void GameSpinWheelUIButtonControl::Update() {
    timeCounter += engine::Time::deltaTime();
    // Spares the record reads and the countdown text on most frames. The excess is dropped, so a
    // count of 0.12 starts again from 0.
    if (timeCounter >= 0.1f) {
        timeCounter = 0.0f;
        SetSaleTime();
    }
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const bool on = record && record->GetBool(kRedPointKey);
    // An empty optional differs from both true and false, so the first frame applies the flag.
    // Later calls happen on a change, which keeps the pulse from restarting each frame.
    if (on != _redPointShown) {
        _redPointShown = on;
        ShowRedPoint(on);
    }
}

void GameSpinWheelUIButtonControl::ShowRedPoint(bool on) {
    engine::GameObject* point = redPoint.get();
    if (point == nullptr) {
        return;
    }
    engine::Transform* t = point->transform();
    // The old pulse has to end before the scale is reset, or it would overwrite the new value.
    // Starting at 1 also gives the next pulse its lower end.
    tween::Tween::Kill(t);
    t->set_localScale(engine::Vector3::one());
    point->SetActive(on);
    if (on) {
        const engine::Ref<engine::Transform> ref(t);
        UiTween::ScaleTo(t, kRedPointPulseScale, kRedPointPulseSeconds)
            .SetLoops(-1, tween::LoopType::Yoyo)
            .SetLink([ref] { return ref.IsAlive(); });
    }
}

void GameSpinWheelUIButtonControl::OnButtonClick(const std::string& name) {
    if (name == "SpinWheel") {
        if (auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>()) {
            // The daily popup skips the premium wheel at its close while this flag is on, so a
            // wheel opened from the button clears it first.
            record->set_IsFirstOPenSpinWheel(false);
            record->SetData(kRedPointKey, false);
        }
        ShowWheelPopup(kDailyPopup);
    } else if (name == "PremiumWheel") {
        ShowWheelPopup(GameWheelDataControl::WheelPopupPath());
    } else if (name == "NoneWheel") {
        ShowWheelPopup(kNonePopup);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameSpinWheelUIButtonControl)
