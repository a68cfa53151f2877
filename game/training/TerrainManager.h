#pragma once
// TerrainManager: the free ride's trail. It knows the ridden row, the trail's length (the row's
// seconds at full speed) and places the row's goods along the trail, drawing each kind by its
// chance. The trail pieces of the scene's asset bundle chain ahead of the horse where the bundle is
// present; without it the trail is the straight line along z from the start, which is what the
// goods and the ride's end follow. A component of the scene; the engine owns it and the items.

#include "game/training/TrailElement.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

class PickGoddsItem;

class TerrainManager : public engine::MonoBehaviour {
    HF_COMPONENT(TerrainManager, "game::TerrainManager")

public:
    struct GoodsChange {
        std::string Name;
        float Change = 0.0f;
    };
    // Side distance of the goods from the trail.
    static constexpr float kGoodsSide = 2.0f;

    TerrainManager() = default;
    TerrainManager(const TerrainManager& other) : engine::MonoBehaviour(other) {}

    void SetTrailElement(const TrailElement& row, float fullSpeed);
    // Places the row's goods, evenly along the trail before its end.
    void Init();
    // (goods name, count): a goods kind by its per-draw chance, else energy or coins.
    std::pair<std::string, int> RandomGoods() const;
    PickGoddsItem* CreateRandomGoods();
    PickGoddsItem* CreateGoods(const std::string& name, int count);
    // Hides the placed goods but the guide's own "Wheat", which it returns.
    PickGoddsItem* CreateGuideGoods();
    void ResetPickItems();

    std::optional<TrailElement> _curTrailElement;
    float TotalDistacne = 0.0f;
    int totalCreateNum = 0;
    std::vector<GoodsChange> GoodsChangeList;
    std::vector<engine::Ref<PickGoddsItem>> pickItemsList;
    engine::Ref<engine::Transform> _itemArea;
};

} // namespace game
