/*
 * Splits one mission start into at most two analytics events. The ids are read first, because
 * MarkMissionTaskStarted needs both to set the two flags that decide which events go out.
 * Parameters in common reach both events, while mission and task hold what belongs to one.
 */
#include "platform/analytics/MissionStartedEventMigrator.h"

#include "platform/EventMigrationUtil.h"

namespace platform {

void MissionStartedEventMigrator::MigrateEvent(const std::map<std::string, std::any>& parameters) {
    EventMigrationUtil::Params common;
    EventMigrationUtil::Params task;
    const std::string missionId = EventMigrationUtil::MigrateMissionIdParams(parameters, common).value_or("");
    const std::string taskId = EventMigrationUtil::MigrateMissionTaskIdParams(parameters, task).value_or("");
    bool missionStarted = false;
    bool taskStarted = false;
    EventMigrationUtil::MarkMissionTaskStarted(missionId, taskId, missionStarted, taskStarted);
    // A repeated start ends here, before the remaining parameters are gathered, and records
    // nothing.
    if (!missionStarted && !taskStarted) {
        return;
    }
    EventMigrationUtil::MigrateBaseParams(parameters, common);
    if (missionStarted) {
        EventMigrationUtil::Params mission;
        EventMigrationUtil::MigrateMissionContentParams(parameters, mission);
        EventMigrationUtil::MergeParams(common, mission, false);
        RecordEventAndUserProperties("mission_started", std::move(mission));
    }
    if (taskStarted) {
        EventMigrationUtil::MigrateParam(parameters, task, "taskName", "task_name");
        EventMigrationUtil::MergeParams(common, task, false);
        RecordEventAndUserProperties("task_started", std::move(task));
    }
}

} // namespace platform
