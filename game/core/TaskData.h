#pragma once
// TaskData: one task of a mission: what it counts (type, building, activity, competition level,
// clothes, goods), how far it got, and the analytics bookkeeping of its events. Held by value in
// its mission's task list, which the game record stores whole; the members are its stored JSON, in
// this order.

#include "game/core/ActivityType.h"
#include "game/core/ClothesData.h"
#include "game/core/BuildingType.h"
#include "game/core/MissionStatus.h"
#include "game/core/MissionType.h"
#include "runtime/base/DateTime.h"
#include "runtime/json/JsonFields.h"

#include <string>

namespace game {

struct TaskData {
    std::string id;
    std::string title; // text key of the task line
    MissionType missionType = MissionType::Competition;
    BuildingType buildingType = BuildingType::None;
    ActivityType activity = ActivityType::None;
    int competitionLevel = -1; // 0 or less: any level
    int competitionMedal = -1; // worst placing accepted; 0 or less: any
    int final_competitionLevel = 0;
    int final_competitionMedal = -1;
    ClothesType clothesType = ClothesType::None; // None: any type
    // Required skill level, building level or clothing style, by mission type; 0 or less: none.
    int skillPoint = 0;
    float timeValue = 0.0f; // seconds to wait after the action
    base::DateTime timeCounter = base::DateTime::Now();
    std::string propType; // goods, crop or product; empty: any
    int needPropAmount = 0;
    int curPropAmount = 0;
    int needCompleteCount = 1;
    int curCompleteCount = 0;
    MissionStatus status = MissionStatus::None;
    bool isAuto = false;
    bool isNew = true;
    bool started = false;
    bool ddnaStartedSent = false;
    bool ddnaCompletedSent = false;
    std::string ddnaActionType = "Activity";

    HF_JSON_FIELDS(TaskData, id, title, missionType, buildingType, activity, competitionLevel,
                   competitionMedal, final_competitionLevel, final_competitionMedal, clothesType, skillPoint,
                   timeValue, timeCounter, propType, needPropAmount, curPropAmount, needCompleteCount,
                   curCompleteCount, status, isAuto, isNew, started, ddnaStartedSent, ddnaCompletedSent,
                   ddnaActionType)
};

} // namespace game
