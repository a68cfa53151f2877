/*
 * Builds a level's track from its number with fixed formulas, so the same level gives the same
 * obstacles in the same order.
 */
#include "game/competition/LevelTracks.h"

#include <algorithm>

namespace game {

TrackConfig LevelTracks::ForLevel(int level) {
    level = std::max(1, level);
    TrackConfig config;
    config.TrackType = TrackType::Elipse;
    config.PlaneSize = level <= 10 ? SceneSize::Small : (level <= 20 ? SceneSize::Middle : SceneSize::Large);
    config.Size = level <= 10 ? 1.0f : 1.3f;
    config.AveragePos = true;
    // Integer division adds an obstacle at each third level: level 5 gives 4, and from level 15
    // the cap of 8 holds.
    const int count = std::min(3 + level / 3, 8);
    const float height = std::min(0.4f + 0.05f * static_cast<float>(level), 1.0f);
    for (int i = 0; i < count; ++i) {
        Obstacle obstacle;
        // Indexes 3 and 7 become water; at level 5 the count is 4, so just the last obstacle does.
        if (level >= 5 && i % 4 == 3) {
            obstacle.Type = ObstacleType::Water;
            obstacle.Sizes = {2.0f};
        } else {
            obstacle.Type = ObstacleType::Rod;
            obstacle.ElementCount = 1 + (i + level) % 3;
            // Sizes needs one height per element, so its length follows ElementCount.
            obstacle.Sizes.assign(static_cast<std::size_t>(obstacle.ElementCount), height);
            obstacle.AppearType = static_cast<AppearanceType>(1 + (i + level) % 6);
        }
        config.Obstacles.push_back(obstacle);
    }
    config.CountDownTime = level <= 2 ? 0.0f : 60.0f;
    return config;
}

TrackConfig LevelTracks::FTUETrack() {
    TrackConfig config;
    config.TrackType = TrackType::Elipse;
    config.PlaneSize = SceneSize::Small;
    config.AveragePos = true;
    for (int i = 0; i < 3; ++i) {
        Obstacle rod;
        rod.Sizes = {0.4f};
        config.Obstacles.push_back(rod);
    }
    return config;
}

} // namespace game
