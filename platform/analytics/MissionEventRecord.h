#pragma once
// MissionEventRecord: which missions the player has started and which of their tasks, so that the
// migrated "mission_started", "task_started" and "mission_completed" events go out once each. It is
// kept in the game record under "missionEventRecord" ({"startedMissions": {mission: [task ids]}})
// and saved with it; EventMigrationUtil reads it, changes it and writes it back.

#include "runtime/json/JsonMapper.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class MissionEventRecord {
public:
    // A mission whose task list is missing holds none.
    std::map<std::string, std::optional<std::vector<std::string>>> startedMissions;

    // "" and "NA" name nothing.
    static bool IsEmptyId(const std::string& id) { return id.empty() || id == "NA"; }

    // Unreadable parts of the stored tree are left out (and logged), never thrown.
    static MissionEventRecord FromTree(const json::Tree& tree);
    json::Tree ToTree() const;

    // Whether the record changed.
    bool MarkMissionTaskStarted(const std::string& missionId, const std::string& taskId, bool& missionStarted,
                                bool& taskStarted);
    bool MaskMissionTaskCompleted(const std::string& missionId, const std::string& taskId,
                                  bool& missionCompleted);
};

} // namespace platform
