#pragma once
// GameGoodsConfig: the fixed goods configuration: the goods types in the order the inventory
// refresh walks them, the icon sprite of every goods item and currency, the greyed crop icons,
// and which kind of item a reward key names. Class-level only; the maps never change.

#include "runtime/base/OrderedMap.h"

#include <string>
#include <vector>

namespace game {

class GameGoodsConfig {
public:
    // "Plant", "Special Materials", "Food Mill".
    static const std::vector<std::string>& gameGoodsTypes();
    // Goods name (and "Gem", "Energy", "Coin", "XP") to the resource path of its icon.
    static const base::OrderedMap<std::string, std::string>& goodsMapingIcon();
    // The greyed icons of the eight crops.
    static const base::OrderedMap<std::string, std::string>& GreyGoodsIconMap();

    // "DecorateType" for a key containing "Decorate_", "ClothType" for the id of a clothing item of
    // the catalogue, else "GoodsType".
    static std::string GetObjectType(const std::string& key);
    // The icon of a key of that item kind (an empty kind: the key's own kind): a decoration's key
    // itself, a clothing item's id, a goods item's icon path; the key itself otherwise.
    static std::string GetObjectIcon(const std::string& key, const std::string& itemKind = "");
};

} // namespace game
