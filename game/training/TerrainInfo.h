#pragma once
// TerrainInfo: one piece of the free ride's trail. Its waypoints run from StartPoint to EndPoint,
// its trigger tells the terrain manager that the horse entered it (time to append the next piece),
// and the children of ItemPointRoot are where goods may lie. Length is measured along the chain
// when the piece wakes. On the piece's root; the engine owns it with the piece.

#include "game/training/TriggerListen.h"
#include "runtime/animals/WayPoint.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class TerrainInfo : public engine::MonoBehaviour {
    HF_COMPONENT(TerrainInfo, "game::TerrainInfo")
public:
    TerrainInfo() = default;
    TerrainInfo(const TerrainInfo& other) = default;

    engine::Ref<animals::WayPoint> StartPoint;
    engine::Ref<animals::WayPoint> EndPoint;
    engine::Ref<TriggerListen> Trigger;
    engine::Ref<engine::Transform> ItemPointRoot;
    float Length = 0.0f;

    // `count` distinct numbers from 0 to total - 1; none when total < count.
    static std::vector<int> GetRandomKeys(int count, int total);
    // `count` distinct goods positions of the piece, or none when it has fewer.
    std::vector<engine::Transform*> GetRandomPoint(int count) const;
    // As GetRandomPoint, among the positions whose local z is below the limit.
    std::vector<engine::Transform*> GetRangePoint(int count, float limitZ) const;
    // The sum of the distances between consecutive waypoints from StartPoint.
    float MeasureLength() const;

protected:
    void Awake() override;

private:
    static std::vector<engine::Transform*> Pick(const std::vector<engine::Transform*>& points, int count);
};

} // namespace game
