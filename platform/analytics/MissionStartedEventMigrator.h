#pragma once
// MissionStartedEventMigrator: "missionStarted" to "mission_started" the first time a mission
// starts and "task_started" the first time each of its tasks starts (mission first when both),
// as the started-mission record in the game record says. Owned by the before-geo preprocessor.

#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

namespace platform {

class MissionStartedEventMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    std::string TargetEventName() const override { return "missionStarted"; }
    void MigrateEvent(const std::map<std::string, std::any>& parameters) override;
};

} // namespace platform
