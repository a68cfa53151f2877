#pragma once
// GameDDNAManager: the game's progress breadcrumbs and the mission an analytics event belongs to.
// SendGameProgressDDNA formats "{0}_lv[{1}]" with the text and the player's level and adds it as a
// breadcrumb to the crash reports (no analytics event). The level comes from the level source the
// game sets (1 until then, a new player's level); the crash tools are the platform's, set by whoever
// binds them. It also keeps the breadcrumbs it sent, newest last, for tools and tests.
//
// FindRelatedMissionByTask looks a task up among the player's open missions, which the mission
// source the game sets gives (none until then). One instance per engine world (Instance()).

#include "platform/PlatformServices.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {
struct MissionData;
struct TaskData;
} // namespace game

namespace analytics {

class GameDDNAManager : public studio::GeneralDefaultSingleton<GameDDNAManager> {
public:
    GameDDNAManager();
    ~GameDDNAManager();

    void SendGameProgressDDNA(const std::string& text);
    // The session-start analytics event "sessionStart" with the player's level ("userLevel").
    void SendSessionStartDDNA();

    // Called with the mission and the task that matched, or with two nulls; the pointers are valid
    // for the call only.
    using RelatedMissionAction =
        std::function<void(const game::MissionData* mission, const game::TaskData* task)>;
    // Finds the first open task (not Complete, in a mission still in progress) of the player's
    // missions with the task's mission type and, by type, the same building (build and upgrade
    // tasks), competition level (competition tasks) or activity (all others). A null task means
    // curTask. Always calls the action once, with nulls when nothing matches or there is no task.
    void FindRelatedMissionByTask(const RelatedMissionAction& action, const game::TaskData* task = nullptr);

    // The task of the activity now being played (null on the map); lookups without a task use it.
    const game::TaskData* curTask() const { return _curTask.get(); }
    // Keeps a copy; null clears it.
    void set_curTask(const game::TaskData* task);

    // The player's level from the level source; 1 without one.
    int PlayerLevel() const;
    void set_LevelSource(std::function<int()> source) { _levelSource = std::move(source); }
    // The player's missions; the result may be null (no record).
    void set_MissionSource(std::function<const std::vector<game::MissionData>*()> source) {
        _missionSource = std::move(source);
    }
    void set_CrashTools(std::shared_ptr<platform::ICrashTools> tools) { _crashTools = std::move(tools); }
    const std::vector<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    std::function<int()> _levelSource;
    std::function<const std::vector<game::MissionData>*()> _missionSource;
    std::shared_ptr<platform::ICrashTools> _crashTools;
    std::vector<std::string> _breadcrumbs;
    std::unique_ptr<game::TaskData> _curTask;
};

} // namespace analytics
