/*
 * Looks up reward configurations and their items, and works out from the claim history which item
 * comes next. NextReward finds the last claimed item in the index-ordered list and moves on by the
 * steps RewardSkip counts; ClaimReward then records the choice and saves. The history is one list
 * shared by all reward configurations, so each query filters it by id first. The log texts of the
 * reward records are built here too.
 */
#include "framework/services/RewardModels.h"

#include "framework/core/extensions/CollectionExtensions.h"
#include "runtime/base/Format.h"
#include "runtime/base/TimeSpan.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace fw {

namespace {

const char* RewardTypeName(RewardType type) {
    switch (type) {
    case RewardType::Advent:
        return "Advent";
    case RewardType::Consecutive:
        return "Consecutive";
    case RewardType::NonConsecutive:
        return "NonConsecutive";
    case RewardType::Random:
        return "Random";
    case RewardType::MysteryBox:
        return "MysteryBox";
    }
    // Reached only by a value outside the enumerators, such as a number cast to the type.
    return "?";
}

const char* DelayTypeName(DelayType type) {
    switch (type) {
    case DelayType::Hours:
        return "Hours";
    case DelayType::Days:
        return "Days";
    case DelayType::Minutes:
        return "Minutes";
    case DelayType::None:
        return "None";
    }
    return "?";
}

const char* Flag(bool value) {
    return value ? "True" : "False";
}

} // namespace

std::string RewardConfigData::ToString() const {
    using C = ICollectionExtensions;
    return base::Format(
        "[RewardConfigData: id={0}, rewardType={1}, delayType={2}, delays={3}, socialFactor={4}, "
        "rvFactor={5}, doubleFactor={6}, permanentSocialFactor={7}, restrictions={8}]",
        id, RewardTypeName(rewardType), DelayTypeName(delayType), C::ArrayString(delays), socialFactor,
        rvFactor, Flag(doubleFactor), Flag(permanentSocialFactor), C::ArrayString(restrictions));
}

std::string RewardItemConfigData::ToLogString() const {
    return base::Format(
        "[RewardItemConfigData: id={0}, rewardConfigId={1}, index={2}, weight={3}, rewards={4}]", id,
        rewardConfigId, index, weight, ICollectionExtensions::ArrayString(rewards));
}

// Two claims read as [RewardStateData: rewards=[daily/d1@T1,daily/d2@T2]], oldest first; an empty
// history gives rewards=[].
std::string RewardStateData::ToLogString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        list += (i ? "," : "") + rewards[i].rewardConfigId + "/" + rewards[i].rewardItemConfigId + "@" +
                rewards[i].rewardDate;
    }
    return "[RewardStateData: rewards=" + list + "]]";
}

// --- RewardConfigModel ---

std::optional<RewardConfigData> RewardConfigModel::GetById(const std::string& id) const {
    // The first row wins if an id occurs twice. The caller gets a copy, so changing it leaves the
    // loaded table alone.
    for (const auto& row : _configs) {
        if (row.id == id) {
            return row.Clone();
        }
    }
    return std::nullopt;
}

// An unknown id reads as Advent, the same as a real Advent row; call GetById where the difference
// matters.
RewardType RewardConfigModel::GetRewardType(const std::string& id) const {
    const auto row = GetById(id);
    return row ? row->rewardType : RewardType::Advent;
}

std::vector<GameElementData> RewardConfigModel::GetRestrictions(const std::string& id) const {
    const auto row = GetById(id);
    return row ? row->restrictions : std::vector<GameElementData>{};
}

std::vector<std::int32_t> RewardConfigModel::GetDelays(const std::string& id) const {
    const auto row = GetById(id);
    return row ? row->delays : std::vector<std::int32_t>{};
}

DelayType RewardConfigModel::GetDelayType(const std::string& id) const {
    const auto row = GetById(id);
    return row ? row->delayType : DelayType::Hours;
}

// --- RewardItemConfigModel ---

std::optional<RewardItemConfigData>
RewardItemConfigModel::GetItemById(const std::string& rewardItemConfigId) const {
    for (const auto& row : _configs) {
        if (row.id == rewardItemConfigId) {
            return row.Clone();
        }
    }
    return std::nullopt;
}

std::vector<GameElementData>
RewardItemConfigModel::GetRewardsForItem(const std::string& rewardItemConfigId) const {
    const auto item = GetItemById(rewardItemConfigId);
    return item ? item->rewards : std::vector<GameElementData>{};
}

std::vector<RewardItemConfigData> RewardItemConfigModel::GetRewards(const std::string& rewardConfigId) const {
    std::vector<RewardItemConfigData> items;
    for (const auto& row : _configs) {
        if (row.rewardConfigId == rewardConfigId) {
            items.push_back(row.Clone());
        }
    }
    // NextReward treats positions in this list as the order of rewards. The stable sort keeps
    // table order between rows with equal index, so the sequence does not vary from call to call.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.index < b.index; });
    return items;
}

int RewardItemConfigModel::GetRewardsLength(const std::string& rewardConfigId) const {
    return static_cast<int>(GetRewards(rewardConfigId).size());
}

// --- RewardStateModel ---

base::DateTime RewardStateModel::Now() {
    // Without an injected clock the device's UTC time stands in.
    return serverTime ? serverTime->GetLocalTime() : base::DateTime::UtcNow();
}

std::vector<RewardItemData> RewardStateModel::GetRewardHistory(const std::string& rewardConfigId) {
    const auto items = rewardItemConfigModel ? rewardItemConfigModel->GetRewards(rewardConfigId)
                                             : std::vector<RewardItemConfigData>{};
    std::vector<RewardItemData> history;
    for (const auto& claim : Data().rewards) {
        if (claim.rewardConfigId != rewardConfigId) {
            continue;
        }
        // Claims of items no longer in the configuration are left out, so the last reward is one
        // that can still be found in the list.
        if (std::any_of(items.begin(), items.end(),
                        [&](const auto& i) { return i.id == claim.rewardItemConfigId; })) {
            history.push_back(claim);
        }
    }
    return history;
}

std::vector<RewardItemConfigData> RewardStateModel::GetRewardItemHistory(const std::string& rewardConfigId) {
    std::vector<RewardItemConfigData> items;
    for (const auto& claim : GetRewardHistory(rewardConfigId)) {
        // The model needs no null check here: without it GetRewardHistory returns nothing and the
        // loop body never runs.
        if (auto item = rewardItemConfigModel->GetItemById(claim.rewardItemConfigId)) {
            items.push_back(std::move(*item));
        }
    }
    return items;
}

std::vector<int> RewardStateModel::GetRewardIndexHistory(const std::string& rewardConfigId) {
    std::vector<int> indices;
    for (const auto& item : GetRewardItemHistory(rewardConfigId)) {
        indices.push_back(item.index);
    }
    return indices;
}

int RewardStateModel::GetLastRewardIndex(const std::string& id) {
    const auto indices = GetRewardIndexHistory(id);
    // 0 means either no claim yet or a last claim with index 0; GetLastReward tells the two apart.
    return indices.empty() ? 0 : indices.back();
}

std::optional<RewardItemConfigData> RewardStateModel::GetLastReward(const std::string& rewardConfigId) {
    auto items = GetRewardItemHistory(rewardConfigId);
    return items.empty() ? std::nullopt : std::optional<RewardItemConfigData>(items.back());
}

std::string RewardStateModel::GetLastRewardedDate(const std::string& rewardConfigId) {
    const auto history = GetRewardHistory(rewardConfigId);
    return history.empty() ? NoClaimDate : history.back().rewardDate;
}

// Always yields a time: the last claim's date, else NoClaimDate, else a fixed date. With no claim
// the text is already NoClaimDate, so the wait counts from there.
base::DateTime RewardStateModel::GetLastRewardedTime(const std::string& rewardConfigId) {
    const std::string text = GetLastRewardedDate(rewardConfigId);
    if (serverTime) {
        if (auto time = serverTime->ToLocal(text)) {
            return *time;
        }
        engine::Debug::LogError("RewardStateModel: unreadable claim date \"" + text + "\" of " +
                                rewardConfigId + "; counting from " + NoClaimDate);
        if (auto time = serverTime->ToLocal(NoClaimDate)) {
            return *time;
        }
    }
    // Reached without a clock, or when the clock cannot read NoClaimDate either.
    return base::DateTime(2015, 1, 1, 0, 0, 0, base::DateTimeKind::Utc);
}

// Counts how many items to move on from the last claimed one. Types other than Advent move exactly
// one; Advent moves one per full delay elapsed, so missed items are skipped.
int RewardStateModel::RewardSkip(const std::string& rewardConfigId) {
    const auto config = rewardConfigModel ? rewardConfigModel->GetById(rewardConfigId) : std::nullopt;
    if (config && config->rewardType != RewardType::Advent) {
        return 1;
    }
    base::DateTime now = Now();
    if (config && config->delayType == DelayType::Days && serverTime) {
        now = serverTime->GetDateStart(now);
    }
    const base::TimeSpan elapsed = now - GetLastRewardedTime(rewardConfigId);
    // Advent needs exactly one delay to divide by. An unknown configuration ends here too, and the
    // 0 makes NextReward offer the last claimed item again.
    if (!config || config->delays.size() != 1) {
        engine::Debug::LogError(
            base::Format("RewardConfigId {0} is Advent but has more than one delay or none at "
                         "all, set to only have one delay value",
                         rewardConfigId));
        return 0;
    }
    const double unitHours =
        config->delayType == DelayType::Days ? config->delays[0] * 24.0 : config->delays[0];
    // A zero delay would divide by zero below, so it counts as one step.
    if (unitHours <= 0) {
        return 1;
    }
    // With a delay of 1 day and 75 hours elapsed, 75 / 24 = 3.125 is cut to 3 steps. After 10
    // hours the quotient is cut to 0 and raised to 1: whether the player has waited long enough is
    // not decided here.
    const int step = static_cast<int>(elapsed.TotalHours() / unitHours);
    return std::max(step, 1);
}

// Only reads the history; the choice counts once ClaimReward records it. Both configuration models
// must be injected, as they are used without a check.
std::optional<RewardItemConfigData> RewardStateModel::NextReward(const std::string& rewardConfigId) {
    const auto items = rewardItemConfigModel->GetRewards(rewardConfigId);
    if (items.empty()) {
        return std::nullopt;
    }
    const auto last = GetLastReward(rewardConfigId);
    if (!last) {
        return items.front();
    }
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& i) { return i.id == last->id; });
    if (found == items.end()) {
        return items.front();
    }
    const auto config = rewardConfigModel->GetById(rewardConfigId);
    const std::size_t n = static_cast<std::size_t>(found - items.begin()) +
                          static_cast<std::size_t>(RewardSkip(rewardConfigId));
    if (config && config->rewardType != RewardType::Advent) {
        // Wraps round: with 4 items and the last one claimed, n = 3 + 1 = 4 and 4 % 4 = 0, the
        // first item.
        return items[n % items.size()];
    }
    // Advent restarts at the first item however far it overshoots: with 7 items, position 5 and 3
    // steps, n = 8 gives item 0, not 8 % 7 = 1.
    return n < items.size() ? items[n] : items.front();
}

// Changes the state in memory only; a caller that wants the reset kept must save afterwards.
// Claims of other configurations stay, in their order.
void RewardStateModel::ResetRewards(const std::string& rewardConfigId) {
    auto& claims = Data().rewards;
    claims.erase(std::remove_if(claims.begin(), claims.end(),
                                [&](const RewardItemData& c) { return c.rewardConfigId == rewardConfigId; }),
                 claims.end());
}

bool RewardStateModel::ClaimReward(const std::string& rewardConfigId, const std::string& rewardItemConfigId) {
    RewardItemData claim;
    claim.rewardConfigId = rewardConfigId;
    claim.rewardItemConfigId = rewardItemConfigId;
    claim.rewardDate = serverTime ? serverTime->ToServerString(Now()) : NoClaimDate;
    const auto& claims = Data().rewards;
    // Claiming an item already in the history starts a new round: after d1, d2, d3, claiming d1
    // again leaves only the new d1 for this configuration.
    if (std::any_of(claims.begin(), claims.end(), [&](const RewardItemData& c) {
            return c.rewardConfigId == rewardConfigId && c.rewardItemConfigId == rewardItemConfigId;
        })) {
        ResetRewards(rewardConfigId);
    }
    // Must follow the reset, which would otherwise erase the new claim as well. The claim is in
    // memory before the save, whatever Save returns.
    Data().rewards.push_back(std::move(claim));
    return Save();
}

bool RewardStateModel::Restore(const RewardStateData& data) {
    // Replaces the claims of all configurations; nothing is merged with the current history.
    Data() = data.Clone();
    return Save();
}

} // namespace fw
