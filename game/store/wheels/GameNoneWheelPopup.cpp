/*
 * Fills the gray wheel's slot texts from the record once, in Init, and then keeps a countdown to
 * the next daily spin. Update calls SetSaleTime about ten times a second, and that method either
 * writes the remaining time or closes the popup. Without a record both the slots and the countdown
 * are left alone.
 */
#include "game/store/wheels/GameNoneWheelPopup.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/store/wheels/SpinWheelItem.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

void GameNoneWheelPopup::Init() {
    m_DDNAPopupName = "DailyWheel_unavailable";
    ComPopupBase::Init();
    InitUIs();
    SetSaleTime();
}

void GameNoneWheelPopup::InitUIs() {
    // Cleared first, so a second call rebuilds the slots and does not append them again.
    m_ItemList.clear();
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    for (const auto& [key, item] : FromRecord(record->GraySpinDataDic(), "GameNoneWheelPopup")) {
        m_ItemList.push_back("+" + std::to_string(item.Value));
    }
}

void GameNoneWheelPopup::SetSaleTime() {
    auto record = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!record) {
        return;
    }
    const base::TimeSpan span = record->NextDailySpinTime() - record->nowTime();
    // A span of exactly 0 already counts as due. If handleBackEvent is off at that moment the
    // popup stays open, and the next call tries again.
    if (span.TotalSeconds() > 0) {
        timeText = GameGlobalData::GetTimeStr(span);
    } else if (handleBackEvent) {
        CloseBtnClick();
    }
}

void GameNoneWheelPopup::Update() {
    timeCounter += engine::Time::deltaTime();
    if (timeCounter >= 0.1f) {
        // The excess over 0.1 s is dropped. That costs no accuracy, because SetSaleTime works from
        // the record's clock and not from this counter.
        timeCounter = 0.0f;
        SetSaleTime();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameNoneWheelPopup)
