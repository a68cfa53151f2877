/*
 * Turns the rows of a CSV design table into typed fields, reading cells at fixed rows or at fixed
 * offsets below named section headers. Current() loads and decodes the table on first use and
 * hands out the same object afterwards; a missing asset is decoded as a table with no rows. Decode
 * rebuilds the lists from scratch, so it can run again with another table. Reading goes on past
 * bad or absent cells, which come out as 0 or as the end of a section.
 */
#include "game/competition/DressageCompetitionGLDData.h"

#include "game/core/GameGLDDefine.h"
#include "runtime/base/Format.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <charconv>

namespace game {

namespace {

constexpr const char* kLogTag = "DressageCompetitionGLDData->";

// Rows may differ in length. A position outside the table reads like a blank cell, so callers can
// ask for fixed offsets without checking, and a section loop ends on it.
std::string Cell(const GLDRows& rows, std::size_t row, std::size_t column) {
    if (row >= rows.size() || column >= rows[row].size()) {
        return std::string();
    }
    return rows[row][column];
}

bool Blank(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// The integer of a cell; 0 (and bad set) for anything else.
int IntCell(const GLDRows& rows, std::size_t row, std::size_t column, bool& bad) {
    std::string text = Cell(rows, row, column);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        bad = true;
        return 0;
    }
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it can't use, so the end check turns down "12a" and
    // "1.5", which would otherwise read 12 and 1. A number too large for int fails through ec.
    if (ec != std::errc() || end != text.data() + text.size()) {
        bad = true;
        return 0;
    }
    return value;
}

// The row of a section header (column 0), or rows.size().
std::size_t FindSection(const GLDRows& rows, const std::string& name) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        std::string head = Cell(rows, r, 0);
        while (!head.empty() && (head.back() == '\r' || head.back() == ' ')) {
            head.pop_back();
        }
        if (head == name) {
            return r;
        }
    }
    return rows.size();
}

// A weekday name in column 1 and "H:mm" in column 2.
bool ReadWeekTime(const GLDRows& rows, std::size_t row, WeekTime& out) {
    const std::string day = base::Trimmed(Cell(rows, row, 1));
    bool found = false;
    for (int d = 0; d < 7; ++d) {
        if (day == base::DayOfWeekName(static_cast<base::DayOfWeek>(d))) {
            // Written even if the time below fails to parse, so out counts only when the result is
            // true.
            out.Week = static_cast<base::DayOfWeek>(d);
            found = true;
        }
    }
    const std::string time = base::Trimmed(Cell(rows, row, 2));
    const auto colon = time.find(':');
    if (!found || colon == std::string::npos) {
        return false;
    }
    int hour = -1;
    int minute = -1;
    const char* h0 = time.data();
    const char* m0 = time.data() + colon + 1;
    const auto [he, hec] = std::from_chars(h0, time.data() + colon, hour);
    const auto [me, mec] = std::from_chars(m0, time.data() + time.size(), minute);
    // Both parts must be used up to their last character: "9:05" gives 9 and 5, while "10:00:00"
    // fails because the minute stops at the second colon.
    if (hec != std::errc() || mec != std::errc() || he != time.data() + colon || me != time.data() + time.size() ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59) {
        return false;
    }
    out.Time = base::DateTime::MinValue.AddHours(hour).AddMinutes(minute);
    return true;
}

} // namespace

DressageCompetitionGLDData& DressageCompetitionGLDData::Current() {
    DressageCompetitionGLDData& data = studio::detail::World<DressageCompetitionGLDData>();
    if (!data._decoded) {
        auto* asset = engine::Resources::Load<engine::TextAsset>(
            GameGLDDefine::GetGLDResourcePath(GameGLDDefine::GLD_NAME_DressageCompetition));
        if (asset == nullptr) {
            engine::Debug::LogError(std::string(kLogTag) +
                                    "Current: no design table DressageCompetition; no competitions");
            // Decode sets _decoded for the empty table too, so a missing asset is looked up and
            // logged once, not on each call.
            data.Decode(GLDRows{});
        } else {
            data.Decode(CsvParser2::Parse(asset->text()));
        }
    }
    return data;
}

void DressageCompetitionGLDData::Decode(const GLDRows& rows) {
    _decoded = true;
    bool bad = false;
    UnLockLevel = IntCell(rows, 1, 1, bad);
    TimesValid = ReadWeekTime(rows, 2, StartTime) && ReadWeekTime(rows, 3, EndTime);
    if (!TimesValid) {
        engine::Debug::LogError(std::string(kLogTag) + "Decode: the weekday or time of the tournament's start (row 2) "
                                "or end (row 3) does not read; Tuesday 10:00 to Monday 10:00 is used");
        // One unreadable row replaces both ends, so the window never mixes a table value with a
        // default.
        StartTime = WeekTime{base::DayOfWeek::Tuesday, base::DateTime::MinValue.AddHours(10)};
        EndTime = WeekTime{base::DayOfWeek::Monday, base::DateTime::MinValue.AddHours(10)};
    }
    RequirementDiff.clear();
    CompetitionPool.clear();
    NamePool.clear();

    const std::size_t diff = FindSection(rows, "Requirement difficulty");
    if (diff == rows.size()) {
        engine::Debug::LogError(std::string(kLogTag) + "Decode: no section \"Requirement difficulty\"");
    }
    // The header row and the row under it are skipped: a header at row 5 puts the first league at
    // row 7. With no section, diff is rows.size() and the loop doesn't run. The first blank cell
    // in column 0 ends the section.
    for (std::size_t r = diff + 2; r < rows.size() && !Blank(Cell(rows, r, 0)); ++r) {
        RequirementLeague league;
        league.LeagueIndex = static_cast<int>(RequirementDiff.size()) + 1;
        league.RequirementMin = IntCell(rows, r, 1, bad);
        league.RequirementMax = IntCell(rows, r, 2, bad);
        league.ParametersMin = IntCell(rows, r, 3, bad);
        league.ParametersMax = IntCell(rows, r, 4, bad);
        RequirementDiff.push_back(league);
    }

    for (int g = 1; g <= kGroupCount; ++g) {
        CompetitionConfigStruct group;
        const std::string name = base::Format("Competition Group {0}", g);
        const std::size_t head = FindSection(rows, name);
        if (head == rows.size()) {
            engine::Debug::LogError(std::string(kLogTag) + "Decode: no section \"" + name +
                                    "\"; its slot is empty");
        } else {
            // The unlock level is one row below the header and the leagues start three rows below,
            // so a header at row 20 gives rows 21 and 23.
            group.UnlockLevel = IntCell(rows, head + 1, 1, bad);
            int league = 1;
            for (std::size_t r = head + 3; r < rows.size() && !Blank(Cell(rows, r, 0)); ++r, ++league) {
                CompetitionDemand demand;
                demand.LeagueIndex = league;
                demand.CoolDownTime = IntCell(rows, r, 1, bad);
                demand.CoinCost = IntCell(rows, r, 2, bad);
                demand.GemCost = IntCell(rows, r, 3, bad);
                demand.RewardCount = IntCell(rows, r, 4, bad);
                group.CompetitionLeaguePool[league] = demand;
            }
        }
        // Pushed even when the section is absent, so group g stays at index g - 1 and the pool has
        // kGroupCount entries.
        CompetitionPool.push_back(std::move(group));
    }

    const std::size_t names = FindSection(rows, "Competition names");
    for (std::size_t r = names + 1; r < rows.size() && !Blank(Cell(rows, r, 0)); ++r) {
        std::string key = Cell(rows, r, 0);
        while (!key.empty() && (key.back() == '\r' || key.back() == ' ')) {
            key.pop_back();
        }
        NamePool.push_back(key);
    }
    // A table with no rows sets bad on the very first read; this message is kept for tables that
    // do have rows.
    if (bad && !rows.empty()) {
        engine::Debug::LogError(std::string(kLogTag) +
                                "Decode: DressageCompetition has cells that are not integers; they read 0");
    }
}

const CompetitionConfigStruct& DressageCompetitionGLDData::Slot(int index) const {
    // Static because a reference is returned and must outlive the call. A reference to a real slot
    // lasts only until the next Decode, which clears the pool.
    static const CompetitionConfigStruct kEmpty;
    if (index < 0 || index >= static_cast<int>(CompetitionPool.size())) {
        return kEmpty;
    }
    return CompetitionPool[static_cast<std::size_t>(index)];
}

} // namespace game
