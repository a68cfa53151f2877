#pragma once
// LevelUpEventMigrator: "levelUp" to "level_up", always sent, with the level left behind read from
// the game record. Owned by the before-geo preprocessor.

#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

namespace platform {

class LevelUpEventMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    std::string TargetEventName() const override { return "levelUp"; }
    void MigrateEvent(const std::map<std::string, std::any>& parameters) override;
};

} // namespace platform
