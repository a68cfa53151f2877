/*
 * Keeps the amounts, speeds and zones of three dispensers in one shared Values object. LoadLevel
 * finds a level's table row and ApplyRow reads its cells over the values in force; when no row is
 * found, they stay as they were.
 */
#include "game/care/FoodData.h"

#include "game/care/MiniGameTable.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace game {

FoodData::Values& FoodData::Current() {
    return studio::detail::World<Values>();
}

void FoodData::Reset() {
    Current() = Values{};
}

int FoodData::Values::Amount(int type) const {
    switch (type) {
    case 0: return ingA;
    case 1: return ingB;
    case 2: return ingC;
    default: return 0;
    }
}

float FoodData::Values::Speed(int type) const {
    switch (type) {
    case 0: return dsA;
    case 1: return dsB;
    case 2: return dsC;
    default: return 0.0f;
    }
}

// An unknown type gives 1 here, where Amount and Speed give 0.
float FoodData::Values::Gra(int type) const {
    switch (type) {
    case 0: return graA;
    case 1: return graB;
    case 2: return graC;
    default: return 1.0f;
    }
}

std::optional<std::vector<std::string>> FoodData::SetData(int level) {
    return MiniGameTable::FindLevelRow(kTablePath, level);
}

bool FoodData::LoadLevel(int level) {
    auto cells = SetData(level);
    if (!cells) {
        return false;
    }
    ApplyRow(*cells, level);
    return true;
}

// Cells 1 to 3 hold amounts, 4 to 6 speeds and 7 to 9 zones: for i = 1, ingB comes from cell 2,
// dsB from 5 and graB from 8. The work is done on a copy, so the shared values change in one step
// at the end.
void FoodData::ApplyRow(const std::vector<std::string>& cells, int level) {
    Values& v = Current();
    Values next = v;
    const std::string table = kTablePath;
    int* amounts[] = {&next.ingA, &next.ingB, &next.ingC};
    float* speeds[] = {&next.dsA, &next.dsB, &next.dsC};
    float* zones[] = {&next.graA, &next.graB, &next.graC};
    for (size_t i = 0; i < 3; ++i) {
        *amounts[i] = MiniGameTable::ReadInt(cells, 1 + i, *amounts[i], kMinAmount, kMaxAmount, table, level);
        *speeds[i] = MiniGameTable::ReadFloat(cells, 4 + i, *speeds[i], kMinSpeed, kMaxSpeed, table, level);
        *zones[i] = MiniGameTable::ReadFloat(cells, 7 + i, *zones[i], kMinGra, kMaxGra, table, level);
    }
    // Only the amounts are put back; the row's speeds and zones still take effect.
    if (next.ingA + next.ingB + next.ingC == 0) {
        // A game needs a dispenser: keep the portions in force.
        engine::Debug::LogError("FoodData: " + table + " level " + std::to_string(level) +
                                " leaves every dispenser empty; keeping the portions in force");
        next.ingA = v.ingA;
        next.ingB = v.ingB;
        next.ingC = v.ingC;
    }
    v = next;
}

} // namespace game
