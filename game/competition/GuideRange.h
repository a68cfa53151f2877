#pragma once
// GuideRange: a stretch of the track path, as fractions from 0 (start) to 1 (finish), in which the
// tutorial run asks the player to jump. The track manager makes them from the obstacles; the
// competition scene keeps the ones still ahead.

namespace game {

struct GuideRange {
    float StartPos = 0.0f;
    float EndPos = 0.0f;
};

} // namespace game
