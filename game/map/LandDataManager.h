#pragma once
// LandDataManager: the land plots of the map and the greenhouse; a component on the start module's object, bound as a value in the game context. The engine owns it.

#include "game/map/LandStruct.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <vector>

namespace game {

class LandDataManager : public engine::MonoBehaviour {
    HF_COMPONENT(LandDataManager, "game::LandDataManager")
public:
    LandDataManager() = default;
    LandDataManager(const LandDataManager& other) : engine::MonoBehaviour(other), landDatas(other.landDatas) {}

    // The plots, in creation order.
    std::vector<LandStruct> landDatas;

    // Some plot is planted or growing (the greenhouse is not upgraded then).
    bool HasGrowingLand() const;

    // Rebuilds the plots from the game save (its land record's "landDatas"; none when it has none
    // or they do not read) and makes the next grown field dry out once.
    void ForceReset();
    // The one-shot dry-out asked for by ForceReset; reading it with take clears it.
    static bool ForceDryPending(bool take = false);
};

} // namespace game
