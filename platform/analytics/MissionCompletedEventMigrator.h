#pragma once
// MissionCompletedEventMigrator: "missionCompleted" to "mission_completed" once the event's task
// closes the last open task of a started mission. Owned by the before-geo preprocessor.

#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

namespace platform {

class MissionCompletedEventMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    std::string TargetEventName() const override { return "missionCompleted"; }
    void MigrateEvent(const std::map<std::string, std::any>& parameters) override;
};

} // namespace platform
