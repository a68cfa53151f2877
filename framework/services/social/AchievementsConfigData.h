#pragma once
// One row of "achievement_config": an achievement the game names, its games-service id in one
// store ("google", "ios" or "all") and the progress it stands for. Owned by AchievementsConfigModel.
#include "framework/data/IConfigData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace fw {

struct AchievementsConfigData : IConfigData {
    std::string id;
    std::string name;
    std::string achievementId;
    std::int32_t progress = 0;
    std::string store;

    std::string GetTableName() const override { return "achievement_config"; }
    std::string GetId() const override { return id; }
    bool IsBlob() const override { return false; }
    std::string ToLogString() const override {
        return "{ Achievement: id:" + id + " name:" + name + " achievementId:" + achievementId +
               "progress:" + std::to_string(progress) + " store:" + store + "}";
    }
    AchievementsConfigData Clone() const { return *this; }

    HF_JSON_FIELDS(AchievementsConfigData, id, name, achievementId, progress, store)
};

} // namespace fw
