#pragma once
// TrackConfig: the layout of one competition level's track: the route shape with its scale and
// direction, the obstacles along it, the time limit and the arena around it. The level list owns
// one per level (and one for the tutorial run); the track manager builds the scene from the copy it
// is given.

#include "game/core/EnvironmentData.h"
#include "game/core/Obstacle.h"
#include "runtime/json/JsonFields.h"

#include <optional>
#include <vector>

namespace game {

enum class WeatherType { Day = 0, Dusk = 1, Rain = 2 };

struct TrackConfig {
    SceneSize PlaneSize = SceneSize::Small;
    game::TrackType TrackType = game::TrackType::Elipse;
    float Size = 1.0f;    // uniform scale of the route shape
    bool Reverse = false; // run the route backwards
    // Seconds of the run's time limit; 0 or less: no limit.
    float CountDownTime = 0.0f;
    // Spread the obstacles evenly instead of using their own positions.
    bool AveragePos = false;
    std::vector<Obstacle> Obstacles;
    // Created on demand with the default of the plane size.
    std::optional<game::EnvironmentData> EnvironmentData;
    game::WeatherType WeatherType = game::WeatherType::Day;

    HF_JSON_FIELDS(TrackConfig, PlaneSize, TrackType, Size, Reverse, CountDownTime, AveragePos, Obstacles,
                   EnvironmentData, WeatherType)
};

} // namespace game
