#pragma once
// FestivalLocalEventData: the festival calendar shipped with the game ("Config/FestivalConfig"),
// read once when the lazy singleton (SingletonTool) is made and again on Reload. The festival control
// takes its copy from here. Main thread only; the instance lives as long as the engine's world.

#include "game/core/SingletonTool.h"
#include "online/liveops/FestivalConfigData.h"

#include <optional>

namespace online {

class FestivalLocalEventData : public game::SingletonTool<FestivalLocalEventData> {
public:
    void Init() override;
    // Reads the shipped calendar again.
    void Reload();
    // The calendar; none (logged at its load) when the asset is missing or broken.
    const std::optional<FestivalConfigData>& ConfigData() const { return configData; }

private:
    std::optional<FestivalConfigData> configData;
};

} // namespace online
