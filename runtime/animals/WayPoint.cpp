/*
 * Picks where a walker goes next and measures a route. Links are weak in effect: a destroyed
 * target reads as null and is skipped. Drawing is random, while measuring follows the first live
 * link of each point.
 */
#include "runtime/animals/WayPoint.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"

#include <set>

HF_REGISTER_COMPONENT(animals::WayPoint)

namespace animals {

engine::Transform* WayPoint::NextTarget() const {
    std::vector<engine::Transform*> live;
    for (const auto& next : nextWayPoints) {
        if (engine::Transform* t = next.get()) {
            live.push_back(t);
        }
    }
    if (live.empty()) {
        return nullptr;
    }
    if (live.size() == 1) {
        return live.front();
    }
    // Relies on Range leaving out its upper bound: two live points give index 0 or 1.
    return live[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(live.size())))];
}

WayPoint* WayPoint::NextWayPoint() const {
    engine::Transform* target = NextTarget();
    // Makes its own draw, so it may differ from an earlier NextTarget.
    return target != nullptr ? target->gameObject()->GetComponent<WayPoint>() : nullptr;
}

float WayPoint::ChainLength() const {
    float length = 0.0f;
    std::set<const WayPoint*> seen{this};
    const WayPoint* point = this;
    while (point != nullptr) {
        engine::Transform* next = nullptr;
        for (const auto& ref : point->nextWayPoints) {
            if ((next = ref.get()) != nullptr) {
                break;
            }
        }
        if (next == nullptr) {
            break;
        }
        length += engine::Vector3::Distance(point->transform()->position(), next->position());
        const WayPoint* following = next->gameObject()->GetComponent<WayPoint>();
        // The leg is added before this check, so a loop includes its closing leg and then stops.
        if (following == nullptr || !seen.insert(following).second) {
            break;
        }
        point = following;
    }
    return length;
}

} // namespace animals
