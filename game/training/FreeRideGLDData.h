#pragma once
// FreeRideGLDData: the free ride's design data, read once from the table "FreeRide" (the four
// trails and their rows by player level) and from the section "Saddle bag" of the table
// "upgraded" (the saddle-bag levels). A process-wide singleton created on first use; the tables
// may come from a download, so a row that cannot be read is skipped (logged) and a negative count
// reads 0.

#include "game/training/BagData.h"
#include "game/training/TrackData.h"

#include <map>
#include <vector>

namespace game {

class GameGLDBase;

class FreeRideGLDData {
public:
    static constexpr int kTrailCount = 4;

    // The one instance, read from the loaded design tables at its creation.
    static FreeRideGLDData& Instance();

    // Reads the registry's tables "FreeRide" and "upgraded" (what is missing reads as empty).
    void Init();
    // Reads the given tables (either may be null); replaces what was read before.
    void Init(GameGLDBase* freeRide, GameGLDBase* upgraded);

    // 1 - (1 - ratio)^0.1: the per-draw chance that makes at least one hit in ten draws as likely
    // as `ratio`.
    static float GetFormulaChange(float ratio);

    // The bag row of a level, or null.
    const BagData* GetBagData(int level) const;

    // Trails 1 to 4 in order.
    std::vector<TrackData> TrackDataList;
    std::map<int, BagData> BagDataList;

private:
    void ReadTrails(GameGLDBase& table);
    void ReadBag(GameGLDBase& table);
};

} // namespace game
