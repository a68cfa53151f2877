/*
 * Reports a mission as completed only when the started-mission record says so. The ids are read
 * first, the record is then updated with them, and the remaining parameters are gathered only if
 * that update closed the mission.
 */
#include "platform/analytics/MissionCompletedEventMigrator.h"

#include "platform/EventMigrationUtil.h"
#include "platform/analytics/EventParamValue.h"

namespace platform {

void MissionCompletedEventMigrator::MigrateEvent(const std::map<std::string, std::any>& parameters) {
    EventMigrationUtil::Params migrated;
    const std::string missionId =
        EventMigrationUtil::MigrateMissionIdParams(parameters, migrated).value_or("");
    // A task id that is missing or not text is passed on as "".
    const std::string* taskId = EventParamValue::AsString(EventMigrationUtil::GetParam(parameters, "taskID"));
    bool missionCompleted = false;
    EventMigrationUtil::MaskMissionTaskCompleted(missionId, taskId ? *taskId : std::string(),
                                                 missionCompleted);
    if (!missionCompleted) {
        // The mission id already put into the new event is dropped with it.
        return;
    }
    EventMigrationUtil::MigrateCompetitionLevelParams(parameters, migrated);
    EventMigrationUtil::MigrateCompetitionResultParams(parameters, migrated);
    EventMigrationUtil::MigrateParam(parameters, migrated, "competitionLeaderBoardPlace",
                                     "competition_leaderboard_place");
    EventMigrationUtil::MigrateBaseParams(parameters, migrated);
    RecordEventAndUserProperties("mission_completed", std::move(migrated));
}

} // namespace platform
