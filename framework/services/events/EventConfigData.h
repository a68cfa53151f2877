#pragma once
// One live event of "event_config": its dates, the levels played in it, its prizes, banner and
// prize assets, free properties and the conditions for taking part. Rows come down with the
// configuration sync; EventConfigModel owns the loaded records. EventPrizeData is one prize and the
// rank or progress threshold it belongs to.

#include "framework/data/AssetData.h"
#include "framework/data/GameElementData.h"
#include "framework/data/GenericPropertyData.h"
#include "framework/data/IConfigData.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fw {

struct EventPrizeData {
    GameElementData prize{GameElementType::Item, "", 0};
    std::int32_t value = 0;

    EventPrizeData Clone() const { return *this; }
    // "[EventPrizeData: ItemId=<prize>, Value=<value>]".
    std::string ToString() const;

    HF_JSON_FIELDS(EventPrizeData, prize, value)
};

struct EventConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string description;
    std::string objectiveId;
    base::DateTime startTime;
    base::DateTime endTime;
    std::vector<std::string> levels;
    std::vector<std::string> affinityItems;
    std::vector<EventPrizeData> rankPrizes;
    std::vector<EventPrizeData> progressionPrizes;
    std::vector<AssetData> assets;
    std::vector<GenericPropertyData> properties;
    std::vector<GameElementData> restrictions;

    std::string GetTableName() const override { return "event_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override;
    // Every list is copied element by element.
    EventConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(EventConfigData, id, name, description, objectiveId, startTime, endTime, levels,
                   affinityItems, rankPrizes, progressionPrizes, assets, properties, restrictions)
};

} // namespace fw
