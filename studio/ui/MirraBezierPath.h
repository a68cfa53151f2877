#pragma once
// MirraBezierPath: the smooth track curves of the competition and training scenes. InterpPoint
// evaluates a uniform Catmull-Rom spline through a track's points at a parameter running from 0
// (the second point) to 1 (the last but one) along the whole track; past 1 the last section's
// cubic goes on, which the riders' look-ahead relies on. Static and pure.

#include "runtime/engine/math/Vector3.h"

#include <span>

namespace studio {

class MirraBezierPath {
public:
    // t is clamped into [0, 2]. Needs at least four points: with fewer it logs an error and gives
    // the nearest point there is (the origin for none).
    static engine::Vector3 InterpPoint(std::span<const engine::Vector3> pts, float t);
    // Height of a thrown body's path at horizontal distance pPara; 0 for a speed of 0. The cosine
    // multiplies the gravity term, as the tracks were tuned with it.
    static float ParabolicPointsByAngle(float pSpeed, float pAngle, float pPara, float pGravity = 9.8f);
    // Debug lines between consecutive points in an editor's scene view; a built game (and this
    // headless engine) draws nothing.
    static void DrawBezierPath(std::span<const engine::Vector3> pPathPints);
};

} // namespace studio
