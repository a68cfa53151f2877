/*
 * Turns the child transforms of a parent into a sampled curve and answers positions along it by
 * lap fraction. InitPathPoits fills the samples and the running lengths together, and CalculatePos
 * relies on the two matching, so they must be rebuilt as a pair. Awake does this once; InitRoute
 * repeats it after the control points have moved.
 */
#include "game/training/TrainingRouteControl.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "studio/ui/MirraBezierPath.h"

HF_REGISTER_COMPONENT(game::TrainingRouteControl)

namespace game {

void TrainingRouteControl::Awake() {
    InitPathPoits();
}

void TrainingRouteControl::InitRoute() {
    InitPathPoits();
}

void TrainingRouteControl::InitPathPoits() {
    engine::Transform* parent = curPathParent.get();
    if (parent == nullptr) {
        return;
    }
    std::vector<engine::Vector3> control;
    for (int i = 0; i < parent->childCount(); ++i) {
        control.push_back(parent->GetChild(i)->position());
    }
    // Counted before the end points are doubled: 10 control points give 200 stretches, and the
    // inclusive loop below stores 201 samples.
    maxPointCount = static_cast<std::int32_t>(control.size()) * kSamplesPerControlPoint;
    pathPoints.clear();
    _distanceMap.clear();
    pathLength = 0.0f;
    if (control.empty()) {
        return;
    }
    // The doubled ends let the curve start at the first point and end at the last.
    control.insert(control.begin(), control.front());
    control.push_back(control.back());
    for (std::int32_t i = 0; i <= maxPointCount; ++i) {
        pathPoints.push_back(studio::MirraBezierPath::InterpPoint(
            control, static_cast<float>(i) / static_cast<float>(maxPointCount)));
        if (i > 0) {
            pathLength += engine::Vector3::Distance(pathPoints[i - 1], pathPoints[i]);
            _distanceMap[i - 1] = pathLength;
        }
    }
}

engine::Vector3 TrainingRouteControl::GetPosInfo(engine::Vector3& direction, float fraction) const {
    return CalculatePos(direction, fraction);
}

engine::Vector3 TrainingRouteControl::CalculatePos(engine::Vector3& direction, float fraction) const {
    direction = engine::Vector3::zero();
    if (pathPoints.empty()) {
        return engine::Vector3::zero();
    }
    if (pathPoints.size() == 1) {
        return pathPoints.front();
    }
    // Negative fractions are raised to 0, which gives the start of the route.
    const float distance = pathLength * (fraction > 0.0f ? fraction : 0.0f);
    std::int32_t segment = -1;
    float previousEnd = 0.0f;
    // The map iterates in index order, so the first end beyond the distance marks the stretch.
    // With ends 2, 4 and 6 and fraction 0.5, the distance is 3, stretch 1 is chosen and the result
    // lies 1 unit past its start. Stretches of zero length are passed over.
    for (const auto& [index, end] : _distanceMap) {
        if (end > distance) {
            segment = index;
            break;
        }
        previousEnd = end;
    }
    if (fraction >= 1.0f || segment < 0) {
        // At and past the finish the horse stays on the route's end, heading along the last stretch.
        const engine::Vector3 last = pathPoints.back();
        direction = (last - pathPoints[pathPoints.size() - 2]).normalized();
        return last;
    }
    const engine::Vector3 start = pathPoints[static_cast<std::size_t>(segment)];
    const engine::Vector3 end = pathPoints[static_cast<std::size_t>(segment) + 1];
    direction = (end - start).normalized();
    return start + direction * (distance - (segment > 0 ? previousEnd : 0.0f));
}

} // namespace game
