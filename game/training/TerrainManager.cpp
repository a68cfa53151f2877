#include "game/training/TerrainManager.h"

#include "game/training/FreeRideGLDData.h"
#include "game/training/PickGoddsItem.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::TerrainManager)

namespace game {

void TerrainManager::SetTrailElement(const TrailElement& row, float fullSpeed) {
    _curTrailElement = row;
    TotalDistacne = static_cast<float>(row.RunSecs) * fullSpeed;
    totalCreateNum = row.TotalSlots;
    GoodsChangeList.clear();
    for (const auto& [name, weight] : row.GoodsChange) {
        GoodsChangeList.push_back({name, FreeRideGLDData::GetFormulaChange(weight)});
    }
}

void TerrainManager::Init() {
    if (!_itemArea) {
        _itemArea = engine::Ref<engine::Transform>(transform());
    }
    const int count = totalCreateNum;
    for (int i = 0; i < count; ++i) {
        PickGoddsItem* item = CreateRandomGoods();
        // Evenly spread before the end, alternating sides, none at the very start.
        const float z = TotalDistacne * static_cast<float>(i + 1) / static_cast<float>(count + 1);
        const float x = (i % 2 == 0) ? kGoodsSide : -kGoodsSide;
        item->transform()->set_position({x, 0.3f, z});
        pickItemsList.emplace_back(item);
    }
    totalCreateNum = 0;
}

std::pair<std::string, int> TerrainManager::RandomGoods() const {
    float r = engine::Random::Range(0.0f, 1.0f);
    for (const GoodsChange& entry : GoodsChangeList) {
        if (r < entry.Change) {
            return {entry.Name, 1};
        }
        r -= entry.Change;
    }
    return _curTrailElement ? _curTrailElement->GetEnergyOrCoin() : std::pair<std::string, int>{"Coin", 0};
}

PickGoddsItem* TerrainManager::CreateRandomGoods() {
    const auto [name, count] = RandomGoods();
    return CreateGoods(name, count);
}

PickGoddsItem* TerrainManager::CreateGoods(const std::string& name, int count) {
    PickGoddsItem* item = PickGoddsItem::Create(name, _itemArea ? _itemArea.get() : transform());
    item->Count = count;
    return item;
}

PickGoddsItem* TerrainManager::CreateGuideGoods() {
    engine::Ref<PickGoddsItem> nearest;
    for (const auto& ref : pickItemsList) {
        PickGoddsItem* item = ref.get();
        if (item != nullptr && (!nearest || item->transform()->position().z < nearest->transform()->position().z)) {
            nearest = ref;
        }
    }
    if (PickGoddsItem* item = nearest.get()) {
        std::erase(pickItemsList, nearest);
        Destroy(item->gameObject());
    }
    for (const auto& ref : pickItemsList) {
        if (PickGoddsItem* item = ref.get()) {
            item->gameObject()->SetActive(false);
        }
    }
    PickGoddsItem* guide = CreateGoods("Wheat", 1);
    guide->transform()->set_position({kGoodsSide, 0.3f, 12.0f});
    return guide;
}

void TerrainManager::ResetPickItems() {
    for (const auto& ref : pickItemsList) {
        if (PickGoddsItem* item = ref.get()) {
            item->gameObject()->SetActive(true);
        }
    }
}

} // namespace game
