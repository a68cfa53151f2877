/*
 * Writes level-stamped progress breadcrumbs, sends the session start event and finds the open
 * mission a task belongs to. Level and missions come from source functions asked at each call, so
 * results follow the current player state.
 */
#include "analytics/GameDDNAManager.h"

#include "analytics/MirraFlurry.h"
#include "game/progress/MissionData.h"
#include "runtime/base/Format.h"

namespace analytics {

namespace {

// The mission type selects the one field that is compared: two UpgradeBuilding tasks match on the
// same building, whatever their activity.
bool SameTask(const game::TaskData& open, const game::TaskData& wanted) {
    using game::MissionType;
    if (open.missionType != wanted.missionType) {
        return false;
    }
    switch (open.missionType) {
    case MissionType::BuildBuilding:
    case MissionType::UpgradeBuilding:
        return open.buildingType == wanted.buildingType;
    case MissionType::Competition:
        return open.competitionLevel == wanted.competitionLevel;
    default:
        return open.activity == wanted.activity;
    }
}

} // namespace

// Defined here because destroying the unique_ptr needs the full TaskData, which the header only
// declares.
GameDDNAManager::GameDDNAManager() = default;
GameDDNAManager::~GameDDNAManager() = default;

void GameDDNAManager::set_curTask(const game::TaskData* task) {
    // The new copy is made before the old one is released, so passing curTask() itself works.
    _curTask = task ? std::make_unique<game::TaskData>(*task) : nullptr;
}

int GameDDNAManager::PlayerLevel() const {
    return _levelSource ? _levelSource() : 1;
}

void GameDDNAManager::SendGameProgressDDNA(const std::string& text) {
    const int level = PlayerLevel();
    // Text "map" at level 3 gives "map_lv[3]".
    const std::string crumb = base::Format("{0}_lv[{1}]", text, level);
    _breadcrumbs.push_back(crumb);
    if (_crashTools) {
        _crashTools->AddBreadCrumb(crumb);
    }
}

void GameDDNAManager::SendSessionStartDDNA() {
    MirraFlurry::LogEventDeltaDNA("sessionStart", {{"userLevel", PlayerLevel()}});
}

void GameDDNAManager::FindRelatedMissionByTask(const RelatedMissionAction& action,
                                               const game::TaskData* task) {
    if (!action) {
        return;
    }
    const game::TaskData* wanted = task != nullptr ? task : _curTask.get();
    const std::vector<game::MissionData>* missions = _missionSource ? _missionSource() : nullptr;
    if (wanted != nullptr && missions != nullptr) {
        for (const game::MissionData& mission : *missions) {
            // Status None marks a mission still in progress; others are skipped.
            if (mission.status != game::MissionStatus::None) {
                continue;
            }
            for (const game::TaskData& open : mission.taskList) {
                if (open.status != game::MissionStatus::Complete && SameTask(open, *wanted)) {
                    // Both pointers refer into the source's list, and the first match in list
                    // order ends the search.
                    action(&mission, &open);
                    return;
                }
            }
        }
    }
    action(nullptr, nullptr);
}

} // namespace analytics
