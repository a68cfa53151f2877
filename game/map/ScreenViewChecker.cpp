/*
 * Counts the check points that the camera sees and reduces the count to none, some or all.
 */
#include "game/map/ScreenViewChecker.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/render/Camera.h"

HF_REGISTER_COMPONENT(game::ScreenViewChecker)

namespace game {

namespace {

bool InView(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 p = camera.WorldToViewportPoint(world);
    // The depth test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    return p.z > 0.0f && p.x >= 0.0f && p.x <= 1.0f && p.y >= 0.0f && p.y <= 1.0f;
}

} // namespace

VisibleStatus ScreenViewChecker::CheckVisible(const engine::Camera* camera) const {
    if (camera == nullptr) {
        return VisibleStatus::Invisible;
    }
    int points = 0;
    int seen = 0;
    for (const auto& point : checkPoints) {
        // Empty references are not counted: with four entries, one of them empty, three seen
        // points make FullyVisible.
        if (const engine::Transform* t = point.get()) {
            ++points;
            seen += InView(*camera, t->position()) ? 1 : 0;
        }
    }
    // With this single point the answer is never HalfVisible.
    if (points == 0) {
        points = 1;
        seen = InView(*camera, transform()->position()) ? 1 : 0;
    }
    if (seen == 0) {
        return VisibleStatus::Invisible;
    }
    return seen == points ? VisibleStatus::FullyVisible : VisibleStatus::HalfVisible;
}

} // namespace game
