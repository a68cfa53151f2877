/*
 * Builds a competition track from TrackConfig: a route curve sampled into pathPoints, the
 * obstacles placed along it and the arena around it. ResetScene runs these steps in that order,
 * because obstacle placement reads pathPoints and pathLength. Places on the route are fractions
 * from 0 at the start to 1 at the end, and dividing a distance by pathLength turns it into such a
 * fraction. _obstacleItems runs parallel to TrackConfig.Obstacles, index for index, so adding and
 * deleting change both lists. The track design methods ask EditorAllowed first and return false
 * when it refuses.
 */
#include "game/competition/TrackManager.h"

#include "framework/kernel/boot/BuildSettings.h"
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

// Detaching takes a child off the list at once, whenever the engine carries out the Destroy, so
// new children can be added right after. Counting down keeps the remaining indices valid.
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

// Creates only what is missing, so it can be called repeatedly; ResetScene, UpdatePlane and
// OnDrawGizmos call it themselves and so do not depend on Awake.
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

// Rebuilds from TrackConfig alone. The flags are children of the manager, not of the cleared
// parents, so they stay where they were until AddStartAndEnd puts them on the new route.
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
    // The scale must be set before the children's world positions are read, or the route would
    // keep the template's size. Child order is the order of the control points.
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
    // Doubling both ends turns A, B into A, A, B, B, so InterpPoint gets at least four controls.
    controls.insert(controls.begin(), controls.front());
    controls.push_back(controls.back());
    if (TrackConfig.Reverse) {
        std::reverse(controls.begin(), controls.end());
    }
    // At least one step, which avoids a division by zero. The loop includes both ends: 100 steps
    // store 101 points at fractions 0, 0.01 and so on up to 1.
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
    // The extent along z is kept in y, which is where CalculateSceneSize reads the depth.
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
    // The direction is the difference to a point 0.001 further on. At the end there is nothing
    // ahead, so at pos 1 it looks back to 0.999 and swaps the subtraction, which still points
    // forward along the route. A vanishing difference, as on an empty path, gives the default
    // forward.
    const bool atEnd = pos >= 1.0f;
    const engine::Vector3 other = GetPoint(atEnd ? pos - 0.001f : pos + 0.001f);
    const engine::Vector3 delta = atEnd ? point - other : other - point;
    direction = delta.magnitude() > 1e-6f ? delta.normalized() : engine::Vector3::forward();
    return point;
}

// Adds one item per configured obstacle in the same order, so _obstacleItems has to be empty
// beforehand; ResetScene and OnDrawGizmos see to that.
void TrackManager::BuildObstacles() {
    for (const Obstacle& obstacle : TrackConfig.Obstacles) {
        CollisionBase* made = CollisionBase::Create(obstacle, obstacleParent.get());
        _obstacleItems.push_back(engine::Ref<CollisionBase>(made));
    }
    PlaceObstacles();
}

void TrackManager::PlaceObstacles() {
    for (std::size_t b = 0; b < TrackConfig.Obstacles.size(); ++b) {
        PlaceObstacle(b);
    }
}

void TrackManager::PlaceObstacle(std::size_t b) {
    const std::size_t n = TrackConfig.Obstacles.size();
    if (b >= n) {
        return;
    }
    Obstacle& obstacle = TrackConfig.Obstacles[b];
    // Even spacing leaves a gap at both ends: three obstacles get 0.25, 0.5 and 0.75. The result
    // is written into TrackConfig, replacing the former position, even if no item exists to move.
    if (TrackConfig.AveragePos) {
        obstacle.Position = static_cast<float>(b + 1) / static_cast<float>(n + 1);
    }
    CollisionBase* item = b < _obstacleItems.size() ? _obstacleItems[b].get() : nullptr;
    if (item == nullptr) {
        return;
    }
    const engine::Vector3 point = GetPoint(obstacle.Position);
    // The facing comes from a point slightly ahead. For water the step is the obstacle's height as
    // a fraction of the route, so a height of 3 on a route of 300 looks 0.01 ahead; other types,
    // or a route without length, use 0.0002.
    const float lookAhead =
        obstacle.Type == ObstacleType::Water && pathLength > 0.0f ? obstacle.Height() / pathLength : 0.0002f;
    engine::Vector3 dir = GetPoint(obstacle.Position + lookAhead) - point;
    // Dropping the height difference keeps the obstacle upright on a sloping route; if nothing is
    // left, it keeps its present rotation.
    dir.y = 0.0f;
    item->transform()->set_position(point);
    if (dir.magnitude() > 1e-6f) {
        item->transform()->set_forward(dir.normalized());
    }
    item->SetSize(obstacle.Sizes);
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
    // The start flag stands 3% into the route. The end flag is turned round to face back along it.
    engine::Vector3 dir;
    engine::Vector3 point = GetPosInfo(dir, 0.03f);
    _startFlag->transform()->set_position(point);
    _startFlag->transform()->set_forward(dir);
    point = GetPosInfo(dir, 1.0f);
    _endFlag->transform()->set_position(point);
    _endFlag->transform()->set_forward(dir * -1.0f);
}

// Switches the common parent rather than each item, so items keep their own active state for
// ShowAllObstacle.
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

// Clears the objects but leaves TrackConfig, so ResetScene can build the track again. The flags
// need their own loop because they hang on the manager itself.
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
    // Sorts a copy, since the configured order need not follow the route and _obstacleItems
    // depends on it.
    std::vector<Obstacle> sorted = TrackConfig.Obstacles;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Obstacle& a, const Obstacle& b) { return a.Position < b.Position; });
    std::vector<GuideRange> ranges;
    if (pathLength <= 0.0f) {
        return ranges;
    }
    // The last obstacle gets no range. With a length of 100 and positions 0.2, 0.5 and 0.8 the
    // ranges are 0.185 to 0.21 and 0.473 to 0.51; the first one has the shorter lead of 1.5.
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
    // Existing environment data survives a rebuild; only absent data is made from the plane size.
    // UpdatePlaneSize replaces it beforehand for that reason.
    if (!TrackConfig.EnvironmentData) {
        TrackConfig.EnvironmentData = EnvironmentData::CreateData(TrackConfig.PlaneSize);
    }
    // A large scene uses the scaled plane in place of an arena template, so ArenaControl returns
    // null for it.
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

bool TrackManager::EditorAllowed(const char* operation) const {
    if (IsEditorMode && fw::BuildSettings::IsDevelopmentBuild()) {
        return true;
    }
    engine::Debug::LogWarning(std::string("TrackManager->") + operation +
                              ": the track design tool works in editor mode of development builds only");
    return false;
}

bool TrackManager::ValidObstacle(int index) const {
    return index >= 0 && index < static_cast<int>(TrackConfig.Obstacles.size());
}

void TrackManager::DestroyObstacleItems() {
    DestroyChildren(obstacleParent.get());
    _obstacleItems.clear();
}

// The index must already be valid. The resize fills a short item list with empty Refs, so that the
// slot can be read and replaced; the old item is detached and destroyed before its successor is
// made.
void TrackManager::RecreateObstacle(int index) {
    const std::size_t b = static_cast<std::size_t>(index);
    _obstacleItems.resize(TrackConfig.Obstacles.size());
    if (CollisionBase* old = _obstacleItems[b].get()) {
        old->transform()->SetParent(nullptr, true);
        engine::Object::Destroy(old->gameObject());
    }
    _obstacleItems[b] = engine::Ref<CollisionBase>(CollisionBase::Create(TrackConfig.Obstacles[b], obstacleParent.get()));
    PlaceObstacle(b);
}

bool TrackManager::UpdatePlaneSize() {
    if (!EditorAllowed("UpdatePlaneSize")) {
        return false;
    }
    TrackConfig.EnvironmentData = EnvironmentData::CreateData(TrackConfig.PlaneSize);
    UpdatePlane();
    return true;
}

bool TrackManager::UpdateObstacle(int index) {
    if (!EditorAllowed("UpdateObstacle") || !ValidObstacle(index)) {
        return false;
    }
    Obstacle& obstacle = TrackConfig.Obstacles[static_cast<std::size_t>(index)];
    // ElementCount and the number of Sizes are kept equal, so both are set together: two for a
    // trigger, one for other types.
    if (obstacle.Type == ObstacleType::Trigger) {
        obstacle.Sizes = {0.5f, 0.5f};
        obstacle.ElementCount = 2;
        obstacle.AppearType = AppearanceType::A;
    } else {
        obstacle.Sizes = {0.5f};
        obstacle.ElementCount = 1;
    }
    RecreateObstacle(index);
    return true;
}

bool TrackManager::UpdateObstacleApperance(int index) {
    if (!EditorAllowed("UpdateObstacleApperance") || !ValidObstacle(index)) {
        return false;
    }
    RecreateObstacle(index);
    return true;
}

bool TrackManager::UpdateElementCount(int index, int count) {
    if (!EditorAllowed("UpdateElementCount") || !ValidObstacle(index) || count < 1) {
        return false;
    }
    Obstacle& obstacle = TrackConfig.Obstacles[static_cast<std::size_t>(index)];
    obstacle.ElementCount = count;
    // Existing sizes stay and new ones start at 0: {0.5} raised to three becomes {0.5, 0, 0}; a
    // lower count drops the tail.
    obstacle.Sizes.resize(static_cast<std::size_t>(count), 0.0f);
    RecreateObstacle(index);
    return true;
}

bool TrackManager::AddObastacleAfter(int index) {
    if (!EditorAllowed("AddObastacleAfter")) {
        return false;
    }
    std::vector<Obstacle>& obstacles = TrackConfig.Obstacles;
    // An index of -1 inserts at the front and one past the end appends. The new obstacle lands
    // midway between its neighbours, with 0 and 1 standing in at the ends: after a last one at 0.8
    // it gets 0.9, in an empty list 0.5.
    const int at = std::clamp(index + 1, 0, static_cast<int>(obstacles.size()));
    const float before = at > 0 ? obstacles[static_cast<std::size_t>(at - 1)].Position : 0.0f;
    const float after = at < static_cast<int>(obstacles.size()) ? obstacles[static_cast<std::size_t>(at)].Position : 1.0f;
    Obstacle added;
    added.Position = (before + after) * 0.5f;
    obstacles.insert(obstacles.begin() + at, added);
    // The obstacle list has already grown, so size() - 1 is its former length; matching it first
    // makes begin() + at a valid place in the item list.
    _obstacleItems.resize(obstacles.size() - 1);
    _obstacleItems.insert(_obstacleItems.begin() + at,
                          engine::Ref<CollisionBase>(CollisionBase::Create(added, obstacleParent.get())));
    if (TrackConfig.AveragePos) {
        PlaceObstacles();
    } else {
        PlaceObstacle(static_cast<std::size_t>(at));
    }
    return true;
}

bool TrackManager::AddObstacle() {
    return AddObastacleAfter(static_cast<int>(TrackConfig.Obstacles.size()) - 1);
}

bool TrackManager::DeleteObstacle(int index) {
    if (!EditorAllowed("DeleteObstacle") || !ValidObstacle(index)) {
        return false;
    }
    const std::size_t b = static_cast<std::size_t>(index);
    if (b < _obstacleItems.size()) {
        if (CollisionBase* old = _obstacleItems[b].get()) {
            old->transform()->SetParent(nullptr, true);
            engine::Object::Destroy(old->gameObject());
        }
        _obstacleItems.erase(_obstacleItems.begin() + index);
    }
    TrackConfig.Obstacles.erase(TrackConfig.Obstacles.begin() + index);
    // Even spacing depends on the count, so the remaining obstacles move up to fill the route.
    if (TrackConfig.AveragePos) {
        PlaceObstacles();
    }
    return true;
}

bool TrackManager::SetObstacle(int index) {
    if (!EditorAllowed("SetObstacle") || !ValidObstacle(index)) {
        return false;
    }
    const std::size_t b = static_cast<std::size_t>(index);
    // With even spacing the position follows from the index, so only the sizes are applied;
    // otherwise PlaceObstacle applies position and sizes.
    if (TrackConfig.AveragePos) {
        if (b < _obstacleItems.size() && _obstacleItems[b]) {
            _obstacleItems[b]->SetSize(TrackConfig.Obstacles[b].Sizes);
        }
    } else {
        PlaceObstacle(b);
    }
    return true;
}

// Adds 2 to each side length, then picks the first size that fits, limits included: 38 by 58 is
// still Small, 39 by 58 is Middle. Width and depth are not interchangeable, so 58 by 38 is Middle
// too.
SceneSize TrackManager::CalculateSceneSize(engine::Vector2 routeSize) {
    const float width = routeSize.x + 2.0f;
    const float depth = routeSize.y + 2.0f;
    if (width <= 40.0f && depth <= 60.0f) {
        return SceneSize::Small;
    }
    if (depth <= 120.0f && width <= 80.0f) {
        return SceneSize::Middle;
    }
    return SceneSize::Large;
}

bool TrackManager::CleanScene() {
    if (!EditorAllowed("CleanScene")) {
        return false;
    }
    ResetRoute();
    ResetObstacles();
    RemovePlane();
    return true;
}

bool TrackManager::ResetRoute() {
    if (!EditorAllowed("ResetRoute")) {
        return false;
    }
    DestroyChildren(routeRoot.get());
    _pathInfo = {};
    pathPoints.clear();
    pathLength = 0.0f;
    _routesize = {};
    return true;
}

bool TrackManager::ResetObstacles() {
    if (!EditorAllowed("ResetObstacles")) {
        return false;
    }
    DestroyObstacleItems();
    return true;
}

bool TrackManager::RemovePlane() {
    if (!EditorAllowed("RemovePlane")) {
        return false;
    }
    DestroyChildren(_sceneParent.get());
    _arenaControl = {};
    // With the data gone, the next UpdatePlane makes fresh data for the current plane size.
    TrackConfig.EnvironmentData.reset();
    if (plane) {
        plane->SetActive(false);
    }
    return true;
}

std::vector<engine::Vector3> TrackManager::OnDrawGizmos() {
    // Tests the conditions directly, so a refused call stays silent where EditorAllowed would log
    // a warning.
    if (!IsEditorMode || !fw::BuildSettings::IsDevelopmentBuild()) {
        return {};
    }
    EnsureParents();
    // Rebuilds what is absent, route first because obstacles are placed on it. After
    // ResetObstacles the counts differ and the items are made again from TrackConfig.
    if (pathPoints.empty()) {
        DestroyChildren(routeRoot.get());
        BuildRoute();
    }
    if (_obstacleItems.size() != TrackConfig.Obstacles.size()) {
        DestroyObstacleItems();
        BuildObstacles();
    }
    if (!_arenaControl && _sceneParent) {
        if (ArenaEditorControl* arena = _sceneParent->GetComponentInChildren<ArenaEditorControl>(true)) {
            _arenaControl = engine::Ref<ArenaEditorControl>(arena);
            if (TrackConfig.EnvironmentData) {
                arena->_environmentData = *TrackConfig.EnvironmentData;
            }
        }
    }
    return pathPoints;
}

} // namespace game
