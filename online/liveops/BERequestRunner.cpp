/*
 * Runs the start-up decision point as a routine in three waits: for the campaign engine, for the
 * request lock and for the answer. The callback and the routine share the ended flag, and once the
 * lock is held each way out of the routine releases it.
 */
#include "online/liveops/BERequestRunner.h"

#include "analytics/CampaignManager.h"
#include "studio/core/debug/BEDebugStatus.h"
#include "online/liveops/BEClassTime.h"
#include "online/liveops/BEDDNARequestLock.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BERequestPreparationData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/time/Time.h"

#include <memory>
#include <utility>

HF_REGISTER_COMPONENT(online::BERequestRunner)

namespace online {

engine::Routine BERequestRunner::RunStartupRequest() {
    auto& status = studio::BEDebugStatus::Instance();
    auto* campaigns = analytics::CampaignManager::Instance();
    const float initLimit = engine::Time::unscaledTime() + BERequestPreparationData::kWaitInitSeconds;
    while (!campaigns->IsInitialized() && engine::Time::unscaledTime() < initLimit) {
        co_yield nullptr;
    }
    // Read again after the loop, which ends on readiness or on the time limit alike.
    status.CampaignInitialized = campaigns->IsInitialized();
    if (!status.CampaignInitialized) {
        BELogger::Log("campaign engine not ready; no start-up decision point");
        co_return;
    }
    auto lock = BEDDNARequestLock::CreateLock(BERequestPreparationData::kDecisionPoint, 100);
    engine::Routine wait = BEDDNARequestLock::WaitForRetain(lock);
    co_yield std::move(wait);

    auto timing = std::make_shared<BEClassTime>(BERequestPreparationData::kDecisionPoint);
    // On the heap and shared because the answer may arrive after the time-out, when the routine
    // and its locals are gone.
    auto ended = std::make_shared<bool>(false);
    std::weak_ptr<BEDDNARequestLock::LockObject> weakLock = lock;
    auto campaign = std::make_shared<BERequestPreparationData>();
    // The callback holds the key weakly: a callback that never comes must not keep the slot.
    const bool sent = campaigns->RequestDecisionPoint(
        campaign,
        [ended, weakLock, timing](std::shared_ptr<analytics::BaseCampaign> answered) {
            *ended = true;
            timing->Stop();
            auto& s = studio::BEDebugStatus::Instance();
            s.RequestDDNAComplete = answered != nullptr && answered->HasResponse();
            s.categoryLog.AddTime(BERequestPreparationData::kDecisionPoint, *timing);
            // lock() gives null once the key has gone, so Release has to accept null.
            BEDDNARequestLock::Release(weakLock.lock());
        },
        false);
    if (!sent) {
        BELogger::Log("start-up decision point not sent");
        BEDDNARequestLock::Release(lock);
        co_return;
    }
    const float answerLimit = engine::Time::unscaledTime() + BERequestPreparationData::kAnswerTimeoutSeconds;
    while (!*ended && engine::Time::unscaledTime() < answerLimit) {
        co_yield nullptr;
    }
    if (!*ended) {
        BELogger::LogError("start-up decision point timed out");
    }
    // On an answer the callback has already called Release, so this second call for the same key
    // must be harmless. After a time-out it is the call that frees the slot.
    BEDDNARequestLock::Release(lock);
}

} // namespace online
