/*
 * Turns raw table rows into MissionData and TaskData, column by column. Rows come from ReadTable
 * or ReadTableOrLoaded and go to a builder for story, daily or generic missions; the builders
 * share MissionFromRow for the mission columns and TaskFromRow for the task columns. The cell
 * helpers absorb short rows, blank cells and bad values, so one bad cell yields a default instead
 * of ending the read. The table builders skip row 0 as the header, whereas MissionFromRows expects
 * rows without one.
 */
#include "game/progress/missions/MissionTableReader.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "runtime/base/Number.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

template <class E> using Names = std::vector<std::pair<const char*, E>>;

// This list has no "None" entry, unlike the building, activity and clothes lists, where the entry
// lets a cell say None outright without being logged. Here a "None" cell is logged and, through
// the fallback in TaskFromRow, read as Competition.
const Names<MissionType>& MissionTypeNames() {
    using M = MissionType;
    static const Names<M> names = {
        {"CompleteScene", M::CompleteScene}, {"EnterScene", M::EnterScene},
        {"BuildBuilding", M::BuildBuilding}, {"UpgradeBuilding", M::UpgradeBuilding},
        {"SellProps", M::SellProps},         {"GrowPlant", M::GrowPlant},
        {"HarvestPlant", M::HarvestPlant},   {"WaterPlant", M::WaterPlant},
        {"SendCar", M::SendCar},             {"BuyGirlClothes", M::BuyGirlClothes},
        {"BuyHorseClothes", M::BuyHorseClothes}, {"DressGirl", M::DressGirl},
        {"DressHorse", M::DressHorse},       {"Laundry", M::Laundry},
        {"FashionGirl", M::FashionGirl},     {"FashionHorse", M::FashionHorse},
        {"Competition", M::Competition},     {"Office", M::Office},
        {"OfficeDoctor", M::OfficeDoctor},   {"FeedGirl", M::FeedGirl},
        {"WaterPump", M::WaterPump},         {"FoodMill", M::FoodMill},
        {"FixHorseShoes", M::FixHorseShoes}, {"Smith", M::Smith},
    };
    return names;
}

const Names<BuildingType>& BuildingTypeNames() {
    using B = BuildingType;
    static const Names<B> names = {
        {"None", B::None},           {"FeedingHouse", B::FeedingHouse}, {"RiderHouse", B::RiderHouse},
        {"HorseHouse", B::HorseHouse}, {"CleaningCenter", B::CleaningCenter}, {"HorseRing", B::HorseRing},
        {"Stable", B::Stable},       {"RidingCenter", B::RidingCenter}, {"Silo", B::Silo},
        {"Truck", B::Truck},         {"GreenHouse", B::GreenHouse},     {"Competition", B::Competition},
        {"WaterPump", B::WaterPump}, {"FoodMill", B::FoodMill},         {"Picnic", B::Picnic},
        {"Smith", B::Smith},         {"TrailRiding", B::TrailRiding},
    };
    return names;
}

const Names<ActivityType>& ActivityTypeNames() {
    using A = ActivityType;
    static const Names<A> names = {
        {"None", A::None},           {"CleanComb", A::CleanComb},         {"CleanHair", A::CleanHair},
        {"CleanHorseshoe", A::CleanHorseshoe}, {"CleanTeeth", A::CleanTeeth}, {"ChangeHorseshoe", A::ChangeHorseshoe},
        {"FeedGrain", A::FeedGrain}, {"FeedWater", A::FeedWater},         {"FeedFruit", A::FeedFruit},
        {"FeedHorse", A::FeedHorse}, {"TrainGirl", A::TrainGirl},         {"TrainHorse", A::TrainHorse},
        {"TrainObstacle", A::TrainObstacle}, {"TrainRunning", A::TrainRunning}, {"TrainRiding", A::TrainRiding},
        {"CleaningStable", A::CleaningStable}, {"StackingHay", A::StackingHay}, {"DressGirl", A::DressGirl},
        {"DressHorse", A::DressHorse}, {"SellingPlants", A::SellingPlants}, {"Office", A::Office},
        {"Car", A::Car},             {"Pump", A::Pump},                   {"Picnic", A::Picnic},
        {"Smith", A::Smith},         {"TrailRiding", A::TrailRiding},     {"Fodder1", A::Fodder1},
        {"Fodder2", A::Fodder2},     {"Fodder3", A::Fodder3},             {"Fodder4", A::Fodder4},
        {"Fodder5", A::Fodder5},     {"HorseShoe", A::HorseShoe},
    };
    return names;
}

const Names<ClothesType>& ClothesTypeNames() {
    using C = ClothesType;
    static const Names<C> names = {
        {"None", C::None},       {"Body", C::Body},           {"Head", C::Head},
        {"Eyeball", C::Eyeball}, {"Eyebrow", C::Eyebrow},     {"Eyelash", C::Eyelash},
        {"Tongue", C::Tongue},   {"Tooth", C::Tooth},         {"Skin", C::Skin},
        {"Tops", C::Tops},       {"Pants", C::Pants},         {"Shoes", C::Shoes},
        {"Hair", C::Hair},       {"HeadGear", C::HeadGear},   {"Accessories", C::Accessories},
        {"HorseTail", C::HorseTail}, {"HorseSkin", C::HorseSkin}, {"HorseGender", C::HorseGender},
        {"HorseBag", C::HorseBag}, {"Saddle", C::Saddle},     {"Bridle", C::Bridle},
        {"LegWarmers", C::LegWarmers}, {"Clevis", C::Clevis},
    };
    return names;
}

// A column past the end of a short row reads as empty. The empty string is static because the
// result is a reference; in the other case it refers into the row and must not outlive it.
const std::string& Cell(const GLDRow& row, std::size_t col) {
    static const std::string empty;
    return col < row.size() ? row[col] : empty;
}

std::string RowName(const GLDRow& row) {
    return "mission " + Cell(row, 2) + " task " + Cell(row, 4);
}

// Exact member names (case counts). An empty cell takes the fallback; a name that is no member is
// logged and takes the fallback too, so one bad cell never drops the row.
template <class E>
E EnumCell(const GLDRow& row, std::size_t col, const Names<E>& names, E fallback, const char* what) {
    const std::string& text = Cell(row, col);
    if (text.empty()) {
        return fallback;
    }
    for (const auto& [name, value] : names) {
        if (text == name) {
            return value;
        }
    }
    engine::Debug::LogError("MissionTableReader: " + RowName(row) + ": \"" + text + "\" is no " + what +
                            "; read as the empty cell");
    return fallback;
}

// Zero stands for an empty cell, for text that is no integer and for a written 0 alike, so callers
// cannot tell these apart.
int IntCell(const std::string& text) {
    int value = 0;
    return base::TryParseInt(text, value) ? value : 0;
}

int PickInRange(const MissionTableReader::RangePick& pick, int lo, int hi) {
    return pick ? pick(lo, hi) : engine::Random::Range(lo, hi);
}

// A cell without a comma is a fixed amount; with one it is a range whose upper end is excluded.
// "4" gives 4, while "3,6" gives 3, 4 or 5.
int NeedPropAmount(const GLDRow& row, const MissionTableReader::RangePick& pick) {
    const std::string& text = Cell(row, 15);
    const auto comma = text.find(',');
    if (comma == std::string::npos) {
        return IntCell(text);
    }
    const int lo = IntCell(text.substr(0, comma));
    const int hi = IntCell(text.substr(comma + 1));
    // Since hi is excluded, equal bounds leave nothing to draw either: "5,5" is logged and gives
    // 5. An unreadable upper bound counts as 0, so "5," ends here too and gives 5.
    if (hi <= lo) {
        engine::Debug::LogError("MissionTableReader: " + RowName(row) + ": the amount range \"" + text +
                                "\" is empty; its lower bound is used");
        return lo;
    }
    return PickInRange(pick, lo, hi);
}

} // namespace

std::optional<GLDRows> MissionTableReader::ReadTable(const std::string& tableName) {
    auto* asset = engine::Resources::Load<engine::TextAsset>(GameGLDDefine::GetGLDResourcePath(tableName));
    if (asset == nullptr) {
        engine::Debug::LogError("MissionTableReader: the mission table " + tableName + " could not be read");
        return std::nullopt;
    }
    return CsvParser2::Parse(asset->text());
}

std::optional<GLDRows> MissionTableReader::ReadTableOrLoaded(const std::string& tableName) {
    // A table that is registered but not loaded yet is passed over for the shipped asset, so the
    // call does not depend on the design data having finished loading.
    if (GameGLDBase* table = GameAssetsControl::GetTable(tableName); table != nullptr && table->isLoaded()) {
        return table->all();
    }
    return ReadTable(tableName);
}

base::OrderedMap<std::string, int> MissionTableReader::ParseRewards(const std::string& cell) {
    base::OrderedMap<std::string, int> rewards;
    std::size_t start = 0;
    // The inclusive bound lets an empty cell run one pass with an empty entry, which is skipped.
    // For "XP,20;Gem,2" the first pass cuts at 5 and moves start to 6; the second finds no
    // semicolon, takes end as 11 and moves start to 12, past the size, which stops the loop.
    while (start <= cell.size()) {
        auto end = cell.find(';', start);
        if (end == std::string::npos) {
            end = cell.size();
        }
        const std::string entry = cell.substr(start, end - start);
        // Advanced before the checks below, because a continue would otherwise read the same entry
        // again forever.
        start = end + 1;
        // A lone carriage return can remain after a final semicolon when the line ends in CRLF, as
        // the rewards are the last column.
        if (entry.empty() || entry == "\r") {
            continue;
        }
        const auto comma = entry.find(',');
        if (comma == std::string::npos) {
            engine::Debug::LogError("MissionTableReader: the reward entry \"" + entry +
                                    "\" has no amount; skipped");
            continue;
        }
        const std::string kind = entry.substr(0, comma);
        int amount = 0;
        // The kind is used exactly as written, so a space before it makes a different kind.
        // "XP,20;XP,5" keeps 20, and "XP,0" is dropped without a log.
        if (!base::TryParseInt(entry.substr(comma + 1), amount) || amount <= 0 || rewards.get(kind) != nullptr) {
            continue;
        }
        rewards.emplace(kind, amount);
    }
    return rewards;
}

MissionData MissionTableReader::MissionFromRow(const GLDRow& row) {
    MissionData mission;
    const std::string& first = Cell(row, 0);
    int level = 0;
    // Column 0 holds either a level or a difficulty. "3" gives level 3 and no difficulty; "Easy"
    // gives level 0 and the difficulty "Easy"; "0" is below 1, so it is kept as difficulty text.
    if (base::TryParseInt(first, level) && level >= 1) {
        mission.level = level;
        mission.diffculty.clear();
    } else {
        mission.level = 0;
        mission.diffculty = first;
    }
    mission.cluster = Cell(row, 1);
    mission.id = Cell(row, 2);
    mission.ddnaName = Cell(row, 3);
    mission.rewardDic = ParseRewards(Cell(row, 17));
    return mission;
}

TaskData MissionTableReader::TaskFromRow(const GLDRow& row, const RangePick& pick) {
    TaskData task;
    task.id = Cell(row, 4);
    task.title = Cell(row, 5);
    task.missionType = EnumCell(row, 6, MissionTypeNames(), MissionType::Competition, "mission type");
    task.buildingType = EnumCell(row, 7, BuildingTypeNames(), BuildingType::None, "building");
    task.activity = EnumCell(row, 8, ActivityTypeNames(), ActivityType::None, "activity");
    task.competitionLevel = IntCell(Cell(row, 9));
    task.competitionMedal = IntCell(Cell(row, 10));
    task.clothesType = EnumCell(row, 11, ClothesTypeNames(), ClothesType::None, "clothes type");
    task.skillPoint = IntCell(Cell(row, 12));
    float minutes = 0.0f;
    // The column is in minutes and timeValue in seconds: "1.5" becomes 90. An empty or unreadable
    // cell gives 0.
    task.timeValue = base::TryParseFloat(Cell(row, 13), minutes) ? minutes * 60.0f : 0.0f;
    task.propType = Cell(row, 14);
    // A range is drawn afresh on each call, so building the same row twice can give two different
    // amounts.
    task.needPropAmount = NeedPropAmount(row, pick);
    task.needCompleteCount = IntCell(Cell(row, 16));
    return task;
}

// The rows of one mission need not be adjacent: ids A, B, A give A with two tasks, then B with
// one. Mission fields on the later A row, such as its rewards, are ignored.
std::vector<MissionData> MissionTableReader::NarrativeMissions(const GLDRows& rows, const std::string& cluster,
                                                               const RangePick& pick) {
    std::vector<MissionData> missions;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        if (Cell(row, 1) != cluster) {
            continue;
        }
        const std::string& id = Cell(row, 2);
        auto it = std::find_if(missions.begin(), missions.end(),
                               [&id](const MissionData& mission) { return mission.id == id; });
        if (it == missions.end()) {
            missions.push_back(MissionFromRow(row));
            missions.back().typeIndex = 0;
            // push_back may move the vector's storage and invalidate the iterator, so it is taken
            // again. The id reference stays good because it does not point into missions.
            it = std::prev(missions.end());
        }
        it->taskList.push_back(TaskFromRow(row, pick));
    }
    return missions;
}

// Rows are not grouped here: two rows with the same id become two missions with one task each.
std::vector<MissionData> MissionTableReader::DailyMissions(const GLDRows& rows, const RangePick& pick) {
    std::vector<MissionData> missions;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // This also drops blank lines, since Cell reads a missing column as empty.
        if (Cell(rows[r], 0).empty()) {
            continue;
        }
        MissionData mission = MissionFromRow(rows[r]);
        mission.typeIndex = 1;
        mission.taskList.push_back(TaskFromRow(rows[r], pick));
        missions.push_back(std::move(mission));
    }
    return missions;
}

std::vector<MissionData> MissionTableReader::GenericMissions(const GLDRows& rows, const RangePick& pick) {
    std::vector<MissionData> missions;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        // Unlike in the daily table, an empty column 0 does not drop a row that has cells; it only
        // leaves the mission's level at 0.
        if (rows[r].empty()) {
            continue; // a blank line, not a mission
        }
        MissionData mission = MissionFromRow(rows[r]);
        mission.typeIndex = 2;
        mission.taskList.push_back(TaskFromRow(rows[r], pick));
        missions.push_back(std::move(mission));
    }
    return missions;
}

// The map keeps the levels in ascending order. Duplicates are looked for within one level only, so
// a cluster whose rows name two levels is listed under both.
std::map<int, std::vector<std::string>> MissionTableReader::ClustersByLevel(const GLDRows& rows) {
    std::map<int, std::vector<std::string>> clusters;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const GLDRow& row = rows[r];
        if (row.empty()) {
            continue;
        }
        int level = 0;
        if (!base::TryParseInt(Cell(row, 0), level)) {
            engine::Debug::LogError("MissionTableReader: " + RowName(row) + ": the level \"" + Cell(row, 0) +
                                    "\" is no integer; the row gives its cluster no level");
            continue;
        }
        // Reached only once the level has been parsed, so a bad row does not leave an empty level
        // behind. Level 0 and negative levels are kept as they stand.
        auto& list = clusters[level];
        if (std::find(list.begin(), list.end(), Cell(row, 1)) == list.end()) {
            list.push_back(Cell(row, 1));
        }
    }
    return clusters;
}

// Ids are not compared and no header is skipped, so the caller must pass just the rows of one
// mission. typeIndex is not set here, and amount ranges are drawn at random because no pick is
// handed on.
MissionData MissionTableReader::MissionFromRows(const GLDRows& rows) {
    if (rows.empty()) {
        return {};
    }
    MissionData mission = MissionFromRow(rows.front());
    for (const GLDRow& row : rows) {
        mission.taskList.push_back(TaskFromRow(row));
    }
    return mission;
}

void MissionTableReader::RegisterWithRecord() {
    // The lambda captures nothing, so it stays valid for as long as the record holds it.
    GameRecordStateModel::SetMissionBuilder([](const GLDRows& rows) { return MissionFromRows(rows); });
}

} // namespace game
