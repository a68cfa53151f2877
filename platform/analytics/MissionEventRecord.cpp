/*
 * Tracks started missions as a map from mission id to the list of its open tasks, and converts
 * that map to and from a JSON tree. Marking a start adds the mission and the task if they are new;
 * marking a completion takes the task out and drops the mission once no task is left. The output
 * flags tell the caller which of these steps took place.
 */
#include "platform/analytics/MissionEventRecord.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>

namespace platform {

MissionEventRecord MissionEventRecord::FromTree(const json::Tree& tree) {
    MissionEventRecord record;
    if (!tree.is_object()) {
        return record;
    }
    const auto missions = tree.find("startedMissions");
    if (missions == tree.end() || !missions->is_object()) {
        return record;
    }
    for (auto it = missions->begin(); it != missions->end(); ++it) {
        if (!it->is_array()) {
            if (!it->is_null()) {
                engine::Debug::LogWarning("MissionEventRecord: the tasks of mission " + it.key() +
                                          " are not a list; read as none");
            }
            // The mission is kept without a list, so it still counts as started. ToTree writes it
            // back as null, and only a value that is neither null nor a list is warned about.
            record.startedMissions[it.key()] = std::nullopt;
            continue;
        }
        std::vector<std::string> tasks;
        for (const auto& task : *it) {
            if (task.is_string()) {
                tasks.push_back(task.get<std::string>());
            }
        }
        record.startedMissions[it.key()] = std::move(tasks);
    }
    return record;
}

json::Tree MissionEventRecord::ToTree() const {
    json::Tree missions = json::Tree::object();
    for (const auto& [id, tasks] : startedMissions) {
        missions[id] = tasks ? json::Tree(*tasks) : json::Tree(nullptr);
    }
    return json::Tree{{"startedMissions", std::move(missions)}};
}

bool MissionEventRecord::MarkMissionTaskStarted(const std::string& missionId, const std::string& taskId,
                                                bool& missionStarted, bool& taskStarted) {
    // The flags are cleared before any return, so the caller never reads a value left from before
    // the call.
    missionStarted = false;
    taskStarted = false;
    if (IsEmptyId(missionId)) {
        return false;
    }
    bool changed = false;
    auto it = startedMissions.find(missionId);
    if (it == startedMissions.end()) {
        it = startedMissions.emplace(missionId, std::vector<std::string>{}).first;
        missionStarted = true;
        changed = true;
    } else if (!it->second) {
        // The mission was already known, so it only gains an empty list; missionStarted stays
        // false although the record changed.
        it->second.emplace();
        changed = true;
    }
    std::vector<std::string>& tasks = *it->second;
    // An empty or already listed task adds nothing, but a mission added just above must still be
    // reported as a change.
    if (IsEmptyId(taskId) || std::find(tasks.begin(), tasks.end(), taskId) != tasks.end()) {
        return changed;
    }
    tasks.push_back(taskId);
    taskStarted = true;
    return true;
}

bool MissionEventRecord::MaskMissionTaskCompleted(const std::string& missionId, const std::string& taskId,
                                                  bool& missionCompleted) {
    missionCompleted = false;
    if (IsEmptyId(missionId)) {
        return false;
    }
    const auto it = startedMissions.find(missionId);
    if (it == startedMissions.end()) {
        return false;
    }
    // A mission with no open tasks completes on the first call that names it, whatever the task
    // id. Once erased it is not found again, so a repeated call does not complete it twice.
    if (!it->second || it->second->empty()) {
        startedMissions.erase(it);
        missionCompleted = true;
        return false;
    }
    std::vector<std::string>& tasks = *it->second;
    const std::size_t before = tasks.size();
    // Ids that name nothing could never be matched by a completed task and would keep the mission
    // open, so a list of only "" and "NA" completes it here.
    tasks.erase(
        std::remove_if(tasks.begin(), tasks.end(), [](const std::string& id) { return IsEmptyId(id); }),
        tasks.end());
    const bool removedEmpty = tasks.size() != before;
    if (tasks.empty()) {
        startedMissions.erase(it);
        missionCompleted = true;
        return removedEmpty;
    }
    const auto task = std::find(tasks.begin(), tasks.end(), taskId);
    if (IsEmptyId(taskId) || task == tasks.end()) {
        return false;
    }
    tasks.erase(task);
    // With open tasks t1 and t2, completing t1 leaves the mission open, and completing t2 then
    // erases it and sets the flag.
    if (tasks.empty()) {
        startedMissions.erase(it);
        missionCompleted = true;
    }
    return true;
}

} // namespace platform
