/*
 * Serves the competition popups with names, pictures, waits and prices. Names and pictures come
 * through callbacks stored once per world, while mission and energy answers come from managers
 * that may be absent. A missing callback or manager gives an empty, null, false or zero result, so
 * callers must accept those values.
 */
#include "game/competition/CompetitionUiTools.h"

#include "game/core/analytics/GameDDNAManager.h"
#include "game/competition/LevelInfoManager.h"
#include "game/core/LevelSaveData.h"
#include "game/core/GameSaveModule.h"
#include "game/core/TaskData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

CompetitionUiTools::Sources& CompetitionUiTools::sources() {
    return studio::detail::World<Sources>();
}

std::string CompetitionUiTools::RoleName(const CompetitionData& data) {
    // Calling an empty std::function throws, so the callback is tested before use.
    const auto& source = sources().roleName;
    return source ? source(data) : std::string();
}

engine::Texture2D* CompetitionUiTools::MainRoleTexture(const CompetitionData& data) {
    const auto& source = sources().mainRoleTexture;
    return source ? source(data) : nullptr;
}

engine::Texture2D* CompetitionUiTools::OpponentTexture(const CompetitionData& data, const std::string& opponent) {
    const auto& source = sources().opponentTexture;
    return source ? source(data, opponent) : nullptr;
}

engine::WaitUntil CompetitionUiTools::UnscaledWait(float seconds) {
    // The deadline is fixed now and captured by value: a 2.5 second wait begun at 10.0 ends on the
    // first check at or after 12.5.
    const float end = engine::Time::unscaledTime() + seconds;
    return engine::WaitUntil{[end] { return engine::Time::unscaledTime() >= end; }};
}

bool CompetitionUiTools::HaveStartedCompetitionMission(int level) {
    game::GameDDNAManager* manager = game::GameDDNAManager::Instance();
    if (manager == nullptr) {
        return false;
    }
    // Only the type and level are filled in; the other fields keep their defaults.
    TaskData probe;
    probe.missionType = MissionType::Competition;
    probe.competitionLevel = level;
    bool started = false;
    // The lambda writes to a local by reference and the result is read straight after, so it has
    // to run inside this call. If it runs more than once, the last run decides.
    manager->FindRelatedMissionByTask(
        [&started](const MissionData* mission, const TaskData* task) {
            started = mission != nullptr && task != nullptr && task->ddnaStartedSent;
        },
        &probe);
    return started;
}

int CompetitionUiTools::LevelCostEnergy(int level) {
    auto manager = studio::MirraRoot::TryGetInstance<LevelInfoManager>();
    const LevelData* data = nullptr;
    if (manager) {
        auto it = manager->levelDataMap().find(level);
        data = it != manager->levelDataMap().end() ? &it->second : nullptr;
    }
    if (data == nullptr) {
        engine::Debug::LogWarning("CompetitionUiTools->LevelCostEnergy: no level " + std::to_string(level));
        return 0;
    }
    // Without a save module the highest unlocked level counts as 1. With 5 unlocked, level 4 costs
    // the replay price and level 5 the first-run price.
    int unlocked = 1;
    if (auto save = studio::MirraRoot::TryGetInstance<GameSaveModule>()) {
        unlocked = LevelSaveData::Read(save->LevelSaveData()).CurSceneLevel;
    }
    return level < unlocked ? data->ReplayCostEnergyNum : data->CostEnergyNum;
}

std::string CompetitionUiTools::EscapeRichText(const std::string& text) {
    static constexpr const char* kZeroWidthSpace = "\xE2\x80\x8B";
    std::string out;
    out.reserve(text.size());
    // Going byte by byte cannot split a UTF-8 character, since '<' never occurs inside a
    // multi-byte sequence.
    for (char c : text) {
        out += c;
        if (c == '<') {
            out += kZeroWidthSpace;
        }
    }
    return out;
}

} // namespace game
