/*
 * Turns each kind of reward source into the same icon path, type and count, where the type decides
 * whether the widget shows the count.
 */
#include "game/progress/rewards/LevelUpRewardItemData.h"

#include "game/core/ClothesData.h"
#include "game/core/GameGoodsUIData.h"
#include "game/map/GameBuildingShopItemTools.h"

namespace game {

// Type stays Cloth and count 1; the unlock popup passes activity icons this way too.
LevelUpRewardItemData::LevelUpRewardItemData(std::string path) : iconPath(std::move(path)) {}

LevelUpRewardItemData::LevelUpRewardItemData(const ClothesData& cloth) : iconPath(cloth.id) {}

LevelUpRewardItemData::LevelUpRewardItemData(const GameGoodsUIData& goods)
    : iconPath(goods.IconPath), type(ITEMTYPE_MATERIAL), count(goods.goodsData.count) {}

LevelUpRewardItemData::LevelUpRewardItemData(BuildingType building)
    : iconPath(GameBuildingShopItemTools::GetItemIcon(building)), type(ITEMTYPE_BUILDING) {}

} // namespace game
