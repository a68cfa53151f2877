/*
 * Reads the level curve and single numbers out of named sections of the table. The level methods
 * build on each other: GetPlayerConfigMaxLevel finds and caches the last level, PlayerLevel2XP
 * uses it to cap the row it reads, and GetLevelTotalXP sums those rows. The speed-up methods pick
 * a section by building and read one number through SectionNumber.
 */
#include "game/core/GameGeneralGLD.h"

#include "game/core/ABTestControl.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "runtime/base/FormatException.h"
#include "runtime/base/Number.h"
#include "runtime/base/SaturatedTime.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstdint>

namespace game {

namespace {
constexpr const char* kLevelSection = "Level";
} // namespace

int GameGeneralGLD::GetPlayerConfigMaxLevel() {
    // Only a successful read is cached; -1 means not computed yet. The failing paths below return
    // 0 without storing it, so they try and log again on the next call.
    if (m_configMaxLevel >= 0) {
        return m_configMaxLevel;
    }
    const int start = GetStartIndexByName(kLevelSection);
    if (start < 0) {
        return 0;
    }
    const int end = GetEndIndex(start + 1, 0);
    // GetEndIndex gives 0 when the first level row is empty, and start + 1 is at least 1, so this
    // test catches an empty section.
    if (end < start + 1) {
        engine::Debug::LogError("GameGeneralGLD->GetPlayerConfigMaxLevel: the section \"Level\" lists no level");
        return 0;
    }
    try {
        m_configMaxLevel = GameAssetsControl::ParseToMinInt2(CellOrEmpty(end, 0));
    } catch (const base::FormatException& e) {
        engine::Debug::LogError(std::string("GameGeneralGLD->GetPlayerConfigMaxLevel: ") + e.what());
        return 0;
    }
    return m_configMaxLevel;
}

int GameGeneralGLD::PlayerLevel2XP(int level) {
    if (level < 1) {
        return 0;
    }
    const int last = GetPlayerConfigMaxLevel();
    if (last < 1) {
        return 0;
    }
    const int start = GetStartIndexByName(kLevelSection);
    // Level n is read n rows below the section name, so the section needs one row per level, from
    // 1 and without gaps. With the name in row 40 and last level 30, level 35 reads row 70, which
    // also keeps the read out of whatever follows the section.
    return GameGLDDefine::TextToInt(CellOrEmpty(start + std::min(level, last), 1));
}

int GameGeneralGLD::GetLevelTotalXP(int level, int currentXp) {
    // The sum is kept in 64 bits and clamped only at the end, so a large level can't overflow it
    // on the way.
    std::int64_t total = currentXp;
    const int last = GetPlayerConfigMaxLevel();
    const int below = std::max(level - 1, 0);
    for (int l = 1; l <= std::min(below, last); ++l) {
        total += PlayerLevel2XP(l);
    }
    // Levels past the last one all take its experience.
    if (last >= 1 && below > last) {
        // With last level 30 and level 33, levels 1 to 30 are added one by one above, and levels
        // 31 and 32 add twice the experience of level 30 here. The loop thus never runs past the
        // table.
        total += static_cast<std::int64_t>(below - last) * PlayerLevel2XP(last);
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

int GameGeneralGLD::SectionNumber(const char* section) {
    const int start = GetStartIndexByName(section);
    if (start < 0) {
        return 0;
    }
    int value = 0;
    if (!base::TryParseInt(CellOrEmpty(start + 1, 1), value)) {
        engine::Debug::LogError(std::string("GameGeneralGLD: the section \"") + section +
                                "\" holds no whole number in its second column");
        return 0;
    }
    return value;
}

int GameGeneralGLD::GetRvSpeedTimeByBuilding(BuildingType type) {
    const ABTestControl* abTests = ABTestControl::Instance();
    // The truck's section applies whether or not the test is on. Without a test control the test
    // counts as off, and other buildings get 0 without a log line.
    const char* section = type == BuildingType::Truck                            ? "Truck RV Speed Up Time"
                          : abTests != nullptr && abTests->enableRvSpeedTime() ? "AB Test Speed Up Time"
                                                                               : nullptr;
    if (section == nullptr) {
        return 0;
    }
    const int minutes = SectionNumber(section);
    if (minutes < 0) {
        engine::Debug::LogError(std::string("GameGeneralGLD: the section \"") + section + "\" holds " +
                                std::to_string(minutes) + " minutes; a speed-up below 0 reads as 0");
        return 0;
    }
    return minutes;
}

base::TimeSpan GameGeneralGLD::RvSpeedSkip(BuildingType type) {
    // The number is counted in units of a minute, so 30 becomes a span of 1800 seconds.
    return base::SaturatedSpan(GetRvSpeedTimeByBuilding(type), base::SecondsPerMinute);
}

} // namespace game
