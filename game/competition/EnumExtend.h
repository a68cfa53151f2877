#pragma once
// EnumExtend: the asset paths that the track manager loads for the values of a track
// configuration (route shape, obstacle templates, stands, pavilions, parking lots, ground, fence,
// adornments). Stateless.

#include "game/core/EnvironmentData.h"
#include "game/core/Obstacle.h"

#include <string>

namespace game {

class EnumExtend {
public:
    // Each returns the empty text for a value without an asset.
    static std::string GetTrackName(TrackType type);
    static std::string GetObstacleName(ObstacleType type, AppearanceType appearance);
    static std::string GetStandName(StandType type);
    static std::string GetDecorationName(DecorationType type);
    static std::string GetParkingLotName(ParkingLotType type);
    static std::string GetGroundName(GroundType type, SceneSize size);
    static std::string GetFenceName(FenceType type, SceneSize size);
    static std::string GetAdornName(AdornType type);
};

} // namespace game
