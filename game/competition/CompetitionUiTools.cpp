#include "game/competition/CompetitionUiTools.h"

#include "analytics/GameDDNAManager.h"
#include "game/progress/missions/TaskData.h"

namespace game {

bool CompetitionUiTools::HaveStartedCompetitionMission(int level) {
    analytics::GameDDNAManager* manager = analytics::GameDDNAManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    TaskData probe;
    probe.missionType = MissionType::Competition;
    probe.competitionLevel = level;
    bool started = false;
    manager->FindRelatedMissionByTask(
        [&started](const MissionData* mission, const TaskData* task) {
            started = mission != nullptr && task != nullptr && task->ddnaStartedSent;
        },
        &probe);
    return started;
}

std::string CompetitionUiTools::EscapeRichText(const std::string& text) {
    static constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c;
        if (c == '<') {
            out += kZeroWidthSpace;
        }
    }
    return out;
}

} // namespace game
