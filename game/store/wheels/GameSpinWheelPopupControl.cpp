/*
 * Runs the daily prize wheel from its opening to the hand-over to the premium wheel. Start draws
 * the slots into the game record and passes them to the base class to show. A button press or a
 * drag in the base class leads to OnSpinWheel, which picks the slot, starts the turn and books the
 * reward while the wheel is still moving. The base class then calls OnComplete, shows the reward
 * and later asks for the close. The close relies on record flags that the spin's commit has set.
 */
#include "game/store/wheels/GameSpinWheelPopupControl.h"

#include "analytics/Products.h"
#include "framework/data/LooseCommit.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/store/wheels/GamePremiumWheelPopup.h"
#include "game/store/wheels/GameSpinWheelUIButtonControl.h"
#include "game/store/wheels/GameWheelDataControl.h"
#include "game/ui/UiTween.h"
#include "game/world/GameRoleControl.h"
#include "runtime/base/OnExit.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>
#include <iterator>

namespace game {

namespace {
SpinWheelRecord BuildDaily(GameSpinDatasGLD& table, int level, bool first) {
    return ToRecord(first ? table.GetFirstDailySpinWheelData(level) : table.GetDailySpinWheelData(level));
}
} // namespace

void GameSpinWheelPopupControl::Start() {
    // Comes first: it loads the angles that InitUIs needs and ends by setting isCanClickSpin to
    // true, which the branch without a record takes back.
    GameWheelBasePopup::Start();
    m_DDNAPopupName = "DailyWheel";
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("GameSpinWheelPopupControl: no game record; the wheel cannot spin");
        isCanClickSpin = false;
        return;
    }
    GameSpinDatasGLD* table = GameSpinDatasGLD::Instance();
    const fw::LooseCommit opened(
        "the daily wheel's opening draws its slots and clears its flags; it pays nothing");
    // The writes below are gathered and go out together at ReleaseSaves. A return added between
    // the two calls would leave the saves held.
    record->HoldSaves();
    // Cleared at opening and set by the spin's commit, so a close without a spin does not lead on
    // to the premium wheel.
    record->Record().isCanPremiumSPin = false;
    record->Record().boolKeyValueDic[GameSpinWheelUIButtonControl::kRedPointKey] = false;
    // The map button uses a key with the same text, so opening the wheel also marks the day as
    // seen and the button does not raise its red point again that day.
    record->Record().stringKeyValueDic[CheckDayKey] = GameSpinWheelUIButtonControl::TodayKey(*record);
    // Has to be read before the key is written below. It also selects the table row for the slots
    // further down.
    const bool firstOpening = !record->HasKey(kHandTipKey);
    if (firstOpening) {
        record->Record().boolKeyValueDic[kHandTipKey] = true;
        if (engine::GameObject* tip = handTip.get()) {
            tip->SetActive(true);
        }
    }
    // Slots already in the record are shown again, so closing and reopening without a spin does
    // not give a new draw. The spin clears them, and the next opening draws afresh.
    SpinWheelData wheel = FromRecord(record->DailySpinDataDic(), "GameSpinWheelPopupControl");
    if (wheel.empty() && table != nullptr) {
        record->Record().dailySpinDataDic = BuildDaily(*table, record->level(), firstOpening);
        // The gray twin draws its own goods from the same row.
        record->Record().graydailySpinDataDic = BuildDaily(*table, record->level(), firstOpening);
        // Read back from the record, so the wheel on screen is the stored one.
        wheel = FromRecord(record->DailySpinDataDic(), "GameSpinWheelPopupControl");
    } else if (wheel.empty()) {
        engine::Debug::LogError("GameSpinWheelPopupControl: the table [SpinDatas] is not loaded; no wheel");
    }
    record->SaveState();
    record->ReleaseSaves();
    InitUIs(wheel);
}

// A refused spin leaves the record untouched. An incomplete wheel makes the button ready again,
// while a spin that is not due keeps it off.
void GameSpinWheelPopupControl::OnSpinWheel(int direction) {
    auto record = Record();
    if (!record) {
        engine::Debug::LogError("GameSpinWheelPopupControl->OnSpinWheel: no game record; no spin");
        return;
    }
    // The full slot count keeps the std::next step below in range, because GetRandomIndex can fall
    // back to the last slot whatever the size of the wheel.
    if (datas.size() != GameSpinDatasGLD::kSlotCount) {
        // Nothing was spun: the wheel stays ready.
        engine::Debug::LogError("GameSpinWheelPopupControl->OnSpinWheel: the wheel shown has " +
                                std::to_string(datas.size()) + " slots, not 12; no spin");
        isCanClickSpin = true;
        return;
    }
    // The spin needs state 0 and a due time that has been reached. With 10 seconds left span is 10
    // and the spin is refused; at exactly 0 it goes ahead.
    const double span = (record->NextDailySpinTime() - record->nowTime()).TotalSeconds();
    if (record->SpinWheelState() != 0 || span > 0) {
        // A wheel shown from a stale entry: the cycle's spin was used already.
        engine::Debug::LogWarning("GameSpinWheelPopupControl->OnSpinWheel: the daily spin is not due; no spin");
        isCanClickSpin = false;
        return;
    }
    GameSpinDatasGLD* table = GameSpinDatasGLD::Instance();
    // Without the table the next spin comes after 24 hours and no premium spins are given.
    const int hours = table != nullptr ? table->GetNextDailyWheelTime() : 24;
    const int premiumSpins = table != nullptr ? table->GetPremiumSPinCount() : 0;

    // The slot must be chosen before the base OnSpinWheel, which turns itemNumber into the stop
    // angle. The award below is read from the same slot, so picture and reward agree.
    GenrateRandomData();
    if (engine::GameObject* tip = handTip.get()) {
        tip->SetActive(false);
    }
    GameWheelBasePopup::OnSpinWheel(direction);
    auto slot = std::next(datas.begin(), itemNumber);
    // Kept in members because the reward popup reads them later, after the wheel has stopped.
    awardName = slot->second.name;
    awardValue = slot->second.Value;

    // The interval is a design-table number: named before the hold, held at the calendar's end.
    const base::DateTime nextSpin = record->nowTimeAfter(base::SaturatedSpan(hours, base::SecondsPerHour));

    // The grant and the cycle change are one commit: a start after any interruption reads both or
    // neither, so the spin is never paid twice nor lost. A failed commit puts the record back.
    auto spinWrites = [&] {
        // Held, so the award and the cycle change are one write of the record as well; should the
        // held part throw, the held save is dropped (the failed action puts the record back).
        record->HoldSaves();
        bool released = false;
        const base::OnExit drop{[&] {
            if (!released) {
                record->ReleaseSaves(true);
            }
        }};
        GameRecordData& data = record->Record();
        data.isFirstSpin = false;
        AddAward(awardName, awardValue);
        // Together with nextDailySpinTime this ends the daily part of the cycle:
        // ResetSpinWheelState does not go back to 0 until that time is reached.
        data.intKeyValueDic[GameSpinWheelUIButtonControl::kStateKey] = 1;
        data.dailySpinDataDic.clear();
        data.nextDailySpinTime = nextSpin;
        data.isCanPremiumSPin = true;
        // Stays on until this popup is closed. If the run ends before that, the check at the map
        // start finds it and queues the premium wheel.
        data.isAutoOpenPremiumSPin = true;
        data.spinPremiumCount = std::max(0, premiumSpins);
        record->SaveState();
        // Set before the release, so the guard above does not release the same hold a second time.
        released = true;
        return record->ReleaseSaves();
    };
    PlayerAction spin("daily spin", record);
    // Without a database there is nothing to commit to, so the writes run directly.
    const bool stored = record->_gameDB ? spin.Commit(spinWrites) : spinWrites();
    if (!stored) {
        engine::Debug::LogError("GameSpinWheelPopupControl->OnSpinWheel: the game record was not saved");
    }

    analytics::Products received;
    // The report counts slots from 1: index 0 is sent as 1 and index 11 as 12.
    received.AddWheelAward(0, itemNumber + 1);
    game::GameDDNATransactionData::DDNANoMissionTransaction(&received, nullptr, "collect_daily_wheel");
}

void GameSpinWheelPopupControl::AddAward(const std::string& name, int count) {
    GameGoodsControl* goods = GameGoodsControl::Instance();
    if (goods == nullptr) {
        engine::Debug::LogError("GameSpinWheelPopupControl->AddAward: no goods control; [" + name +
                                "] x" + std::to_string(count) + " is not granted");
        return;
    }
    if (name.empty()) {
        engine::Debug::LogError("GameSpinWheelPopupControl->AddAward: a slot without reward; nothing granted");
        return;
    }
    // The match is exact, including case. Any other text is taken as the name of a goods item.
    if (name == "Gem" || name == "Energy" || name == "Coin") {
        goods->SaveRewardData(fw::Pair<std::string, int>(name, count), false, false);
    } else {
        goods->IncreaceGoods(name, count, false);
    }
}

void GameSpinWheelPopupControl::OnComplete() {
    if (engine::GameObject* overlay = mask.get()) {
        overlay->SetActive(true);
    }
    PlayStopEffects(kHappyState);
    // Called last, as it starts the one-second wait that leads to the reward popup.
    GameWheelBasePopup::OnComplete();
}

void GameSpinWheelPopupControl::OnDragStart() {
    if (engine::GameObject* tip = handTip.get(); tip != nullptr && tip->activeSelf()) {
        tip->SetActive(false);
    }
}

void GameSpinWheelPopupControl::CloseBtnClick() {
    // The base class also calls this 1.5 seconds after the reward popup closes, so a second call
    // can follow an earlier close. The flag lets the sequence run once.
    if (m_InClosePopup) {
        return;
    }
    m_InClosePopup = true;
    auto record = Record();
    const fw::LooseCommit seen("the wheel's red point and first-open marks at its close; they pay nothing");
    if (record) {
        record->SetData(GameSpinWheelUIButtonControl::kRedPointKey, false);
    }
    isHideUI = false;
    if (!record || !record->IsCanpremiumSPin()) {
        GameWheelBasePopup::CloseBtnClick();
        return;
    }
    isHideUI = true;
    // The premium wheel is dealt with here, so the map start need not queue it as well.
    record->set_IsAutoOpenPremiumSPin(false);
    bool showPremium = true;
    if (record->IsFirstOPenSpinWheel()) {
        // The story's unlock opens the premium wheel itself.
        record->set_IsFirstOPenSpinWheel(false);
        showPremium = false;
    }
    PlayAnimation(showPremium);
}

void GameSpinWheelPopupControl::PlayAnimation(bool isShowPopup) {
    StartCoroutine(ClosingSequence(isShowPopup), "PlayAnimation");
}

engine::Routine GameSpinWheelPopupControl::ClosingSequence(bool isShowPopup) {
    SetStarEffectShown(false);
    if (engine::GameObject* button = closeBtn.get()) {
        button->SetActive(false);
    }
    if (engine::Animator* animator = wheelAnimator.get();
        animator != nullptr && animator->runtimeAnimatorController() != nullptr) {
        animator->Play(kCloseState);
    }
    if (GameRoleControl* avatar = roleControl.get()) {
        UiTween::MoveLocalX(avatar->transform(), kAvatarExitX, kAvatarExitSeconds);
    }
    // Slightly longer than the avatar's 0.6 second walk, so the walk is over before the base close
    // destroys the 3D wheel.
    co_yield engine::WaitForSeconds{0.683f};
    // Must name the base class: the virtual call would find m_InClosePopup set and return without
    // closing.
    GameWheelBasePopup::CloseBtnClick();
    if (isShowPopup) {
        ComPopupBase* shown = GameSpinWheelUIButtonControl::ShowWheelPopup(GameWheelDataControl::WheelPopupPath());
        if (shown != nullptr) {
            shown->set_IsAutoOpen(true);
            if (auto* premium = dynamic_cast<GamePremiumWheelPopup*>(shown)) {
                // Has to follow at once, because AvatarEntry waits a single frame before it looks
                // at playAnimator.
                premium->PlayAnimator();
            }
            m_PremiumPopup = engine::Ref<ComPopupBase>(shown);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameSpinWheelPopupControl)
