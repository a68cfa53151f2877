#pragma once
// MirraMath: the small numeric helpers many scenes share: tolerant comparisons, angle wrapping,
// random values in a range, component-wise division, and scaling and rounding of rectangles and
// vectors (rounding takes exact halves to the even neighbour). Static and pure, except that the
// random draws use the engine's random source; main thread.

#include "runtime/engine/math/Rect.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

namespace studio {

class MirraMath {
public:
    // Both negative, both positive, or both zero.
    static bool IsSameSign(float f1, float f2);

    // Every component differs by at most errorRange (the bound included).
    static bool Approximately(float v1, float v2, float errorRange = 0.0001f);
    static bool Approximately(engine::Vector2 v1, engine::Vector2 v2, float errorRange = 0.0001f);
    static bool Approximately(engine::Vector3 v1, engine::Vector3 v2, float errorRange = 0.0001f);

    // Into [-180, 180] by whole turns; 180 and -180 stay as they are.
    static float WrapAngle(float angle);

    // min when min >= max, else min up to but excluding max.
    static int RandomInRange(int min, int max);
    // min when min >= max, else min to max, both included.
    static float RandomInRange(float min, float max);
    // Per component (x, then y, then z) between the smaller and the larger of the two.
    static engine::Vector2 RandomInRange(engine::Vector2 min, engine::Vector2 max);
    static engine::Vector3 RandomInRange(engine::Vector3 min, engine::Vector3 max);

    // Component-wise; zero components follow floating-point division.
    static engine::Vector2 Divide(engine::Vector2 vec1, engine::Vector2 vec2);
    static engine::Vector3 Divide(engine::Vector3 vec1, engine::Vector3 vec2);
    static engine::Vector3 Divide(float f, engine::Vector3 vec2);

    // Position and size multiplied by the scale (component-wise for a vector; by the scale's
    // position and size for a rectangle).
    static engine::Rect Scale(engine::Rect rect, float scale);
    static engine::Rect Scale(engine::Rect rect, engine::Vector2 scale);
    static engine::Rect Scale(engine::Rect rect, engine::Rect scale);

    // Each component to the nearest whole number, exact halves to the even neighbour.
    static float Round(float value);
    static engine::Vector2 Round(engine::Vector2 vec);
    static engine::Vector3 Round(engine::Vector3 vec);
    static engine::Rect Round(engine::Rect rect);
};

} // namespace studio
