/*
 * Saves the player's experience immediately and lets the display follow over later frames. A gain
 * enters through SaveXp or AddValueForSave, ConvertXp splits it into levels, and AddXpToRecord
 * stores the result, then signals and queues the levels reached. Separately, AddValueForEffect
 * piles experience into curGetXp, which Update spends one level at a time. The two sides meet
 * where Update compares the shown level with the record's: a queued popup opens only when the
 * display has caught up.
 */
#include "game/progress/hud/UiXpControl.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameLevelTable.h"
#include "game/progress/rewards/LevelUpPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {
constexpr int kXpIntMax = std::numeric_limits<int>::max();

struct XpWorld {
    base::Event<> updateUi;
};
XpWorld& UiXpControlWorld() {
    return studio::detail::World<XpWorld>();
}
} // namespace

inject::Signal<int>& UiXpControl::LevelUpSignal() {
    return GameLevelTable::LevelUpSignal();
}

base::Event<>& UiXpControl::updateUiEvent() {
    return UiXpControlWorld().updateUi;
}

const std::map<int, int>& UiXpControl::lvDic() {
    return GameLevelTable::lvDic();
}

int UiXpControl::m_configMaxLevel() {
    return GameLevelTable::m_configMaxLevel();
}

int UiXpControl::GetMaxXp(int pLv) {
    return GameLevelTable::GetMaxXp(pLv);
}

UiXpControl::XpGain UiXpControl::ConvertXp(int xp, int level, int gain, int maxLevel) {
    XpGain result;
    std::int64_t total = static_cast<std::int64_t>(xp) + gain;
    int lv = level;
    std::int64_t need = GetMaxXp(lv);
    // With needs of 100, 150 and 250 at levels 3, 4 and 5, level 3 with 90 and a gain of 200 makes
    // 290, pays 100 and 150, and ends at level 5 with 40; levelsReached then holds 4 and 5.
    while (total >= need) {
        if (need <= 0) {
            // A need of 0 would level up forever: the curve is broken from here on.
            result.stoppedOnBadNeed = true;
            break;
        }
        total -= need;
        lv = std::clamp(lv + 1, 0, maxLevel);
        result.levelsReached.push_back(lv);
        need = GetMaxXp(lv);
    }
    result.xp = static_cast<int>(std::clamp<std::int64_t>(total, 0, kXpIntMax));
    result.level = lv;
    return result;
}

void UiXpControl::OnRegister() {
    ComUiBarBase::OnRegister();
    if (IsDestroyPending()) {
        return;
    }
    GameLevelTable::lvDic();
    maxLv = kXpIntMax;
}

void UiXpControl::Start() {
    ComUiBarBase::Start();
    curGetXp = 0;
    if (recordStateModel) {
        curLv = recordStateModel->level();
        curXp = recordStateModel->xp();
    }
    UpdateUis(curXp, curLv);
    isEffecting = false;
}

void UiXpControl::AddValueForSave(int pValue) {
    if (pValue <= 0 || ForceRefuse || !recordStateModel) {
        return;
    }
    // maxLv is 0 until OnRegister sets it, and passing that 0 on would clamp the levels reached to
    // 0.
    AddXpToRecord(*recordStateModel, pValue, maxLv > 0 ? maxLv : kXpIntMax);
    SaveRecord();
}

void UiXpControl::AddXpToRecord(GameRecordStateModel& record, int gain, int maxLevel) {
    if (gain <= 0) {
        return;
    }
    const XpGain result = ConvertXp(record.xp(), record.level(), gain, maxLevel);
    if (result.stoppedOnBadNeed) {
        engine::Debug::LogError("UiXpControl->AddValueForSave: the level table needs " +
                                std::to_string(GetMaxXp(result.level)) + " experience at level " +
                                std::to_string(result.level) + "; levelling stops there");
    }
    // Experience and level are set before the signal goes out, so listeners that read the record
    // see the final values; the queue is stored only after the dispatches.
    record.set_xp(result.xp);
    record.set_level(result.level);
    std::vector<int> queue = record.lvUpEffect();
    for (int lv : result.levelsReached) {
        LevelUpSignal().Dispatch(lv);
        // A level that is already waiting in the queue does not get a second popup.
        if (std::find(queue.begin(), queue.end(), lv) == queue.end()) {
            queue.push_back(lv);
        }
    }
    record.set_lvUpEffect(std::move(queue));
    if (!result.levelsReached.empty()) {
        // Called once with the final level, however many levels the gain passed through.
        if (GameAssetsControl* assets = GameAssetsControl::Instance()) {
            assets->ProcessOdrAssets(result.level);
        }
    }
}

bool UiXpControl::SaveXp(GameRecordStateModel& record, int gain) {
    if (gain <= 0) {
        return true;
    }
    UiXpControl* bar = instance();
    // The bar is used only when it is bound to this very record, compared by address. A refusing
    // bar is bypassed, so the grant still reaches the record instead of being swallowed by
    // ForceRefuse.
    if (bar != nullptr && bar->recordStateModel.get() == &record && !bar->ForceRefuse) {
        bar->AddValueForSave(gain);
        return true;
    }
    // The largest int is also the ceiling of a registered bar, so both paths convert a gain alike.
    AddXpToRecord(record, gain, kXpIntMax);
    return record.SaveState();
}

void UiXpControl::AddValueForEffect(int pValue) {
    const std::int64_t waiting = static_cast<std::int64_t>(curGetXp) + pValue;
    curGetXp = static_cast<int>(std::clamp<std::int64_t>(waiting, std::numeric_limits<int>::min(), kXpIntMax));
}

bool UiXpControl::isShowingEffect() const {
    return isEffecting || curFlyUi.IsAlive();
}

void UiXpControl::ShakeScale() {
    if (engine::Animator* anim = starAnim.get()) {
        anim->Play("PlayEffect", 0, 0.0f);
    }
}

void UiXpControl::UpdateUis(int pCurXp, int pLv) {
    valueText = base::Format("{0}", pLv);
    const int need = GetMaxXp(pLv);
    // The drawn bar is full at maxPercent, not at 1: 50 of 100 gives 0.455 with the default of
    // 0.91.
    fillAmount = need > 0 ? static_cast<float>(pCurXp) / static_cast<float>(need) * maxPercent : maxPercent;
    updateUiEvent().Invoke();
}

bool UiXpControl::OpenQueuedPopup() {
    const std::vector<int>& queue = recordStateModel->lvUpEffect();
    if (queue.empty()) {
        return false;
    }
    ComPopupManager* manager = ComPopupManager::Instance();
    ComPopupBase* popup =
        manager != nullptr ? manager->ShowPopupWithBase(kLevelUpPopup, PrePopHideType::HideAll) : nullptr;
    if (auto* levelUp = dynamic_cast<LevelUpPopup*>(popup)) {
        levelUp->curLevel = queue.front();
    }
    if (popup == nullptr) {
        // Without the popup's template the queue waits for a scene that has it; trying again every
        // frame would only repeat the error.
        _popupUnavailable = true;
        return false;
    }
    // The popup shows the first queued level and takes it off the queue when it closes.
    curLvUpPopup = engine::Ref<ComPopupBase>(popup);
    return true;
}

void UiXpControl::Update() {
    isEffecting = false;
    if (!recordStateModel) {
        return;
    }
    // Waiting for the shown level keeps the popup from announcing a level the bar has yet to
    // reach.
    if (_canShowLvPop && !_popupUnavailable && curLv >= recordStateModel->level()) {
        ComPopupBase* open = curLvUpPopup.get();
        // A popup that is closed or about to be destroyed counts as gone, so the next queued level
        // can open. One that is still open only marks the effect as running, and the fill below
        // goes on behind it.
        if (open == nullptr || open->IsDestroyPending() || open->isClosed()) {
            if (OpenQueuedPopup()) {
                isEffecting = true;
                return;
            }
        } else {
            isEffecting = true;
        }
    }
    if (fillStatus != FillStatus::None) {
        fillAmount = std::clamp(fillAmount + engine::Time::deltaTime() * fillSpeed, 0.0f, fillToValue);
        isEffecting = true;
        if (fillAmount >= fillToValue) {
            // The shown level rises only once the bar has reached its end; the fill then restarts
            // from 0 for the next level.
            if (fillStatus == FillStatus::LvUp) {
                curLv = std::clamp(curLv + 1, 1, std::max(maxLv, 1));
                valueText = base::Format("{0}", curLv);
                ShakeScale();
                fillAmount = 0.0f;
                updateUiEvent().Invoke();
            }
            fillStatus = FillStatus::None;
        }
        return;
    }
    if (curGetXp > 0) {
        isEffecting = true;
        const int need = GetMaxXp(curLv);
        if (need <= 0) {
            // Nothing to fill towards: show the rest at once rather than stepping forever.
            curXp = std::clamp<std::int64_t>(static_cast<std::int64_t>(curXp) + curGetXp, 0, kXpIntMax);
            curGetXp = 0;
            UpdateUis(curXp, curLv);
            return;
        }
        // With 60 shown, a need of 100 and the default maxPercent, 20 waiting fills to 0.728 (0.91
        // times 80 / 100), while 90 waiting fills to 0.91 and carries 50 over.
        if (static_cast<std::int64_t>(curGetXp) < static_cast<std::int64_t>(need) - curXp) {
            curXp += curGetXp;
            curGetXp = 0;
            fillToValue = maxPercent * static_cast<float>(curXp) / static_cast<float>(need);
            fillStatus = FillStatus::Fill;
        } else {
            fillToValue = maxPercent;
            // The remainder has to be worked out while curXp still holds the old progress; zeroing
            // curXp first would lose that part.
            curGetXp = static_cast<int>(static_cast<std::int64_t>(curXp) + curGetXp - need);
            curXp = 0;
            fillStatus = FillStatus::LvUp;
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::UiXpControl)
