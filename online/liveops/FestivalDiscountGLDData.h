#pragma once
// FestivalDiscountGLDData: the live-operations reader of the festivals' store discounts, one lazy
// singleton (SingletonTool) that the game's start creates early. Main thread only; the instance
// lives as long as the engine's world.

#include "game/core/SingletonTool.h"

namespace online {

class FestivalDiscountGLDData : public game::SingletonTool<FestivalDiscountGLDData> {
public:
    void Init() override;
};

} // namespace online
