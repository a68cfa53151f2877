#pragma once
// The live events of "event_config", as the event service and the event views read them. Every
// lookup takes the first row with the id; an unknown id answers an empty value (empty text, an
// empty list, the smallest date-time). Bound as a cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/services/events/EventConfigData.h"

#include <string>
#include <vector>

namespace fw {

class EventConfigModel : public ConfigModel<EventConfigData> {
public:
    std::string GetName(const std::string& id) const;
    std::string GetDescription(const std::string& id) const;
    std::vector<std::string> GetLevels(const std::string& id) const;
    std::vector<std::string> GetAffinityItems(const std::string& id) const;
    std::vector<AssetData> GetAssets(const std::string& id) const;
    std::vector<GenericPropertyData> GetProperties(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const;
    base::DateTime GetEventEndDate(const std::string& id) const;
    // The stored list, sorted in place by value, highest first (later readers see it sorted).
    std::vector<EventPrizeData> GetProgressionPrizes(const std::string& eventId);
    // The stored list, sorted in place by value, lowest first.
    std::vector<EventPrizeData> GetRankPrizes(const std::string& eventId);
    bool EventExists(const std::string& id) const { return HasConfig(id); }

private:
    const EventConfigData* Find(const std::string& id) const;
    EventConfigData* Find(const std::string& id);
};

} // namespace fw
