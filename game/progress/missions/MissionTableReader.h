#pragma once
// MissionTableReader: turns the rows of the three mission tables ("NaMission" for the story,
// "DaMission" for the daily missions, "GeMission" for the generic ones) into missions. Every row
// has the same 18 columns: the mission's level or difficulty, cluster, id, analytics name, then the
// task's id, title, type, building, activity, competition level and medal, clothes type, skill
// point, wait in minutes, goods, goods amount (one number or a "from,to" range), completions, and
// last the mission's rewards ("XP,20;Gem,2"). The tables are read from the shipped resources each
// time they are needed. Stateless; the mission controller and the record's mission repair use it.

#include "game/core/CsvParser2.h"
#include "game/core/MissionData.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

class MissionTableReader {
public:
    // Draws an integer from lo (included) to hi (excluded).
    using RangePick = std::function<int(int lo, int hi)>;

    // The table's rows (header included), or none when the shipped table cannot be read.
    static std::optional<GLDRows> ReadTable(const std::string& tableName);
    // The rows of the design table as loaded by the design data, else the shipped table's.
    static std::optional<GLDRows> ReadTableOrLoaded(const std::string& tableName);

    // The mission fields of a row (level or difficulty, cluster, id, analytics name, rewards);
    // no tasks.
    static MissionData MissionFromRow(const GLDRow& row);
    // The task of a row. The goods amount range is drawn with pick (a random draw when none).
    static TaskData TaskFromRow(const GLDRow& row, const RangePick& pick = {});
    // Reward entries "kind,amount" separated by semicolons; empty entries and amounts that are no
    // integer above 0 are skipped, and a repeated kind keeps its first amount.
    static base::OrderedMap<std::string, int> ParseRewards(const std::string& cell);

    // The missions of one story cluster ("NC{day}"): rows grouped by mission id in order of their
    // first row; the mission comes from the group's first row, every row of it is one task.
    static std::vector<MissionData> NarrativeMissions(const GLDRows& rows, const std::string& cluster,
                                                      const RangePick& pick = {});
    // One daily mission (typeIndex 1) per row with a difficulty in column 0.
    static std::vector<MissionData> DailyMissions(const GLDRows& rows, const RangePick& pick = {});
    // One generic mission (typeIndex 2) per row.
    static std::vector<MissionData> GenericMissions(const GLDRows& rows, const RangePick& pick = {});
    // The story clusters of each player level, each once, in order of first appearance. Rows whose
    // column 0 is no integer are logged and left out.
    static std::map<int, std::vector<std::string>> ClustersByLevel(const GLDRows& rows);

    // The mission built from the rows of one mission id (mission from the first, one task per
    // row); what the game record's mission repair uses.
    static MissionData MissionFromRows(const GLDRows& rows);
    // Registers MissionFromRows as the game record's mission builder.
    static void RegisterWithRecord();
};

} // namespace game
