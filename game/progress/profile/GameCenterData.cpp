/*
 * Turns game events into achievement reports, using the stored record to remember what has been
 * counted. Each working rule fetches the record, stores the new progress and only then reports, so
 * a repeated event finds the progress already there. Counting rules compare for an exact count,
 * while score and skill rules step through ascending thresholds. The leaderboard post bypasses the
 * record.
 */
#include "game/progress/profile/GameCenterData.h"

#include "game/progress/profile/GameCenterRecordModel.h"
#include "game/progress/profile/MirraGcGpgsService.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>

namespace game {

namespace {

// Looked up on every call, so a rule that runs before the record is bound logs an error and counts
// nothing, and a later call can still succeed.
std::shared_ptr<GameCenterRecordModel> CenterRecord() {
    auto model = studio::MirraRoot::TryGetInstance<GameCenterRecordModel>();
    if (!model) {
        engine::Debug::LogError("GameCenterData: no achievement record; nothing is counted");
    }
    return model;
}

// Reports the first threshold above the stored one that the value reaches.
// Stores the first threshold above the stored one that the value reaches and answers its
// achievement; null when none.
template <class Get, class Set>
const char* StepThreshold(int value, const int (&thresholds)[3], const char* const (&names)[3], Get get, Set set) {
    // Thresholds must ascend, because the first unreported one wins and ends the call. With 180,
    // 240, 280 and nothing stored, a score of 250 stores 180 and answers the first name; a second
    // call with 250 stores 240 and answers the second; a third answers null.
    for (int i = 0; i < 3; ++i) {
        if (value >= thresholds[i] && get() < thresholds[i]) {
            set(thresholds[i]);
            return names[i];
        }
    }
    return nullptr;
}

} // namespace

GameCenterData& GameCenterData::Instance() {
    return studio::detail::World<GameCenterData>();
}

void GameCenterData::Report(const std::string& achievement) {
    engine::Debug::LogError("Achievement " + achievement);
    // Without a service the achievement is only logged.
    if (MirraGcGpgsService* service = MirraGcGpgsService::Instance()) {
        service->SetAchievementProgressByName(achievement, 100);
    }
}

void GameCenterData::SetCompleteCourseAchievements() {}

void GameCenterData::SetWinBattleAchievements() {
    auto model = CenterRecord();
    if (!model) {
        return;
    }
    const int count = model->winBattleCount() + 1;
    model->set_winBattleCount(count);
    // Equality is enough because the count rises by one per call, so 2, 5 and 25 are each met
    // once.
    if (count == 2) {
        Report(achievement_battle1);
    } else if (count == 5) {
        Report(achievement_battle2);
    } else if (count == 25) {
        Report(achievement_battle3);
    }
}

void GameCenterData::SetFashionDesignerAchievements(const std::string& itemId) {
    auto model = CenterRecord();
    if (!model) {
        return;
    }
    // A copy, since the getter returns a reference into the record and the list must change
    // through its setter to be saved.
    std::vector<std::string> ids = model->fashionDesignerAchievementsList();
    if (std::find(ids.begin(), ids.end(), itemId) != ids.end()) {
        return;
    }
    ids.push_back(itemId);
    // Taken before the list is moved away. Each new id adds exactly one, so the counts 10, 50 and
    // 150 cannot be jumped over.
    const std::size_t count = ids.size();
    model->set_fashionDesignerAchievementsList(std::move(ids));
    if (count == 10) {
        Report(achievement_fashionista1);
    } else if (count == 50) {
        Report(achievement_fashionista2);
    } else if (count == 150) {
        Report(achievement_fashionista3);
    }
}

void GameCenterData::SetReachShowScoreAchievements(int score) {
    auto model = CenterRecord();
    if (!model) {
        return;
    }
    static constexpr int kThresholds[3] = {180, 240, 280};
    static constexpr const char* kNames[3] = {achievement_magic1, achievement_magic2, achievement_magic3};
    // The record keeps the threshold reached, not the score itself: 200 is stored as 180.
    const char* reached = StepThreshold(
        score, kThresholds, kNames, [&] { return model->reachShowScore(); },
        [&](int v) { model->set_reachShowScore(v); });
    if (reached != nullptr) {
        Report(reached);
    }
}

void GameCenterData::SetReachSkillLevelAchievements(int skillLevel) {
    auto model = CenterRecord();
    if (!model) {
        return;
    }
    static constexpr int kThresholds[3] = {5, 10, 20};
    static constexpr const char* kNames[3] = {achievement_skilled1, achievement_skilled2, achievement_skilled3};
    // Same stepping as for the show score: from nothing stored, skill level 12 reports the
    // threshold 5 first and 10 on the next call.
    const char* reached = StepThreshold(
        skillLevel, kThresholds, kNames, [&] { return model->reachSkillLevel(); },
        [&](int v) { model->set_reachSkillLevel(v); });
    if (reached != nullptr) {
        Report(reached);
    }
}

void GameCenterData::SetLeagueAchievements(int league) {
    if (league < 0 || league > 25) {
        return;
    }
    auto model = CenterRecord();
    if (!model) {
        return;
    }
    // Starts with the band for leagues 11 to 25; lower numbers override it, 0 to 5 with the super
    // star and 6 to 10 with the shooting star. League 7 thus uses "LeagueAchievements_2". The
    // entry strings are saved in the record, so renaming one would let its band report again.
    const char* achievement = achievement_risingstar;
    const char* entry = "LeagueAchievements_3";
    if (league <= 5) {
        achievement = achievement_super_star;
        entry = "LeagueAchievements_1";
    } else if (league <= 10) {
        achievement = achievement_shooting_star;
        entry = "LeagueAchievements_2";
    }
    std::vector<std::string> entries = model->leagueAchievementList();
    if (std::find(entries.begin(), entries.end(), entry) != entries.end()) {
        return;
    }
    entries.emplace_back(entry);
    // Saved at once: waiting for the record's next save could lose the entry and report again.
    model->set_leagueAchievementList(std::move(entries));
    Report(achievement);
}

void GameCenterData::SendLeaderBoard(int value) {
    // Posts on every call, without comparing the value to an earlier one.
    if (MirraGcGpgsService* service = MirraGcGpgsService::Instance()) {
        service->SetLeaderboardScoreByName(leaderboard_quillmoor, value);
    }
}

} // namespace game
