#pragma once
// StoryStepData: the progress of one story line (its day, the status within the day and the
// dialog cluster of the day). Held by value in the game record's story map.

#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct StoryStepData {
    int curDay = 1;
    int curStatus = 0;
    std::string cluster;

    // Sets the day and its cluster "NC" + day.
    void SetDay(int day) {
        curDay = day;
        cluster = "NC" + std::to_string(day);
    }

    HF_JSON_FIELDS(StoryStepData, curDay, curStatus, cluster)
};

} // namespace game
