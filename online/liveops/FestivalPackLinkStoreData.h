#pragma once
// FestivalPackLinkStoreData: the live-operations links from store packs to festivals, one lazy
// singleton (SingletonTool) that the game's start creates early. Main thread only; the instance
// lives as long as the engine's world.

#include "game/core/SingletonTool.h"

namespace online {

class FestivalPackLinkStoreData : public game::SingletonTool<FestivalPackLinkStoreData> {
public:
    void Init() override;
};

} // namespace online
