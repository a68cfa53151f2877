// The track templates of the competition's arena, built by code: the route shapes (their children
// are the route's control points, in order), the small and middle arenas with their entrance and
// walking direction, their ground, fence, stand, pavilion and parking-lot anchors and adornment
// root, and the dressing pieces the anchors take (plain named objects).

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/EnumExtend.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"

#include <cmath>
#include <numbers>
#include <string>

namespace game {

namespace {

// Makes one child per point, named Point0, Point1 and so on. The order of the children is the
// order of the route, so the points must come in from start to finish. Positions are local to the
// shape.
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
    // 300 degrees in radians, about 5.24.
    const float span = 300.0f / 180.0f * std::numbers::pi_v<float>;
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point exactly at the end of the span: 12 points make
        // 11 steps of about 27.3 degrees. The count must be at least 2, since 1 would divide zero
        // by zero.
        const float a = span * static_cast<float>(i) / static_cast<float>(count - 1);
        // Adding rz moves the ellipse so that its first point is the origin, with the route
        // setting off along +x. For radii 12 and 18 the last point, at 300 degrees, is about
        // (-10.4, 0, 9).
        points.push_back({rx * std::sin(a), 0.0f, rz * -std::cos(a) + rz});
    }
    return points;
}

// Groups the anchors under one object of the arena and answers them in index order; "Stand" with 6
// gives Stand_0 to Stand_5 under Stand.
std::vector<engine::Ref<engine::Transform>> Anchors(engine::GameObject* arena, const char* group, int count) {
    auto* parent = engine::GameObject::Create(group, arena->transform());
    std::vector<engine::Ref<engine::Transform>> anchors;
    for (int i = 0; i < count; ++i) {
        anchors.emplace_back(
            engine::GameObject::Create(std::string(group) + "_" + std::to_string(i), parent->transform())->transform());
    }
    return anchors;
}

// Builds an undressed arena: the roots and anchors are empty objects, and the control refers to
// them directly instead of looking them up by name. The two positions are local to the arena.
// Arenas differ here just in name, positions and number of stands.
engine::GameObject* Arena(const char* name, engine::Vector3 admission, engine::Vector3 end, int stands) {
    auto* arena = engine::GameObject::Create(name);
    auto* control = arena->AddComponent<ArenaEditorControl>();
    control->_groundRoot = engine::GameObject::Create("Ground", arena->transform())->transform();
    control->_fenceRoot = engine::GameObject::Create("Fence", arena->transform())->transform();
    control->_standElements = Anchors(arena, "Stand", stands);
    control->_decorationElements = Anchors(arena, "Decoration", 4);
    control->_parkingLotElements = Anchors(arena, "ParkingLot", 1);
    control->_adornRoot = engine::GameObject::Create("Adorn", arena->transform())->transform();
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
    // Four points 20 apart along +z, a straight route of 60 between the outer points.
    return RouteShape("line",
                      {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 40.0f}, {0.0f, 0.0f, 60.0f}});
})
HF_TEMPLATE("environment/Scene_small", [] {
    return Arena("Scene_small", {-6.0f, 0.0f, -4.0f}, {0.0f, 0.0f, 0.0f}, 6);
})
HF_TEMPLATE("environment/Scene_middle", [] {
    return Arena("Scene_middle", {-8.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 0.0f}, 12);
})

namespace {

// Leaves an empty path out and keeps a template that is already registered, so a path that comes
// up twice does no harm.
void RegisterPiece(const std::string& path) {
    if (path.empty() || engine::Templates::Has(path)) {
        return;
    }
    // The object is named after the last part of the path. Without a slash, npos + 1 wraps to 0
    // and the whole path is the name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    // The name is captured by value because the template runs long after this call has returned.
    engine::Templates::Register(path, [name] { return engine::GameObject::Create(name); });
}

// Every dressing piece an arena's environment data can name.
const bool kArenaPiecesRegistered = [] {
    // The lambda runs while the program's static objects are initialised; the constant exists just
    // to trigger it.
    for (SceneSize size : {SceneSize::Small, SceneSize::Middle}) {
        for (GroundType ground : {GroundType::Lawn, GroundType::Lawn_Football, GroundType::Desert}) {
            RegisterPiece(EnumExtend::GetGroundName(ground, size));
        }
        for (FenceType fence : {FenceType::White, FenceType::Stock}) {
            RegisterPiece(EnumExtend::GetFenceName(fence, size));
        }
    }
    // The stand numbers have gaps, so they are listed one by one. A new stand type has to be added
    // here to get its piece from this code.
    for (int stand : {1, 2, 21, 22, 3, 31, 32, 33, 34, 35, 4, 5, 6, 7, 8, 9, 10, 11}) {
        RegisterPiece(EnumExtend::GetStandName(static_cast<StandType>(stand)));
    }
    for (int decoration = 1; decoration <= 5; ++decoration) {
        RegisterPiece(EnumExtend::GetDecorationName(static_cast<DecorationType>(decoration)));
    }
    RegisterPiece(EnumExtend::GetParkingLotName(ParkingLotType::A));
    // Adornments count from 0, unlike the decorations above, which count from 1.
    for (int adorn = 0; adorn <= 13; ++adorn) {
        RegisterPiece(EnumExtend::GetAdornName(static_cast<AdornType>(adorn)));
    }
    return true;
}();

} // namespace

} // namespace game
