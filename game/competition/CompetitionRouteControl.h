#pragma once
// CompetitionRouteControl: samples a route drawn in the scene (the children of curPathParent, in
// order) into evenly spaced points of the studio's track curve and measures its length; a design
// aid for laying out tracks. Owned by the engine; it lives in its scene.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

namespace game {

class CompetitionRouteControl : public engine::MonoBehaviour {
    HF_COMPONENT(CompetitionRouteControl, "game::CompetitionRouteControl")
public:
    CompetitionRouteControl() = default;
    CompetitionRouteControl(const CompetitionRouteControl& other) = default;

    engine::Ref<engine::Transform> curPathParent;
    std::vector<engine::Vector3> pathPoints;
    float pathLength = 0.0f;
    int maxPointCount = 100;
    engine::Vector2 speedLimit{1.0f, 10.0f};
    float speedIncrease = 0.8f;
    engine::Ref<engine::LineRenderer> pathLineRender;

    // maxPointCount + 1 points of the curve through the control points (the ends doubled).
    void InitPathPoits();
    void InitRoute() {}
    void ProcessUpdate() {}
};

} // namespace game
