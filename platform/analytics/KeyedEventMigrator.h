#pragma once
// KeyedEventMigrator: the shape most event migrators share: fill a new event with its own keys
// (single renamed keys or whole parameter groups, in order); when nothing was found, record
// nothing; otherwise add the extra groups (the player's base values first) and record it under the
// new name. Each named migrator gives its table to this base.

#include "platform/EventMigrationUtil.h"
#include "platform/analytics/EventPropertiesRecorder.h"
#include "platform/analytics/IDDNAToFirebaseEventMigrator.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {

class KeyedEventMigrator : public EventPropertiesRecorder, public IDDNAToFirebaseEventMigrator {
public:
    using Params = EventMigrationUtil::Params;
    using Group = void (*)(const Params& from, Params& to);
    // A whole group, or one key renamed.
    struct Step {
        Group group = nullptr;
        const char* fromKey = nullptr;
        const char* toKey = nullptr;
    };
    static Step Key(const char* fromKey, const char* toKey) { return Step{nullptr, fromKey, toKey}; }
    static Step Of(Group group) { return Step{group, nullptr, nullptr}; }

    static void MissionIdGroup(const Params& from, Params& to) {
        EventMigrationUtil::MigrateMissionIdParams(from, to);
    }
    static void TaskIdGroup(const Params& from, Params& to) {
        EventMigrationUtil::MigrateMissionTaskIdParams(from, to);
    }

    KeyedEventMigrator(std::string targetEventName, std::string recordedEventName, std::vector<Step> ownKeys,
                       std::vector<Group> extraGroups)
        : _targetEventName(std::move(targetEventName)), _recordedEventName(std::move(recordedEventName)),
          _ownKeys(std::move(ownKeys)), _extraGroups(std::move(extraGroups)) {}

    std::string TargetEventName() const override { return _targetEventName; }
    const std::string& RecordedEventName() const { return _recordedEventName; }
    void MigrateEvent(const Params& parameters) override;

private:
    std::string _targetEventName;
    std::string _recordedEventName;
    std::vector<Step> _ownKeys;
    std::vector<Group> _extraGroups;
};

} // namespace platform
