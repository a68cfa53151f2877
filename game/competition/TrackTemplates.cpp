// The track templates of the competition's arena, built by code: the route shapes (their children
// are the route's control points, in order), the small and middle arenas with their entrance and
// walking direction, and the start and finish flags.

#include "game/competition/ArenaEditorControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

engine::GameObject* RouteShape(const char* name, const std::vector<engine::Vector3>& points) {
    auto* shape = engine::GameObject::Create(name);
    int i = 0;
    for (const engine::Vector3& p : points) {
        engine::GameObject::Create("Point" + std::to_string(i++), shape->transform())
            ->transform()
            ->set_localPosition(p);
    }
    return shape;
}

// An open ellipse: 300 degrees of it, so that the start and the finish lie apart.
std::vector<engine::Vector3> EllipsePoints(float rx, float rz, int count) {
    std::vector<engine::Vector3> points;
    const float span = 300.0f / 180.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < count; ++i) {
        const float a = span * static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({rx * std::sin(a), 0.0f, rz * -std::cos(a) + rz});
    }
    return points;
}

engine::GameObject* Arena(const char* name, engine::Vector3 admission, engine::Vector3 end) {
    auto* arena = engine::GameObject::Create(name);
    auto* control = arena->AddComponent<ArenaEditorControl>();
    auto* in = engine::GameObject::Create("AdmissionPos", arena->transform());
    in->transform()->set_localPosition(admission);
    auto* out = engine::GameObject::Create("EndPos", arena->transform());
    out->transform()->set_localPosition(end);
    control->_admissionPos = in->transform();
    control->_endPos = out->transform();
    return arena;
}

} // namespace

HF_TEMPLATE("RouteShape/ellipse", [] { return RouteShape("ellipse", EllipsePoints(12.0f, 18.0f, 12)); })
HF_TEMPLATE("RouteShape/line", [] {
    return RouteShape("line",
                      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 60.0f}});
})
HF_TEMPLATE("environment/Scene_small", [] {
    return Arena("Scene_small", {-6.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f});
})
HF_TEMPLATE("environment/Scene_middle", [] {
    return Arena("Scene_middle", {-8.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f});
})

} // namespace game
