#pragma once
// TrackManager: the builder of a competition track, a component of the arena scene
// "CompetitionEnvironment" that the competition scene loads beside its own. From the chosen level's
// TrackConfig it builds the route (a dense polyline sampled from the route shape's control points,
// with its length), one obstacle per configured obstacle placed and turned along the route, the
// start and finish flags and the arena (a dressed small or middle arena, or a plain ground plane).
// The competition scene moves the rider along the route by a fraction from 0 to 1 and asks the
// track for points, the tutorial's jump windows and the obstacles' safe areas. The arena scene
// owns the component; the competition scene finds it once the arena scene has loaded. With
// IsEditorMode set, in development builds, the track design tool edits the description through the
// operations of its section below; a run never calls them.

#include "game/competition/GuideRange.h"
#include "game/core/TrackConfig.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"
#include "runtime/engine/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class ArenaEditorControl;
class CollisionBase;

class TrackManager : public engine::MonoBehaviour {
    HF_COMPONENT(TrackManager, "game::TrackManager")
public:
    TrackManager() = default;
    TrackManager(const TrackManager& other) = default;

    static constexpr const char* StartFlagName = "flag_start";
    static constexpr const char* EndFlagName = "flag_finish";

    game::TrackConfig TrackConfig;
    // The track design tool's mode; the competition scene switches it off.
    bool IsEditorMode = false;
    std::vector<engine::Vector3> pathPoints;
    float pathLength = 0.0f;
    int maxPointCount = 300;

    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::Transform> obstacleParent;
    engine::Ref<engine::Transform> _sceneParent;
    engine::Ref<engine::Transform> routeRoot;

    // Removes the previous route and obstacles and builds route, obstacles and arena of TrackConfig.
    void ResetScene();
    // The start flag at fraction 0.03 facing along the route, the finish flag at 1 facing back.
    void AddStartAndEnd();
    // The route point at the fraction (the spline through pathPoints).
    engine::Vector3 GetPoint(float fraction) const;
    // The point at pos and the unit direction of travel there (also at the end of the route).
    engine::Vector3 GetPosInfo(engine::Vector3& direction, float pos) const;
    void HideObstacle();
    void ShowAllObstacle();
    // Every obstacle forgets that it was touched or passed (before a retry).
    void ReEnableObstacle();
    // Destroys obstacles, route, arena and both flags.
    void RemoveAll();
    // The tutorial's jump windows, one per obstacle in route order; the last obstacle has none.
    std::vector<GuideRange> GetGuideRange() const;
    // Debug marks of the landing-safe zone behind each obstacle.
    void ShowObstacleSafeArea(float moveSpeed, float jumpHeight, float jumpTime);
    // The arena of TrackConfig; the default environment data of its size when it has none.
    void UpdatePlane();

    // Builds pathPoints and pathLength from control points (first and last doubled, reversed when
    // asked): maxPointCount + 1 spline points.
    void BuildPath(std::vector<engine::Vector3> controls);

    // Track design tool (IsEditorMode, development builds only; each is false and changes nothing
    // otherwise, or for an index that names no obstacle).
    static constexpr float kGizmoRadius = 0.2f;
    bool _drawWeather = false;
    bool _drawPlane = false;
    bool _drawRoute = true;
    bool _drawObstacle = true;
    bool _drawNode = false;
    bool _drawAreaEditor = false;
    bool _drawAdornEditor = false;
    // New default environment data for TrackConfig's plane size, then the arena again.
    bool UpdatePlaneSize();
    // The obstacle back to its type's defaults (trigger: sizes 0.5, 0.5, two elements, look A;
    // others: size 0.5, one element), recreated and placed.
    bool UpdateObstacle(int index);
    // The obstacle's object made again from its data and placed.
    bool UpdateObstacleApperance(int index);
    // count elements: the sizes keep their first values, new ones 0; the object is rebuilt.
    bool UpdateElementCount(int index, int count);
    // A new default obstacle after index (midway to the next one, or to the end); all spread
    // evenly when AveragePos.
    bool AddObastacleAfter(int index);
    // A new default obstacle after the last.
    bool AddObstacle();
    bool DeleteObstacle(int index);
    // Places one obstacle (unless AveragePos) and hands it its sizes.
    bool SetObstacle(int index);
    // The arena size a route of this extent (x, z) needs.
    static SceneSize CalculateSceneSize(engine::Vector2 routeSize);
    SceneSize CalculateSceneSize() const { return CalculateSceneSize(_routesize); }
    bool CleanScene();
    bool ResetRoute();
    bool ResetObstacles();
    // Removes the arena and drops the environment data.
    bool RemovePlane();
    bool UpdateWeather() { return EditorAllowed("UpdateWeather"); }
    // The tool's drawing pass: builds route and obstacles, attaches the arena control under the
    // arena parent to the environment data, and answers the centres of the spheres (radius
    // kGizmoRadius) drawn at every route point; empty outside the tool.
    std::vector<engine::Vector3> OnDrawGizmos();

    engine::Transform* ObstacleParent() const { return obstacleParent.get(); }
    engine::Transform* RouteRoot() const { return routeRoot.get(); }
    const std::vector<engine::Ref<CollisionBase>>& ObstacleItems() const { return _obstacleItems; }
    ArenaEditorControl* ArenaControl() const;
    engine::GameObject* StartFlag() const;
    engine::GameObject* EndFlag() const;
    engine::Vector2 Routesize() const { return _routesize; }

protected:
    void Awake() override;

private:
    void EnsureParents();
    void BuildRoute();
    void BuildObstacles();
    void PlaceObstacles();
    engine::GameObject* MakeFlag(const char* name);
    bool EditorAllowed(const char* operation) const;
    bool ValidObstacle(int index) const;
    // Destroys and makes again the object of one obstacle, then places it.
    void RecreateObstacle(int index);
    void PlaceObstacle(std::size_t b);
    void DestroyObstacleItems();

    std::vector<engine::Ref<CollisionBase>> _obstacleItems;
    engine::Ref<ArenaEditorControl> _arenaControl;
    engine::Ref<engine::GameObject> _pathInfo;
    engine::Ref<engine::GameObject> _startFlag;
    engine::Ref<engine::GameObject> _endFlag;
    engine::Vector2 _routesize;
};

} // namespace game
