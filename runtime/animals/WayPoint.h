#pragma once
// WayPoint: one point of a route that an animal (or a ridden horse) walks from point to point. It
// lists the points that may follow it and the distance at which a walker counts it as reached. A
// route with one next point per point is walked the same way every time; with several, each query
// draws one. Placed on scene objects; the engine owns it. Main thread.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace animals {

class WayPoint : public engine::MonoBehaviour {
    HF_COMPONENT(WayPoint, "animals::WayPoint")
public:
    WayPoint() = default;
    WayPoint(const WayPoint& other) = default;

    std::vector<engine::Ref<engine::Transform>> nextWayPoints;
    static constexpr float kDefaultStoppingDistance = 0.5f;
    float stoppingDistance = kDefaultStoppingDistance;

    // One of the live next points, drawn uniformly on every call; null when none is left.
    engine::Transform* NextTarget() const;
    // The waypoint component of NextTarget, or null.
    WayPoint* NextWayPoint() const;
    // Sum of the distances from this point along the first next point of each, until a point
    // without a next one (or one seen before: a closed loop is counted once).
    float ChainLength() const;
};

} // namespace animals
