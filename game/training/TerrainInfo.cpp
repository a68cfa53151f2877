/*
 * Measures a trail piece when it wakes and picks random goods positions on it. Both point queries
 * collect children of ItemPointRoot and pass them to Pick, which selects by the distinct indices
 * of GetRandomKeys.
 */
#include "game/training/TerrainInfo.h"

#include "runtime/animals/WayPoint.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::TerrainInfo)

namespace game {

void TerrainInfo::Awake() {
    Length = MeasureLength();
}

float TerrainInfo::MeasureLength() const {
    const animals::WayPoint* start = StartPoint.get();
    // A piece without a StartPoint has length 0.
    return start != nullptr ? start->ChainLength() : 0.0f;
}

std::vector<int> TerrainInfo::GetRandomKeys(int count, int total) {
    std::vector<int> keys;
    // With fewer numbers than asked for, the loop below could never finish.
    if (total < count || count <= 0) {
        return keys;
    }
    // Draws again on a repeat: for 3 of 5, the draws 2, 2, 4, 0 give 2, 4, 0.
    while (static_cast<int>(keys.size()) < count) {
        const int key = engine::Random::Range(0, total);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            keys.push_back(key);
        }
    }
    return keys;
}

std::vector<engine::Transform*> TerrainInfo::Pick(const std::vector<engine::Transform*>& points, int count) {
    std::vector<engine::Transform*> picked;
    for (int key : GetRandomKeys(count, static_cast<int>(points.size()))) {
        picked.push_back(points[static_cast<std::size_t>(key)]);
    }
    return picked;
}

std::vector<engine::Transform*> TerrainInfo::GetRandomPoint(int count) const {
    std::vector<engine::Transform*> points;
    if (engine::Transform* root = ItemPointRoot.get()) {
        for (int i = 0; i < root->childCount(); ++i) {
            points.push_back(root->GetChild(i));
        }
    }
    return Pick(points, count);
}

std::vector<engine::Transform*> TerrainInfo::GetRangePoint(int count, float limitZ) const {
    std::vector<engine::Transform*> points;
    if (engine::Transform* root = ItemPointRoot.get()) {
        for (int i = 0; i < root->childCount(); ++i) {
            // The limit itself is excluded. If fewer than count points remain, the result is
            // empty, not shorter.
            if (root->GetChild(i)->localPosition().z < limitZ) {
                points.push_back(root->GetChild(i));
            }
        }
    }
    return Pick(points, count);
}

} // namespace game
