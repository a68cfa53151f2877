/*
 * Evaluates a Catmull-Rom curve over a list of points, and the height of a parabola at a given
 * distance.
 */
#include "studio/ui/MirraBezierPath.h"

#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cmath>

namespace studio {

engine::Vector3 MirraBezierPath::InterpPoint(std::span<const engine::Vector3> pts, float t) {
    const int n = static_cast<int>(pts.size());
    if (n < 4) {
        engine::Debug::LogError("MirraBezierPath->InterpPoint: a track needs at least 4 points, got " +
                                std::to_string(n));
        // One point gives that point, two or three give the second.
        return n == 0 ? engine::Vector3() : pts[std::min(1, n - 1)];
    }
    t = std::clamp(t, 0.0f, 2.0f);
    const int sections = n - 3;
    float u = t * static_cast<float>(sections);
    // The cap keeps i + 3 inside the list. With 5 points, t = 0.5 gives u = 1, so i = 1 with
    // remainder 0, which is pts[2]; t = 1 gives pts[3].
    const int i = std::min(static_cast<int>(std::floor(u)), n - 4);
    u -= static_cast<float>(i);
    const engine::Vector3 a = pts[i];
    const engine::Vector3 b = pts[i + 1];
    const engine::Vector3 c = pts[i + 2];
    const engine::Vector3 d = pts[i + 3];
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) +
                   (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) + (-a + c) * u + 2.0f * b);
}

float MirraBezierPath::ParabolicPointsByAngle(float pSpeed, float pAngle, float pPara, float pGravity) {
    // Avoids dividing by a zero speed below.
    if (pSpeed == 0.0f) {
        return 0.0f;
    }
    const float a = pAngle * 0.017453292f;
    return pPara * pPara * (-pGravity / 2.0f) / (pSpeed * pSpeed / std::cos(a)) + std::tan(a) * pPara;
}

void MirraBezierPath::DrawBezierPath(std::span<const engine::Vector3>) {}

} // namespace studio
