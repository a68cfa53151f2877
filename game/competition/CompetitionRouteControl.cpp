/*
 * Samples a curve through the world positions of the parent's children and adds up the straight
 * distances between neighbouring samples. Without a parent the earlier result stays; a parent with
 * no children clears it.
 */
#include "game/competition/CompetitionRouteControl.h"

#include "runtime/engine/core/Transform.h"
#include "studio/ui/MirraBezierPath.h"

namespace game {

void CompetitionRouteControl::InitPathPoits() {
    engine::Transform* parent = curPathParent.get();
    if (parent == nullptr) {
        return;
    }
    std::vector<engine::Vector3> control;
    for (int i = 0; i < parent->childCount(); ++i) {
        control.push_back(parent->GetChild(i)->position());
    }
    if (control.empty()) {
        pathPoints.clear();
        pathLength = 0.0f;
        return;
    }
    // Children A, B, C become A, A, B, C, C, and a single child becomes three equal points.
    control.insert(control.begin(), control.front());
    control.push_back(control.back());
    // Keeps the division below valid: a maxPointCount of 0 or less samples just the two ends, t =
    // 0 and 1.
    const int count = maxPointCount > 0 ? maxPointCount : 1;
    pathPoints.clear();
    pathLength = 0.0f;
    for (int i = 0; i <= count; ++i) {
        pathPoints.push_back(
            studio::MirraBezierPath::InterpPoint(control, static_cast<float>(i) / static_cast<float>(count)));
        if (i > 0) {
            pathLength += engine::Vector3::Distance(pathPoints[i - 1], pathPoints[i]);
        }
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::CompetitionRouteControl)
