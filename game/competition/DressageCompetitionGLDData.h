#pragma once
// DressageCompetitionGLDData: the dressage tournament's design table "DressageCompetition": the
// player level that opens the tournament, the outfit demand difficulty per league, the three
// competition groups (each with its unlock level and one competition template per league row) and
// the pool of competition title keys. One per engine world (Current()), read from the shipped table
// on first use; a test or a checked download replaces it with Decode.

#include "game/competition/CompetitionDemand.h"
#include "game/core/CsvParser2.h"
#include "runtime/base/DateTime.h"

#include <map>
#include <string>
#include <vector>

namespace game {

// A weekday and a time of day (only hour and minute count) of the tournament's week.
struct WeekTime {
    base::DayOfWeek Week = base::DayOfWeek::Monday;
    base::DateTime Time;
};

// The outfit demand ranges of one league (section "Requirement difficulty").
struct RequirementLeague {
    // 1-based row.
    int LeagueIndex = 0;
    int RequirementMin = 0;
    int RequirementMax = 0;
    int ParametersMin = 0;
    int ParametersMax = 0;
};

// One competition slot of the week (section "Competition Group {0}").
struct CompetitionConfigStruct {
    // Player level that opens the slot.
    int UnlockLevel = 0;
    // 1-based league row -> the slot's competition of that league.
    std::map<int, CompetitionDemand> CompetitionLeaguePool;
};

class DressageCompetitionGLDData {
public:
    static constexpr int kGroupCount = 3;

    static DressageCompetitionGLDData& Current();

    // Reads a table; a cell that should be an integer and is not reads 0 (logged once per table).
    void Decode(const GLDRows& rows);

    int UnLockLevel = 0;
    // The week's opening and close (rows 2 and 3: weekday name, time of day). TimesValid is false
    // when a weekday or a time does not parse; the window then keeps the shipped Tuesday 10:00 to
    // Monday 10:00 (logged).
    WeekTime StartTime;
    WeekTime EndTime;
    bool TimesValid = false;
    std::vector<RequirementLeague> RequirementDiff;
    // The three groups in order; a table that lacks a group leaves it empty (logged).
    std::vector<CompetitionConfigStruct> CompetitionPool;
    // Title keys of section "Competition names".
    std::vector<std::string> NamePool;

    // The slot of a card index, or an empty one (unlock level 0) past the pool.
    const CompetitionConfigStruct& Slot(int index) const;

private:
    bool _decoded = false;
};

} // namespace game
