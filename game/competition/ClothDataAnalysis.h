#pragma once
// ClothDataAnalysis: the competitions' analysis of the clothing catalogue (the demands of a
// dressage competition, the outfits of simulated opponents), one lazy singleton (SingletonTool)
// that the game's start creates early. Main thread only; the instance lives as long as the engine's
// world.

#include "game/core/SingletonTool.h"

namespace game {

class ClothDataAnalysis : public SingletonTool<ClothDataAnalysis> {
public:
    void Init() override;
};

} // namespace game
