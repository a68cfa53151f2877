// The mission popup's daily missions: the gem rush of the next set, the new set and the effect when
// every daily mission is done.

#include "game/progress/missions/ComMissionPopup.h"

#include "framework/data/LooseCommit.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "runtime/base/Format.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"

#include <algorithm>

namespace game {

int ComMissionPopup::DailyRushPrice() {
    if (!recordStateModel) {
        return 0;
    }
    const double remaining =
        (recordStateModel->dailyMissionTime() - recordStateModel->nowTime()).TotalSeconds();
    return recordStateModel->GetDiamonByTime(std::max(0.0, remaining));
}

void ComMissionPopup::Rush() {
    if (!recordStateModel) {
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    const bool dailyLeft = std::any_of(record.missionDatas().begin(), record.missionDatas().end(),
                                       [](const MissionData& m) { return m.typeIndex == 1; });
    if (dailyLeft || record.dailyMissionTime() <= record.nowTime()) {
        // The countdown ended or the new set arrived: nothing is left to rush.
        return;
    }
    const int price = DailyRushPrice();
    UiDiamondControl* gems = UiDiamondControl::instance();
    if (gems == nullptr || !gems->CheckHaveEnoughValue(price, true)) {
        return;
    }
    // The gems and the ended countdown reach the file together.
    const bool rushed = PayTogether("rush daily missions", recordStateModel, {PayCurrency::Diamond, price}, [&] {
        record.set_dailyMissionTime(record.nowTime());
        return record.SaveState();
    });
    if (!rushed) {
        return;
    }
    analytics::Products spent;
    spent.AddVirtualCurrency("Gem", price);
    game::GameDDNATransactionData::DDNANoMissionTransaction(nullptr, &spent, "speedupDailyMission");
}

void ComMissionPopup::ResetDailyMission() {
    if (!recordStateModel) {
        return;
    }
    // The set's end, the removal of its missions and the set's gift reach the file in one commit;
    // the box only shows the gift.
    std::optional<GameRewardData> gift;
    PlayerAction action("daily missions gift", recordStateModel);
    const bool granted = action.Commit([&] {
        // Held at the calendar's end, which a clock near it reaches before the next missions.
        recordStateModel->set_dailyMissionTime(recordStateModel->nowTimeAfter(
            base::SaturatedSpan(UiMissionControl::NextDailyMissionHours(), base::SecondsPerHour)));
        auto& missions = recordStateModel->missionDatas();
        missions.erase(std::remove_if(missions.begin(), missions.end(),
                                      [](const MissionData& m) { return m.typeIndex == 1; }),
                       missions.end());
        gift = ComGiftRewardPopup::DrawReward(GiftType::DailyMission);
        GameGoodsControl* goods = GameGoodsControl::Instance();
        if (gift && goods != nullptr) {
            goods->SaveRewardData(*gift, false, true);
        } else {
            gift.reset();
        }
        return recordStateModel->SaveState();
    });
    if (UiMissionControl* control = UiMissionControl::instance()) {
        control->ForceCheckHasClaim();
    }
    if (!granted) {
        return;
    }
    // Without a drawn gift the box opens empty and closes at its start.
    ComGiftRewardPopup* box =
        gift ? ComGiftRewardPopup::ShowGrantedBox(GiftType::DailyMission, std::move(*gift),
                                                  PrePopHideType::HideGrayBg)
             : ComGiftRewardPopup::ShowGiftBox(GiftType::DailyMission, false, PrePopHideType::HideGrayBg);
    m_DailyGift = engine::Ref<ComPopupBase>(box);
    if (box != nullptr) {
        box->showGrayBg = true;
    }
}

engine::Routine ComMissionPopup::ShowDailyAllCompleteEffect() {
    updateDailyUi = false;
    studio::MirraTouchHold hold = studio::MirraMainController::HoldTouch();
    while (UiXpControl::instance() != nullptr && UiXpControl::instance()->isShowingEffect()) {
        co_yield nullptr;
    }
    int n = 0;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        n += m.typeIndex == 1 ? 1 : 0;
    }
    if (engine::Text* text = dailyProgressText.get()) {
        text->set_text(base::Format("{0}/{1}", n, n));
    }
    if (engine::Slider* bar = dailySlider.get()) {
        engine::Ref<engine::Slider> barRef(bar);
        tween::Tween::To([barRef] { return barRef.get() != nullptr ? barRef->value() : 1.0f; },
                         [barRef](float v) {
                             if (engine::Slider* b = barRef.get()) {
                                 b->set_value(v);
                             }
                         },
                         1.0f, 0.5f)
            .SetEase(tween::Ease::InCubic);
    }
    co_yield engine::WaitForSeconds{0.5f};
    // The gift icon shakes for a second.
    if (engine::GameObject* gift = giftUi.get()) {
        const engine::Quaternion rest = gift->transform()->localRotation();
        for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
            if (giftUi.get() == nullptr) {
                break;
            }
            gift->transform()->set_localRotation(
                rest * engine::Quaternion::Euler(engine::Vector3(0.0f, 0.0f, shakeCurve.Evaluate(t) * 20.0f)));
            co_yield nullptr;
        }
        if (giftUi.get() != nullptr) {
            gift->transform()->set_localRotation(rest);
        }
    } else {
        co_yield engine::WaitForSeconds{1.0f};
    }
    hold.Release();
    ResetDailyMission();
    while (ComPopupBase* gift = m_DailyGift.get()) {
        if (gift->isClosed()) {
            break;
        }
        co_yield nullptr;
    }
    const fw::LooseCommit reset(
        "the daily missions' reset is stored again after the gift box; it pays nothing");
    // Stores the reset also when the gift box had nothing to grant (and so saved nothing).
    recordStateModel->SaveState();
    CreateMissionItems();
    updateDailyUi = true;
    defaultTab = 0;
}

} // namespace game
