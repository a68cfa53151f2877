/*
 * Turns two design tables into lists the free ride looks up by trail and by level. Instance
 * creates the data on first use and Init hands the tables to ReadTrails and ReadBag, which find
 * their sections by title. Cells go through small parsers that answer none or 0 for bad text, so
 * one bad cell does not stop the reading. The tables have to be loaded before the first call of
 * Instance, because later calls do not read them again.
 */
#include "game/training/FreeRideGLDData.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDBase.h"
#include "runtime/base/TextUtil.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/localization/MirraLocalization.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>

namespace game {

namespace {

// Both ends are inclusive, giving 14 goods columns; the chance and amount pairs for energy and
// coins follow in columns 24 to 27.
constexpr int kFirstGoodsColumn = 10;
constexpr int kLastGoodsColumn = 23;

// The whole cell as an integer, or none.
std::optional<int> WholeInt(const std::string& text) {
    const std::string t = base::Trimmed(text);
    int value = 0;
    const char* end = t.data() + t.size();
    auto [ptr, ec] = std::from_chars(t.data(), end, value);
    // Parsing must use up the whole text: " 12 " gives 12, while "12a", "12.5" and a number too
    // large for int give none.
    if (t.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A count: 0 when unreadable or negative.
int Count(const std::string& text) {
    const auto value = WholeInt(text);
    return value && *value > 0 ? *value : 0;
}

// A chance cell ("15", "15%"): the number / 100; 0 when empty, unreadable or negative.
float Chance(const std::string& text) {
    if (base::Trimmed(text).empty()) {
        return 0.0f;
    }
    try {
        const float value = GameAssetsControl::ParseToFloat(text) / 100.0f;
        // NaN already fails the comparison with 0; the isfinite test is there for infinity.
        return value > 0.0f && std::isfinite(value) ? value : 0.0f;
    } catch (const std::exception&) {
        return 0.0f;
    }
}

// An amount cell ("5" or "5+"): 0 when empty, unreadable or negative.
int Amount(const std::string& text) {
    if (base::Trimmed(text).empty()) {
        return 0;
    }
    try {
        const int value = GameAssetsControl::ParseToMinInt2(base::Trimmed(text));
        return value > 0 ? value : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

bool CellEmpty(const GameGLDBase& table, int row, int column) {
    return base::Trimmed(table.CellOrEmpty(row, column)).empty();
}

} // namespace

FreeRideGLDData& FreeRideGLDData::Instance() {
    // The static is a pointer whose object is never deleted, so it stays usable while other
    // statics are destroyed at exit.
    static FreeRideGLDData* instance = [] {
        auto* data = new FreeRideGLDData();
        data->Init();
        return data;
    }();
    return *instance;
}

void FreeRideGLDData::Init() {
    Init(GameAssetsControl::gameFreeRideGLD(), GameAssetsControl::GetTable("upgraded"));
}

void FreeRideGLDData::Init(GameGLDBase* freeRide, GameGLDBase* upgraded) {
    // Each trail gets an entry and a name even if its table is missing, so indexes 0 to 3 are
    // valid after Init. Assigning fresh entries also drops the levels of an earlier read, which
    // ReadTrails would otherwise append to.
    TrackDataList.assign(kTrailCount, TrackData{});
    for (int n = 1; n <= kTrailCount; ++n) {
        TrackDataList[n - 1].TrailName = studio::MirraLocalization::Get("txt_freeride_scene_name_" + std::to_string(n));
    }
    BagDataList.clear();
    if (freeRide != nullptr && freeRide->isLoaded()) {
        ReadTrails(*freeRide);
    } else {
        engine::Debug::LogError("FreeRideGLDData: the table \"FreeRide\" is not loaded");
    }
    if (upgraded != nullptr && upgraded->isLoaded()) {
        ReadBag(*upgraded);
    } else {
        engine::Debug::LogError("FreeRideGLDData: the table \"upgraded\" is not loaded");
    }
}

void FreeRideGLDData::ReadTrails(GameGLDBase& table) {
    const int available = table.GetStartIndexByName("Available tracks");
    for (int n = 1; n <= kTrailCount; ++n) {
        TrackData& track = TrackDataList[n - 1];
        if (available >= 0) {
            // Data starts two rows below the title and ends at the first empty cell in column 0:
            // with the title in row 10, reading starts in row 12. Column n belongs to trail n, and
            // a non-empty cell there makes the row's level available.
            for (int r = available + 2; r < table.RowCount() && !CellEmpty(table, r, 0); ++r) {
                if (const auto level = WholeInt(table.CellOrEmpty(r, 0)); level && !CellEmpty(table, r, n)) {
                    track.AvailableLevel.push_back(*level);
                }
            }
        }
        const int section = table.GetStartIndexByName(fmt::format("Trail {} data", n));
        // A trail without its section keeps its name and available levels but has no rows.
        if (section < 0) {
            continue;
        }
        const int header = section + 1;
        for (int r = section + 2; r < table.RowCount() && !CellEmpty(table, r, 0); ++r) {
            const auto level = WholeInt(table.CellOrEmpty(r, 0));
            if (!level) {
                engine::Debug::LogError(fmt::format("FreeRideGLDData: trail {} row {} skipped: its level \"{}\" is "
                                                    "not a number",
                                                    n, r, table.CellOrEmpty(r, 0)));
                continue;
            }
            TrailElement row;
            row.PlayerLevel = *level;
            row.EnergyCost = Count(table.CellOrEmpty(r, 1));
            row.XpReWard = Count(table.CellOrEmpty(r, 2));
            row.TotalSlots = Count(table.CellOrEmpty(r, 3));
            row.RunSecs = Count(table.CellOrEmpty(r, 4));
            row.HighChange1 = base::Trimmed(table.CellOrEmpty(r, 5));
            row.HighChange2 = base::Trimmed(table.CellOrEmpty(r, 6));
            row.HighChange3 = base::Trimmed(table.CellOrEmpty(r, 7));
            for (int c = kFirstGoodsColumn; c <= kLastGoodsColumn; ++c) {
                const std::string name = base::Trimmed(table.CellOrEmpty(header, c));
                // A good with an empty cell is left out of the row instead of being listed with
                // chance 0. If two headers share a name, the first filled column wins.
                if (name.empty() || CellEmpty(table, r, c) || row.GoodsChange.contains(name)) {
                    continue;
                }
                row.GoodsChange.insert({name, Chance(table.CellOrEmpty(r, c))});
            }
            row.EnergyChange = {Chance(table.CellOrEmpty(r, 24)), Amount(table.CellOrEmpty(r, 25))};
            row.CoinChange = {Chance(table.CellOrEmpty(r, 26)), Amount(table.CellOrEmpty(r, 27))};
            // std::move is only a cast here, so PlayerLevel is still intact when it is used as the
            // key. A later row of the same level replaces the earlier one.
            track.PerLevelData[row.PlayerLevel] = std::move(row);
        }
    }
}

void FreeRideGLDData::ReadBag(GameGLDBase& table) {
    const int section = table.GetStartIndexByName("Saddle bag");
    if (section < 0) {
        return;
    }
    // Exactly three rows are read, and a blank one does not end the loop as it does for the
    // trails. Level 0 is accepted, a negative level is not.
    for (int r = section + 2; r <= section + 4; ++r) {
        const auto level = WholeInt(table.CellOrEmpty(r, 0));
        if (!level || *level < 0) {
            engine::Debug::LogError(fmt::format("FreeRideGLDData: saddle-bag row {} skipped: its level \"{}\" is "
                                                "not a level",
                                                r, table.CellOrEmpty(r, 0)));
            continue;
        }
        BagData bag;
        bag.BagLevel = *level;
        bag.Slots = Count(table.CellOrEmpty(r, 1));
        bag.GemsCost = Count(table.CellOrEmpty(r, 2));
        bag.CoinCost = Count(table.CellOrEmpty(r, 3));
        bag.Aggregated = Count(table.CellOrEmpty(r, 4));
        engine::Debug::Log(fmt::format("Saddle bag level {}", bag.BagLevel));
        BagDataList[bag.BagLevel] = bag;
    }
}

// A ratio of 0.5 gives 1 - 0.5^0.1, about 0.067 per draw. The ratio must not exceed 1, since pow
// returns NaN for a negative base with this exponent.
float FreeRideGLDData::GetFormulaChange(float ratio) {
    return 1.0f - std::pow(1.0f - ratio, 0.1f);
}

// The pointer leads into BagDataList and is valid until Init clears the map.
const BagData* FreeRideGLDData::GetBagData(int level) const {
    auto it = BagDataList.find(level);
    return it == BagDataList.end() ? nullptr : &it->second;
}

} // namespace game
