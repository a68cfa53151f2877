/*
 * Shows one contest reward and lets the player claim it. SetResultData stores the reward, then
 * Start fills in the texts, starts a background request for the entry's photo address and wires
 * the claim button. A click runs CollectRoutine, which writes the claim to the server and calls
 * OnCollectAction only after a successful write. The reward must be set before Start runs, because
 * without one Start returns before it wires the button.
 */
#include "game/dress/FCRankResultItemView.h"

#include "game/ui/ComPopupManager.h"
#include "online/client/BaaSWaiter.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/contest/game/MPRankRewardDataTool.h"
#include "online/save/module/BaaSSaveManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/MirraMainController.h"

namespace game {

namespace {

void SetResultTouch(bool enable) {
    if (studio::MirraMainController* main = studio::MirraMainController::Instance()) {
        main->set_TouchEnable(enable);
    }
}

} // namespace

FCRankResultItemView::FCRankResultItemView(const FCRankResultItemView&) = default;

// Also looks up the contest in the cached finished list by id. The old contest is cleared first,
// so when none matches Start shows an empty title and not that of an earlier contest.
void FCRankResultItemView::SetResultData(const online::MPRankRewardData& reward) {
    m_RewardData = reward;
    m_ContestItemData.reset();
    if (online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance()) {
        for (const auto& contest : bridge->LeaderboardCache().finishedContestList) {
            if (contest.id == reward.contest_id) {
                m_ContestItemData = contest;
                break;
            }
        }
    }
}

void FCRankResultItemView::Start() {
    if (!m_RewardData) {
        return;
    }
    // The points shown are the points claimed and reported: the achievement-point item, never
    // whichever item comes first.
    m_ResultPoint = online::MPRankRewardDataTool::GetAchievementPoint(*m_RewardData);
    // A reward without a performance record still gets its texts: "0 Likes" and "Rank:#0".
    const int likes = m_RewardData->performance ? m_RewardData->performance->likes : 0;
    const int rank = m_RewardData->performance ? m_RewardData->performance->rank : 0;
    if (m_TextLike) {
        m_TextLike->set_text(base::Format("{0} Likes", likes));
    }
    if (m_TextRank) {
        m_TextRank->set_text(base::Format("Rank:#{0}", rank));
    }
    if (m_TextResult) {
        m_TextResult->set_text(base::Format("X {0}", m_ResultPoint));
    }
    if (m_TextTitle) {
        m_TextTitle->set_text(m_ContestItemData ? m_ContestItemData->name : std::string());
    }
    StartCoroutine(LoadEntry(), "FCRankResultItemView.LoadEntry");
    if (engine::Button* claim = m_ButtonClaim.get()) {
        engine::Ref<FCRankResultItemView> self(this);
        claim->onClick().AddListener([self] {
            if (FCRankResultItemView* view = self.get()) {
                view->OnClickClaim();
            }
        });
    }
}

// Asks for the player's own entry by the work id in the performance record and keeps just its
// photo address. Without a bridge or that record, or when no entry comes back, the address stays
// as it was.
engine::Routine FCRankResultItemView::LoadEntry() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || !m_RewardData || !m_RewardData->performance) {
        co_return;
    }
    engine::Ref<FCRankResultItemView> self(this);
    async::Task<std::shared_ptr<online::FashionContestWorkData>> request =
        bridge->ContestBridge().RequestContestWorkAsync(online::FCNakamaKey::UserID(),
                                                        m_RewardData->performance->work_id);
    std::function<void(std::shared_ptr<online::FashionContestWorkData>)> onEntry =
        [self](std::shared_ptr<online::FashionContestWorkData> entry) {
            FCRankResultItemView* view = self.get();
            if (view == nullptr || !entry) {
                return;
            }
            view->m_PhotoUrl = entry->fileUrl;
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(request), onEntry);
    co_yield std::move(wait);
}

// Ignores clicks while a write is running and after a successful claim. A failed claim leaves both
// flags false, so the player can try again.
void FCRankResultItemView::OnClickClaim() {
    if (m_InCollect || m_Claimed || !m_RewardData) {
        return;
    }
    StartCoroutine(CollectRoutine(), "FCRankResultItemView.Collect");
}

engine::Routine FCRankResultItemView::CollectRoutine() {
    online::BaaSMPBridge* bridge = online::BaaSMPBridge::Instance();
    if (bridge == nullptr || !m_RewardData) {
        co_return;
    }
    m_InCollect = true;
    SetResultTouch(false);
    // Taken once, so the indicator is hidden under the same key it was shown under.
    const std::string key = IndicatorKey(*m_RewardData);
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->ShowProcessIndicator(key, true);
    }
    // Shared with the callback, which sets it before the routine reads it after the wait. It
    // starts false, so only a result with status 0 counts as collected.
    auto outcome = std::make_shared<bool>(false);
    async::Task<std::shared_ptr<online::MPLeaderboardWriteResult>> write =
        bridge->LeaderboardBridge().WriteLeaderboardRewardCollected(*m_RewardData, m_ResultPoint);
    // A faulted write answers null here, which counts as a failed claim: the screen never freezes.
    std::function<void(std::shared_ptr<online::MPLeaderboardWriteResult>)> onWritten =
        [outcome](std::shared_ptr<online::MPLeaderboardWriteResult> result) {
            *outcome = result != nullptr && result->Status == 0;
        };
    engine::Routine wait = online::BaaSWaiter::WaitForTask(std::move(write), onWritten);
    co_yield std::move(wait);
    if (online::BaaSSaveManager* save = online::BaaSSaveManager::Instance()) {
        save->HideProcessIndicator(key);
    }
    // Touch and the busy flag are restored before the outcome is checked, so the failure path gets
    // them back too.
    SetResultTouch(true);
    m_InCollect = false;
    if (!*outcome) {
        engine::Debug::LogWarning("FCRankResultItemView - the reward of contest " + key + " was not collected");
        ShowFailedPopup();
        co_return;
    }
    m_Claimed = true;
    if (engine::Button* claim = m_ButtonClaim.get()) {
        claim->set_interactable(false);
    }
    // Must stay the last step: in a popup without a point counter, this call destroys the view's
    // game object before it returns.
    if (OnCollectAction) {
        OnCollectAction(this);
    }
}

// Picks the message by whether the device has a network at all; a write that fails while online
// gets the general failure popup.
void FCRankResultItemView::ShowFailedPopup() {
    const bool offline =
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    if (ComPopupManager* manager = ComPopupManager::Instance()) {
        manager->ShowPopupWithBase(offline ? "Popup_NoInternet" : "Popup_InternetFailed", PrePopHideType::NotHide);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::FCRankResultItemView)
