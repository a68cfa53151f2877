#pragma once
// LevelTracks: the shipped track layout of each competition level and of the tutorial run, until
// the level list comes from the edited level configuration. Stateless: every call builds a fresh
// configuration the caller owns.

#include "game/core/TrackConfig.h"

namespace game {

class LevelTracks {
public:
    // Level 1 and on: more and higher obstacles with the level, water from level 5, a time limit
    // from level 3, the middle arena from level 11 and the large one from level 21.
    static TrackConfig ForLevel(int level);
    // Three low rods on the small arena, no time limit.
    static TrackConfig FTUETrack();
};

} // namespace game
