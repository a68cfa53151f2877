/*
 * Redeems coupon codes against the coupon groups of the backend's document. ShowCoupon is the
 * entry: before the main scene has been entered it only keeps the code, and ShowCachedCoupon
 * replays it later. Otherwise Check tests the code's form, its group and both lists of used
 * coupons, then stores the used mark and the reward in one commit. ShowCoupon reports the outcome
 * to analytics and opens a tip for a refusal. m_Checking and m_ShownPopup together keep a second
 * coupon out while one is being handled.
 */
#include "online/liveops/GameTopRewardManager.h"

#include "analytics/MirraFlurry.h"
#include "framework/data/GameElementData.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRewardData.h"
#include "game/core/PlayerAction.h"
#include "game/ui/ComPopupManager.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BERawDataLoader.h"
#include "online/liveops/BESaveData.h"
#include "runtime/base/DateTime.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <exception>

namespace online {

namespace {
// The scene flag sits beside the manager because its accessors are static, yet both belong to the
// same world.
struct TopRewardState {
    bool hasEnterMainScene = false;
    GameTopRewardManager manager;
};
TopRewardState& GameTopRewardManagerState() { return studio::detail::World<TopRewardState>(); }

const char* ResultName(GameTopRewardManager::CouponResult result) {
    switch (result) {
    case GameTopRewardManager::CouponResult::Success:
        return "success";
    case GameTopRewardManager::CouponResult::Used:
        return "used";
    case GameTopRewardManager::CouponResult::Invalid:
        return "invalid";
    default:
        return "failed";
    }
}

const BECouponGroupData* FindGroup(const std::string& key) {
    const auto& data = BEEventControl::Instance()->m_RawData;
    if (!data) {
        return nullptr;
    }
    const std::int64_t now = base::DateTime::UtcNow().ToUnixTimeSeconds();
    for (const auto& group : data->couponGroups) {
        // A time of 0 leaves that side open. The start counts and the end does not: with 100 to
        // 200 a coupon works at 100 and 199 but not at 200.
        const bool inWindow = (group.startTime == 0 || now >= group.startTime) && (group.endTime == 0 || now < group.endTime);
        if (inWindow && std::find(group.coupons.begin(), group.coupons.end(), key) != group.coupons.end()) {
            // Points into the document held by the event control, so it must not be kept longer
            // than that document. If several running groups list the code, the first one wins.
            return &group;
        }
    }
    return nullptr;
}

// The coupons the game record holds as used; a list that cannot be read is logged and read as
// empty (the backend save's list still counts).
std::vector<std::string> UsedCouponsOf(game::GameRecordStateModel& record) {
    // A missing key is the normal state before the first coupon, so it is not logged as an error.
    if (!record.HasKey(GameTopRewardManager::kUsedCouponsKey)) {
        return {};
    }
    auto read = json::FromJson<std::vector<std::string>>(record.GetString(GameTopRewardManager::kUsedCouponsKey));
    if (!read.ok()) {
        BELogger::LogError("the record's used coupons cannot be read (" + read.error().ToString() +
                           "); only the backend save's count");
        return {};
    }
    return read.value();
}

game::GameRewardData RewardOf(const BECouponGroupData& group) {
    game::GameRewardData reward;
    for (const auto& grant : group.grants) {
        // Only grants with a key and a positive value enter the reward; "Clothing" is left out
        // here.
        if (grant.grantType != "Clothing" && !grant.grantType.empty() && grant.grantValue > 0) {
            int& sum = reward.rewardDic[grant.grantType];
            // Repeated types within the group add up: 20 and then 30 of one type give 50.
            sum = fw::GameElementData::SaturatedSum(sum, grant.grantValue, grant.grantType);
        }
    }
    return reward;
}
} // namespace

GameTopRewardManager* GameTopRewardManager::Instance() { return &GameTopRewardManagerState().manager; }

bool GameTopRewardManager::HasEnterMainScene() { return GameTopRewardManagerState().hasEnterMainScene; }

void GameTopRewardManager::set_HasEnterMainScene(bool entered) { GameTopRewardManagerState().hasEnterMainScene = entered; }

// True during the check itself and for as long as a tip opened by ShowTip is on screen.
bool GameTopRewardManager::InShowing() const { return m_Checking || m_ShownPopup.IsAlive(); }

GameTopRewardManager::CouponResult GameTopRewardManager::ShowCoupon(const std::string& key, const std::string& source) {
    if (!HasEnterMainScene()) {
        // There is one slot: a second coupon arriving before the main scene replaces the first.
        m_Pending = PendingCoupon{key, source};
        BELogger::Log("coupon " + engine::SystemInfo::MaskSecret(key) + " kept for the map");
        return CouponResult::Stored;
    }
    // Returns before the check and the analytics event, and the coupon is not kept, so it has to
    // be entered again.
    if (InShowing()) {
        BELogger::Log("coupon " + engine::SystemInfo::MaskSecret(key) + " ignored: another is being shown");
        return CouponResult::Ignored;
    }
    m_Checking = true;
    // Starts as Failed so that an exception in Check ends as an ordinary failure with its tip.
    CouponResult result = CouponResult::Failed;
    try {
        result = Check(key, source);
    } catch (const std::exception& e) {
        // Caught here so that m_Checking is cleared below; left set, it would make InShowing stay
        // true and block later coupons.
        BELogger::LogError(std::string("coupon check failed: ") + e.what());
    }
    m_Checking = false;
    // Sent for checked coupons only, since Stored and Ignored have returned above. The event
    // carries the masked code.
    analytics::MirraFlurry::LogEventDeltaDNA("couponCheck",
                                             {{"couponKey", engine::SystemInfo::MaskSecret(key)},
                                              {"couponSource", source},
                                              {"couponResult", std::string(ResultName(result))}});
    switch (result) {
    case CouponResult::Used:
        ShowTip(kUsedTipKey);
        break;
    case CouponResult::Invalid:
        ShowTip(kInvalidTipKey);
        break;
    case CouponResult::Failed:
        ShowTip(kFailedTipKey);
        break;
    // Success opens no tip here; the caller learns of it from the result.
    default:
        break;
    }
    return result;
}

GameTopRewardManager::CouponResult GameTopRewardManager::ShowCachedCoupon() {
    if (!m_Pending) {
        // Also the answer when no coupon is waiting, so Stored does not prove that one is kept.
        return CouponResult::Stored;
    }
    const PendingCoupon pending = *m_Pending;
    // Cleared before the call, because ShowCoupon puts the coupon back if the main scene has still
    // not been entered; clearing afterwards would lose it.
    m_Pending.reset();
    return ShowCoupon(pending.key, pending.source);
}

GameTopRewardManager::CouponResult GameTopRewardManager::Check(const std::string& key, const std::string&) {
    const std::string masked = engine::SystemInfo::MaskSecret(key);
    // The form is tested first, so a malformed code is refused without searching the groups.
    if (!BERawDataLoader::IsValidCouponKey(key)) {
        BELogger::LogWarning("coupon " + masked + " malformed");
        return CouponResult::Invalid;
    }
    const BECouponGroupData* group = FindGroup(key);
    // The group is looked up before the used lists, so a used coupon whose group has ended answers
    // Invalid, not Used.
    if (group == nullptr) {
        BELogger::Log("coupon " + masked + " is in no running coupon group");
        return CouponResult::Invalid;
    }
    BESaveData& save = BESaveData::Instance();
    // Either list is enough to refuse: the backend save is asked here and the game record further
    // down.
    if (save.IsCouponUsed(key)) {
        return CouponResult::Used;
    }
    game::GameGoodsControl* goods = game::GameGoodsControl::Instance();
    // The shared pointer copy keeps the record alive until the commit is done.
    const std::shared_ptr<game::GameRecordStateModel> record = goods != nullptr ? goods->recordStateModel : nullptr;
    // Without the record neither the mark nor the reward could be stored, so it stops before
    // changing anything.
    if (!record) {
        BELogger::LogError("coupon " + masked + " not granted: the goods inventory is not running");
        return CouponResult::Failed;
    }
    std::vector<std::string> used = UsedCouponsOf(*record);
    if (std::find(used.begin(), used.end(), key) != used.end()) {
        return CouponResult::Used;
    }
    // The mark and the reward are one commit: neither is stored without the other.
    used.push_back(key);
    game::PlayerAction action("coupon " + masked, record);
    const bool stored = action.Commit([&] {
        // Writes the whole list back, the earlier coupons plus this one. When the old list could
        // not be read, the new one holds just this coupon.
        record->SetData(kUsedCouponsKey, json::ToJson(used));
        goods->SaveRewardData(RewardOf(*group), true);
        return true;
    });
    if (!stored) {
        BELogger::LogError("coupon " + masked + " not granted: the reward could not be stored");
        return CouponResult::Failed;
    }
    BELogger::Log("coupon " + masked + " of group \"" + group->groupId + "\" granted");
    return CouponResult::Success;
}

void GameTopRewardManager::ShowTip(const char* textKey) {
    game::ComPopupManager* popups = game::ComPopupManager::Instance();
    // Without the tip popup the text key is only logged; the coupon's result stays the same.
    if (popups == nullptr || !engine::Templates::Has(kTipPopup)) {
        BELogger::Log(std::string("coupon tip ") + textKey + " (no tip popup)");
        return;
    }
    if (engine::GameObject* shown = popups->ShowPopupWithPrefab(kTipPopup)) {
        // Remembering the popup keeps InShowing true until the player closes it, and coupons
        // arriving meanwhile are ignored.
        m_ShownPopup = shown;
    }
}

} // namespace online
