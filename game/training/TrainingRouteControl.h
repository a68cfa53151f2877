#pragma once
// TrainingRouteControl: the lap route of a training scene. The children of curPathParent, in order,
// are its control points; the route is sampled once into a smooth curve (20 samples per control
// point) with a table of lengths, so a lookup by lap fraction walks the table and evaluates no
// curve. The training game control and the video scene read positions from it. Owned by the engine;
// it lives in its scene.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

#include <cstdint>
#include <map>
#include <vector>

namespace engine {
class Transform;
}

namespace game {

class TrainingRouteControl : public engine::MonoBehaviour {
    HF_COMPONENT(TrainingRouteControl, "game::TrainingRouteControl")
public:
    static constexpr int kSamplesPerControlPoint = 20;

    TrainingRouteControl() = default;
    TrainingRouteControl(const TrainingRouteControl& other) = default;

    engine::Ref<engine::Transform> curPathParent;
    std::vector<engine::Vector3> pathPoints;
    float pathLength = 0.0f;
    std::int32_t maxPointCount = 0;

    // Rebuilds the route from the control points (nothing without curPathParent).
    void InitRoute();
    void InitPathPoits();
    // The position at a fraction of the lap and the route's direction there. From fraction 1 on the
    // route's end with the last stretch's direction; before 0 the start. A route without samples
    // answers the origin with no direction; one sample answers itself with no direction.
    engine::Vector3 GetPosInfo(engine::Vector3& direction, float fraction) const;
    engine::Vector3 CalculatePos(engine::Vector3& direction, float fraction) const;

    // Length from the first sample to the end of each stretch between samples.
    const std::map<std::int32_t, float>& distanceMap() const { return _distanceMap; }

protected:
    void Awake() override;

private:
    std::map<std::int32_t, float> _distanceMap;
};

} // namespace game
