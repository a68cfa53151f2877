/*
 * Answers questions about the loaded event rows by id. Each getter goes through Find and returns a
 * copy, so callers never hold references into the stored rows. The two prize getters also reorder
 * the stored list before copying it, which is why they are not const.
 */
#include "framework/services/events/EventConfigModel.h"

#include <algorithm>

namespace fw {

// A linear search in load order. The pointer refers into _configs, so it must not be kept across a
// change to that list.
const EventConfigData* EventConfigModel::Find(const std::string& id) const {
    auto it = std::find_if(_configs.begin(), _configs.end(), [&](const EventConfigData& row) { return row.id == id; });
    return it != _configs.end() ? &*it : nullptr;
}

// Reuses the const search. Casting the const away is allowed because this overload is only reached
// on a non-const model.
EventConfigData* EventConfigModel::Find(const std::string& id) {
    return const_cast<EventConfigData*>(static_cast<const EventConfigModel*>(this)->Find(id));
}

std::string EventConfigModel::GetName(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->name : std::string();
}

std::string EventConfigModel::GetDescription(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->description : std::string();
}

std::vector<std::string> EventConfigModel::GetLevels(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->levels : std::vector<std::string>{};
}

std::vector<std::string> EventConfigModel::GetAffinityItems(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->affinityItems : std::vector<std::string>{};
}

std::vector<AssetData> EventConfigModel::GetAssets(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->assets : std::vector<AssetData>{};
}

std::vector<GenericPropertyData> EventConfigModel::GetProperties(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->properties : std::vector<GenericPropertyData>{};
}

std::vector<GameElementData> EventConfigModel::GetRestrictions(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->restrictions : std::vector<GameElementData>{};
}

base::DateTime EventConfigModel::GetEventEndDate(const std::string& id) const {
    const EventConfigData* row = Find(id);
    return row ? row->endTime : base::DateTime::MinValue;
}

// Values 10, 30, 20 come back as 30, 20, 10. The stable sort keeps prizes of equal value in their
// stored order, so repeated calls give the same list.
std::vector<EventPrizeData> EventConfigModel::GetProgressionPrizes(const std::string& eventId) {
    EventConfigData* row = Find(eventId);
    if (row == nullptr) {
        return {};
    }
    std::stable_sort(row->progressionPrizes.begin(), row->progressionPrizes.end(),
                     [](const EventPrizeData& a, const EventPrizeData& b) { return a.value > b.value; });
    return row->progressionPrizes;
}

// The opposite order to the progression prizes: ranks 3, 1, 2 come back as 1, 2, 3, with equal
// values again left in their stored order.
std::vector<EventPrizeData> EventConfigModel::GetRankPrizes(const std::string& eventId) {
    EventConfigData* row = Find(eventId);
    if (row == nullptr) {
        return {};
    }
    std::stable_sort(row->rankPrizes.begin(), row->rankPrizes.end(),
                     [](const EventPrizeData& a, const EventPrizeData& b) { return a.value < b.value; });
    return row->rankPrizes;
}

} // namespace fw
