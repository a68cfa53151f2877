// The mission popup's claims: a finished mission's rewards in one commit, the experience bar's
// level-ups after them, and a refreshed mission.

#include "game/progress/missions/ComMissionPopup.h"

#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATutorialStepData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/PlayerAction.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/ComMissionItem.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/progress/rewards/ComGiftRewardPopup.h"
#include "game/ui/ComFlyEffectTool.h"
#include "runtime/base/Format.h"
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
#include <cstdint>
#include <limits>

#include <utility>

namespace game {

namespace {

// The sum is made in 64 bits so that it cannot overflow, then held between 0 and the largest int:
// 2147483000 plus 1000 is stored as 2147483647, and 50 plus -80 as 0.
int AddClamped(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

// Writes the mission's coins, gems and energy into the record (no save); the goods to add come back.
// The experience goes through the experience bar's save path (its level-ups).
std::vector<GameGoodsData> GrantInRecord(GameRecordStateModel& record, const MissionData& mission) {
    std::vector<GameGoodsData> goods;
    for (const auto& [key, amount] : mission.rewardDic) {
        if (key == "Coin") {
            record.set_coinNum(AddClamped(record.coinNum(), amount));
        } else if (key == "Gem") {
            record.set_diamond(AddClamped(record.diamond(), amount));
        } else if (key == "Energy") {
            record.set_energy(ComEnergyUpdateTool::CappedEnergy(record.energy(), amount, record.energyMax));
        } else if (key != "XP" && key != "Gift") {
            // A key that is neither a currency nor energy is taken as a good. XP and Gift are left
            // out here because ProcessMissionClaim handles both itself, after this function
            // returns.
            goods.emplace_back(key, amount);
        }
    }
    return goods;
}

} // namespace

// Pays first and presents afterwards. The commit writes the removal and the rewards, then two
// delayed calls follow: the icons at 0.45 seconds, and later the end of the row with WaitForXpBar.
// A row without a mission, or one whose status is not Claim, changes nothing, so a second tap
// after the claim pays nothing more once the status has moved on.
void ComMissionPopup::ProcessMissionClaim(ComMissionItem* pItem) {
    MissionData* held = pItem != nullptr ? pItem->selfMission() : nullptr;
    if (held == nullptr || !recordStateModel || held->status != MissionStatus::Claim) {
        return; // claimed already, or not finished
    }
    GameRecordStateModel& record = *recordStateModel;
    // Counts the claims whose presentation still runs. Overlapping claims share one touch hold,
    // and whichever brings the count back to 0 drops it, here on failure or in WaitForXpBar.
    ++haveUiEffect;
    if (!m_ClaimHold) {
        m_ClaimHold = std::make_shared<studio::MirraTouchHold>(studio::MirraMainController::HoldTouch());
    }
    ++completeMissionAmount;
    // Read before the commit, which sets this key; asking again afterwards would answer
    // differently.
    const bool firstClaim = !record.HasKey(claimTipKey);
    if (firstClaim) {
        game::GameDDNATutorialStepData::LunchDDNA(game::GameDDNATutorial::Mission_claim_clicked);
    }
    DestoryHandTip();
    // A copy, because the commit erases the mission from the record by its id and the delayed
    // calls below run after this method has returned. The copy is marked Complete, and that is the
    // state lastFinishedMission receives.
    MissionData mission = *held;
    mission.status = MissionStatus::Complete;
    // The removal and every reward, the experience's level-ups included, reach the file in one
    // commit; the icons below only present them.
    std::vector<GameRewardData> gifts;
    PlayerAction action("claim mission " + mission.id, recordStateModel);
    const bool claimed = action.Commit([&] {
        if (firstClaim) {
            record.SetData(claimTipKey, true);
        }
        // AfterClaim looks for this id in specialNcMission and raises onAllNaFinishedEvent when it
        // finds it.
        if (mission.id == "N25") {
            record.specialNcMission().push_back(mission.id);
        }
        auto& missions = record.missionDatas();
        missions.erase(std::remove_if(missions.begin(), missions.end(),
                                      [&](const MissionData& m) { return m.id == mission.id; }),
                       missions.end());
        if (mission.typeIndex == 0) {
            record.set_lastFinishedMission(mission);
        }
        auto& laundry = record.laundryClothes();
        for (const std::string& clothes : mission.laundryClothes) {
            // Erases every entry equal to the name; a name that is not in the laundry leaves the
            // list as it is.
            laundry.erase(std::remove(laundry.begin(), laundry.end(), clothes), laundry.end());
        }
        // Runs after the removal, so the save of the whole record inside the goods call below
        // already carries the erased mission and the new coins, gems and energy.
        const std::vector<GameGoodsData> goods = GrantInRecord(record, mission);
        GameGoodsControl* goodsControl = GameGoodsControl::Instance();
        if (!goods.empty() && goodsControl != nullptr) {
            goodsControl->IncreaceGoodsWithOutCapacity(goods); // saves the whole record
        } else if (!goods.empty()) {
            engine::Debug::LogError("ComMissionPopup: no goods control; the goods of mission " + mission.id +
                                    " are not granted");
        }
        // The fashion mission's gift boxes are drawn and granted here; the boxes only show them.
        if (curMissionTab == 0) {
            // Null when the mission has no Gift entry, which ends the loop before its first pass.
            // A Gift amount of 2 draws twice, and a draw that yields nothing adds no box.
            const int* count = mission.rewardDic.get("Gift");
            for (int i = 0; count != nullptr && i < *count; ++i) {
                if (std::optional<GameRewardData> gift =
                        ComGiftRewardPopup::DrawReward(GiftType::FashionMission)) {
                    if (goodsControl != nullptr) {
                        goodsControl->SaveRewardData(*gift, false, true);
                        // Moved only after it was saved, so the list holds just the gifts whose
                        // reward went through SaveRewardData.
                        gifts.push_back(std::move(*gift));
                    }
                }
            }
        }
        const int* xp = mission.rewardDic.get("XP");
        // SaveXp is called with 0 when the mission gives no experience. When it fails, SaveState
        // is skipped and the commit receives false.
        return UiXpControl::SaveXp(record, xp != nullptr ? *xp : 0) && record.SaveState();
    });
    if (!claimed) {
        engine::Debug::LogError("ComMissionPopup: the claim of mission " + mission.id + " was not stored");
        // A failed claim takes back its two counts and returns before any icon or delayed call, so
        // the row stays in the list.
        --haveUiEffect;
        --completeMissionAmount;
        if (haveUiEffect <= 0) {
            m_ClaimHold.reset();
        }
        return;
    }
    if (auto* ddna = game::GameDDNAManager::Instance()) {
        const auto received = game::GameDDNAManager::ConvertRewardDicToDDNADic(mission.rewardDic);
        for (TaskData& task : mission.taskList) {
            if (task.ddnaCompletedSent) {
                continue;
            }
            // A task that never reported its start sends that event first, marked as automatic, so
            // that its completion does not arrive alone.
            if (!task.ddnaStartedSent) {
                task.isAuto = true;
                ddna->SendMissionStartedDDNA(mission, task, false);
            }
            ddna->SendMissionCompletedDDNA(mission, task, false, &received);
        }
    }

    // The icons fly one after the other, at half size, and count their bars up.
    const engine::Vector3 from = pItem->transform()->position();
    const auto rewards = mission.rewardDic;
    tween::Tween::DelayedCall(0.45f, [from, rewards] {
        // The scale is a setting shared with other fly effects, so it goes back to one as soon as
        // this loop has added its own.
        ComFlyEffectTool::settings().flyUiScale = engine::Vector3(0.5f, 0.5f, 0.5f);
        float delay = 0.1f;
        for (const auto& [key, amount] : rewards) {
            if (key != "Gift") {
                ComFlyEffectTool::AddEffect(key, from, amount, delay, false, false);
            }
            // A gift has no icon but still uses up its slot. With three rewards the delays are
            // 0.1, 0.35 and 0.6 seconds; if the second is the gift, icons start at 0.1 and 0.6.
            delay += 0.25f;
        }
        ComFlyEffectTool::settings().flyUiScale = engine::Vector3::one();
    });
    // Without rewards the row goes after 0.65 seconds, otherwise after 1.84 with the default
    // itemOutAnimTime of 0.2. Both come later than the icons' call at 0.45.
    const float end = mission.rewardDic.size() == 0 ? 0.65f : itemOutAnimTime + 1.64f;
    // The popup or the row may be destroyed during the delay. Without the popup the call ends;
    // without the row only its destruction is skipped.
    engine::Ref<ComMissionPopup> self(this);
    engine::Ref<ComMissionItem> row(pItem);
    tween::Tween::DelayedCall(end, [self, row, mission, gifts] {
        ComMissionPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (ComMissionItem* item = row.get()) {
            engine::Object::Destroy(item->gameObject());
        }
        popup->StartCoroutine(popup->WaitForXpBar(gifts), "WaitForXpBar");
    });
}

engine::Routine ComMissionPopup::WaitForXpBar(std::vector<GameRewardData> gifts) {
    DisableTouch();
    co_yield engine::WaitForSeconds{0.1f};
    // A level-up may show first.
    while (UiXpControl::instance() != nullptr && UiXpControl::instance()->isShowingEffect()) {
        co_yield nullptr;
    }
    if (UiMissionControl* control = UiMissionControl::instance()) {
        control->ForceCheckHasClaim();
    }
    co_yield nullptr;
    EnableTouch();
    // Given back before the gift boxes open, since the shared hold would otherwise keep touch off
    // while the player has to close them.
    --haveUiEffect;
    if (haveUiEffect <= 0) {
        m_ClaimHold.reset();
    }
    for (GameRewardData& granted : gifts) {
        {
            engine::Ref<ComPopupBase> gift(ComGiftRewardPopup::ShowGrantedBox(
                GiftType::FashionMission, std::move(granted), PrePopHideType::HideGrayBg));
            if (auto* box = dynamic_cast<ComGiftRewardPopup*>(gift.get())) {
                box->showGrayBg = true;
            }
            // Waits until this box is closed or destroyed before the next one opens.
            while (gift.get() != nullptr && !gift.get()->isClosed()) {
                co_yield nullptr;
            }
        }
    }
    // With two claims running, the first to arrive waits here until the second has lowered the
    // count to 0, so AfterClaim judges the list with no claim still counted.
    while (haveUiEffect > 0) {
        co_yield nullptr;
    }
    AfterClaim();
}

void ComMissionPopup::AfterClaim() {
    UiMissionControl* control = UiMissionControl::instance();
    bool anyLeft = false;
    for (const MissionData& m : recordStateModel->missionDatas()) {
        // Daily missions, typeIndex 1, do not count as left.
        anyLeft = anyLeft || m.typeIndex == 0 || m.typeIndex == 2;
    }
    // True on the narrative tab once the claims have reached the number of missions, for example 3
    // of 3.
    const bool toClose = curMissionTab == 0 && completeMissionAmount >= sumMissionAmount;
    if (toClose || !anyLeft) {
        if (control != nullptr) {
            control->TryToAddGenericMissions(true);
        }
        bool open = false;
        // Looked up again because the request above may have added missions to the record.
        for (const MissionData& m : recordStateModel->missionDatas()) {
            open = open || ((m.typeIndex == 0 || m.typeIndex == 2) && m.status != MissionStatus::Complete);
        }
        if (open) {
            // SelectMissionTab does nothing for the tab that already shows, so the index is
            // cleared first to make it build the list again.
            curMissionTab = -1;
            SelectMissionTab(0);
        } else if (curMissionTab == 0) {
            if (engine::GameObject* empty = narrativeEmptyUi.get()) {
                empty->SetActive(true);
            }
            ClosePopup();
        }
    }
    const auto& special = recordStateModel->specialNcMission();
    if (control != nullptr && std::find(special.begin(), special.end(), "N25") != special.end()) {
        control->onAllNaFinishedEvent.Invoke();
    }
}

void ComMissionPopup::ProcessRefreshMission(ComMissionItem* pItem) {
    if (pItem == nullptr) {
        return;
    }
    // A refresh paid with gems stored its replacement with the price; a video's is made now.
    std::optional<MissionData> replacement = std::exchange(pItem->refreshedMission, std::nullopt);
    // The exchange above has emptied the row's stored replacement, so it cannot be used twice.
    // Without one, ReplaceMission is asked now, and the copy of the old mission stands in when it
    // finds none.
    if (!replacement) {
        MissionData* held = pItem->selfMission();
        if (held == nullptr || UiMissionControl::instance() == nullptr) {
            return;
        }
        const MissionData old = *held;
        replacement = pItem->ReplaceMission();
        if (!replacement) {
            engine::Debug::LogError("QQQQQQ no available mission, keep old mission");
            replacement = old;
        }
    }
    // Taken before the delay, while the old row still has its place; the new row is created at the
    // same index.
    const int place = pItem->transform()->GetSiblingIndex();
    engine::Ref<ComMissionPopup> self(this);
    engine::Ref<ComMissionItem> row(pItem);
    const MissionData shown = *replacement;
    tween::Tween::DelayedCall(0.45f, [self, row, shown, place] {
        ComMissionPopup* popup = self.get();
        if (popup == nullptr) {
            return;
        }
        if (ComMissionItem* item = row.get()) {
            engine::Object::Destroy(item->gameObject());
        }
        auto& rows = popup->m_Items;
        // Both references are read after the destruction, so the old row's entry matches even when
        // they already read as null. In that case other entries that read as null are dropped too.
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const engine::Ref<ComMissionItem>& r) { return r.get() == row.get(); }),
                   rows.end());
        if (ComMissionItem* item = popup->CreateItem(shown, place)) {
            rows.emplace_back(item);
            if (auto* ddna = game::GameDDNAManager::Instance()) {
                ddna->SendMissionAvailableDDNA(shown);
            }
        }
    });
}

} // namespace game
