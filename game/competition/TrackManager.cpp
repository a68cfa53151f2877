#include "game/competition/TrackManager.h"

#include "game/competition/ArenaEditorControl.h"
#include "game/competition/CollisionBase.h"
#include "game/competition/EnumExtend.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "studio/ui/MirraBezierPath.h"

#include <algorithm>
#include <cmath>

HF_REGISTER_COMPONENT(game::TrackManager)

namespace game {

namespace {

void DestroyChildren(engine::Transform* parent) {
    if (parent == nullptr) {
        return;
    }
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(child);
    }
}

engine::Transform* MakeChild(engine::Transform* parent, const char* name) {
    return engine::GameObject::Create(name, parent)->transform();
}

} // namespace

void TrackManager::Awake() {
    EnsureParents();
}

void TrackManager::EnsureParents() {
    if (!obstacleParent) {
        obstacleParent = MakeChild(transform(), "Obstacles");
    }
    if (!routeRoot) {
        routeRoot = MakeChild(transform(), "Route");
    }
    if (!_sceneParent) {
        _sceneParent = MakeChild(transform(), "Arena");
    }
    if (!plane) {
        plane = engine::Ref<engine::GameObject>(engine::GameObject::Create("Plane", transform()));
        plane->SetActive(false);
    }
}

void TrackManager::ResetScene() {
    EnsureParents();
    pathPoints.clear();
    _pathInfo = {};
    DestroyChildren(routeRoot.get());
    DestroyChildren(obstacleParent.get());
    _obstacleItems.clear();
    BuildRoute();
    BuildObstacles();
    UpdatePlane();
}

void TrackManager::BuildRoute() {
    const std::string name = EnumExtend::GetTrackName(TrackConfig.TrackType);
    engine::GameObject* templ = name.empty() ? nullptr : engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError("TrackManager->BuildRoute: no route shape \"" + name + "\"");
        pathLength = 0.0f;
        return;
    }
    engine::GameObject* shape = engine::Object::Instantiate(templ, routeRoot.get());
    shape->transform()->set_localScale(engine::Vector3::one() * TrackConfig.Size);
    _pathInfo = engine::Ref<engine::GameObject>(shape);
    std::vector<engine::Vector3> controls;
    for (int i = 0; i < shape->transform()->childCount(); ++i) {
        controls.push_back(shape->transform()->GetChild(i)->position());
    }
    BuildPath(std::move(controls));
}

void TrackManager::BuildPath(std::vector<engine::Vector3> controls) {
    pathPoints.clear();
    pathLength = 0.0f;
    _routesize = {};
    if (controls.size() < 2) {
        engine::Debug::LogError("TrackManager->BuildPath: a route needs at least two control points");
        return;
    }
    controls.insert(controls.begin(), controls.front());
    controls.push_back(controls.back());
    if (TrackConfig.Reverse) {
        std::reverse(controls.begin(), controls.end());
    }
    const int count = std::max(1, maxPointCount);
    float minX = 0.0f, maxX = 0.0f, minZ = 0.0f, maxZ = 0.0f;
    for (int i = 0; i <= count; ++i) {
        const engine::Vector3 p =
            studio::MirraBezierPath::InterpPoint(controls, static_cast<float>(i) / count);
        if (!pathPoints.empty()) {
            pathLength += engine::Vector3::Distance(pathPoints.back(), p);
        }
        pathPoints.push_back(p);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
    }
    _routesize = {maxX - minX, maxZ - minZ};
}

engine::Vector3 TrackManager::GetPoint(float fraction) const {
    if (pathPoints.empty()) {
        return engine::Vector3::zero();
    }
    return studio::MirraBezierPath::InterpPoint(pathPoints, fraction);
}

engine::Vector3 TrackManager::GetPosInfo(engine::Vector3& direction, float pos) const {
    const engine::Vector3 point = GetPoint(pos);
    const bool atEnd = pos >= 1.0f;
    const engine::Vector3 other = GetPoint(atEnd ? pos - 0.001f : pos + 0.001f);
    const engine::Vector3 delta = atEnd ? point - other : other - point;
    direction = delta.magnitude() > 1e-6f ? delta.normalized() : engine::Vector3::forward();
    return point;
}

void TrackManager::BuildObstacles() {
    for (const Obstacle& obstacle : TrackConfig.Obstacles) {
        CollisionBase* made = CollisionBase::Create(obstacle, obstacleParent.get());
        _obstacleItems.push_back(engine::Ref<CollisionBase>(made));
    }
    PlaceObstacles();
}

void TrackManager::PlaceObstacles() {
    const std::size_t n = TrackConfig.Obstacles.size();
    for (std::size_t b = 0; b < n; ++b) {
        Obstacle& obstacle = TrackConfig.Obstacles[b];
        if (TrackConfig.AveragePos) {
            obstacle.Position = static_cast<float>(b + 1) / static_cast<float>(n + 1);
        }
        CollisionBase* item = b < _obstacleItems.size() ? _obstacleItems[b].get() : nullptr;
        if (item == nullptr) {
            continue;
        }
        const engine::Vector3 point = GetPoint(obstacle.Position);
        const float lookAhead = obstacle.Type == ObstacleType::Water && pathLength > 0.0f
                                    ? obstacle.Height() / pathLength
                                    : 0.0002f;
        engine::Vector3 dir = GetPoint(obstacle.Position + lookAhead) - point;
        dir.y = 0.0f;
        item->transform()->set_position(point);
        if (dir.magnitude() > 1e-6f) {
            item->transform()->set_forward(dir.normalized());
        }
        item->SetSize(obstacle.Sizes);
    }
}

engine::GameObject* TrackManager::MakeFlag(const char* name) {
    engine::GameObject* templ = engine::Templates::Load(name);
    engine::GameObject* flag = templ != nullptr ? engine::Object::Instantiate(templ, transform())
                                                : engine::GameObject::Create(name, transform());
    flag->set_name(name);
    return flag;
}

void TrackManager::AddStartAndEnd() {
    if (!_startFlag) {
        _startFlag = engine::Ref<engine::GameObject>(MakeFlag(StartFlagName));
    }
    if (!_endFlag) {
        _endFlag = engine::Ref<engine::GameObject>(MakeFlag(EndFlagName));
    }
    engine::Vector3 dir;
    engine::Vector3 point = GetPosInfo(dir, 0.03f);
    _startFlag->transform()->set_position(point);
    _startFlag->transform()->set_forward(dir);
    point = GetPosInfo(dir, 1.0f);
    _endFlag->transform()->set_position(point);
    _endFlag->transform()->set_forward(dir * -1.0f);
}

void TrackManager::HideObstacle() {
    if (obstacleParent) {
        obstacleParent->gameObject()->SetActive(false);
    }
    if (_startFlag) {
        _startFlag->SetActive(false);
    }
    if (_endFlag) {
        _endFlag->SetActive(false);
    }
}

void TrackManager::ShowAllObstacle() {
    if (obstacleParent) {
        obstacleParent->gameObject()->SetActive(true);
    }
    if (_startFlag) {
        _startFlag->SetActive(true);
    }
    if (_endFlag) {
        _endFlag->SetActive(true);
    }
}

void TrackManager::ReEnableObstacle() {
    for (const auto& item : _obstacleItems) {
        if (CollisionBase* obstacle = item.get()) {
            obstacle->InitControl();
        }
    }
}

void TrackManager::RemoveAll() {
    DestroyChildren(obstacleParent.get());
    DestroyChildren(routeRoot.get());
    DestroyChildren(_sceneParent.get());
    _obstacleItems.clear();
    _arenaControl = {};
    _pathInfo = {};
    pathPoints.clear();
    pathLength = 0.0f;
    for (engine::Ref<engine::GameObject>* flag : {&_startFlag, &_endFlag}) {
        if (engine::GameObject* go = flag->get()) {
            engine::Object::Destroy(go);
        }
        *flag = {};
    }
}

std::vector<GuideRange> TrackManager::GetGuideRange() const {
    std::vector<Obstacle> sorted = TrackConfig.Obstacles;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Obstacle& a, const Obstacle& b) { return a.Position < b.Position; });
    std::vector<GuideRange> ranges;
    if (pathLength <= 0.0f) {
        return ranges;
    }
    for (std::size_t k = 0; k + 1 < sorted.size(); ++k) {
        const float before = k == 0 ? 1.5f : 2.7f;
        ranges.push_back({sorted[k].Position - before / pathLength, sorted[k].Position + 1.0f / pathLength});
    }
    return ranges;
}

void TrackManager::ShowObstacleSafeArea(float moveSpeed, float jumpHeight, float jumpTime) {
    for (const auto& item : _obstacleItems) {
        if (CollisionBase* obstacle = item.get()) {
            obstacle->ShowSafeArea(moveSpeed, jumpHeight, jumpTime);
        }
    }
}

void TrackManager::UpdatePlane() {
    EnsureParents();
    _arenaControl = {};
    DestroyChildren(_sceneParent.get());
    if (!TrackConfig.EnvironmentData) {
        TrackConfig.EnvironmentData = EnvironmentData::CreateData(TrackConfig.PlaneSize);
    }
    if (TrackConfig.PlaneSize == SceneSize::Large) {
        plane->SetActive(true);
        plane->transform()->set_localScale({12.0f, 1.0f, 18.0f});
        return;
    }
    plane->SetActive(false);
    const char* name =
        TrackConfig.PlaneSize == SceneSize::Small ? "environment/Scene_small" : "environment/Scene_middle";
    engine::GameObject* templ = engine::Templates::Load(name);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("TrackManager->UpdatePlane: no arena template \"") + name + "\"");
        return;
    }
    engine::GameObject* arena = engine::Object::Instantiate(templ, _sceneParent.get());
    ArenaEditorControl* control = arena->GetComponent<ArenaEditorControl>();
    if (control == nullptr) {
        control = arena->AddComponent<ArenaEditorControl>();
    }
    control->InitSeneData(*TrackConfig.EnvironmentData);
    _arenaControl = engine::Ref<ArenaEditorControl>(control);
}

ArenaEditorControl* TrackManager::ArenaControl() const {
    return _arenaControl.get();
}

engine::GameObject* TrackManager::StartFlag() const {
    return _startFlag.get();
}

engine::GameObject* TrackManager::EndFlag() const {
    return _endFlag.get();
}

} // namespace game
