/*
 * Works out which clothes the player can use now and what that wardrobe scores. The selection
 * walks the asset table type by type, filters by role and show status, sorts by level and keeps
 * items that are owned or free; the id list and the score are both built on it. The models come
 * from the running contest module; without one nothing counts as owned and the level is 0.
 */
#include "game/dress/GameProfileWardrobeTool.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/SpecialOfferPackData.h"
#include "game/dress/FashionContestModule.h"
#include "game/core/GameDressStateModel.h"

#include <algorithm>
#include <cmath>

namespace game {

const std::vector<ClothesType>& GameProfileWardrobeTool::GirlTypes() {
    static const std::vector<ClothesType> types = {ClothesType::HeadGear, ClothesType::Hair, ClothesType::Tops,
                                                   ClothesType::Pants, ClothesType::Shoes};
    return types;
}

const std::vector<ClothesType>& GameProfileWardrobeTool::HorseTypes() {
    static const std::vector<ClothesType> types = {ClothesType::Saddle, ClothesType::Bridle, ClothesType::LegWarmers,
                                                   ClothesType::Hair};
    return types;
}

// An unknown role gives nullopt, while a known role with nothing to wear gives an empty list.
// GetClothesIds turns both into an empty list.
std::optional<std::vector<ClothesDataPtr>> GameProfileWardrobeTool::GetClothesData(const std::string& roleKey) {
    if (roleKey == ClothesDefine::girl) {
        return GetClothesData(roleKey, GirlTypes());
    }
    if (roleKey == ClothesDefine::horse) {
        return GetClothesData(roleKey, HorseTypes());
    }
    return std::nullopt;
}

std::vector<ClothesDataPtr> GameProfileWardrobeTool::GetClothesData(const std::string& roleKey,
                                                                    const std::vector<ClothesType>& types) {
    FashionContestModule* module = FashionContestModule::Instance();
    std::shared_ptr<GameDressStateModel> dress = module != nullptr ? module->DressStateModel() : nullptr;
    std::shared_ptr<GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    const int level = record ? record->level() : 0;
    const auto& byType = GameAssetsControl::clothDic();
    std::vector<ClothesDataPtr> result;
    for (ClothesType type : types) {
        auto it = byType.find(type);
        if (it == byType.end()) {
            continue;
        }
        std::vector<ClothesDataPtr> rows;
        for (const ClothesDataPtr& item : it->second) {
            if (item && item->showStatus >= 1 &&
                std::find(item->roleList.begin(), item->roleList.end(), roleKey) != item->roleList.end()) {
                rows.push_back(item);
            }
        }
        // Rows are ordered by level within their type, and the stable sort keeps the table's order
        // for equal levels. The result as a whole follows the order of the types passed in.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const ClothesDataPtr& a, const ClothesDataPtr& b) { return a->level < b->level; });
        for (const ClothesDataPtr& item : rows) {
            const bool owned = dress && dress->IsItemPurchased(item->id);
            // An owned item counts whatever its level or price. For a player at level 7, an
            // unowned level 5 item with no price and showStatus 1 is free; with showStatus 2, or a
            // price of 10 coins, it has to be owned.
            const bool free = level >= item->level && item->showStatus != 2 && item->coin == 0 && item->diamond == 0;
            if (owned || free) {
                result.push_back(item);
            }
        }
    }
    return result;
}

std::optional<std::vector<ClothesDataPtr>>
GameProfileWardrobeTool::GetClothesData(const std::optional<std::vector<std::string>>& ids) {
    if (!ids) {
        return std::nullopt;
    }
    std::vector<ClothesDataPtr> result;
    for (const std::string& id : *ids) {
        // Ids without an asset are dropped, so the result can be shorter than the list and must
        // not be matched to it by index. Repeated ids stay repeated.
        if (ClothesDataPtr item = GameAssetsControl::getClothData(id)) {
            result.push_back(item);
        }
    }
    return result;
}

std::vector<std::string> GameProfileWardrobeTool::GetClothesIds() { return GetClothesIds(ClothesDefine::girl); }

std::vector<std::string> GameProfileWardrobeTool::GetClothesIds(const std::string& roleKey) {
    std::vector<std::string> ids;
    if (auto rows = GetClothesData(roleKey)) {
        for (const ClothesDataPtr& item : *rows) {
            ids.push_back(item->id);
        }
    }
    return ids;
}

int GameProfileWardrobeTool::CoinScore(long long coinSum, float diamondToCoin) {
    // A rate missing from the design data would divide by zero.
    const double rate = diamondToCoin > 0.0f ? static_cast<double>(diamondToCoin) : 1.0;
    // Rounds the whole sum up once: 2500 coins at a rate of 1000 give 2.5 and so 3. With no coins
    // the result is still 1, through the minimum below.
    const double part = std::ceil(static_cast<double>(coinSum) / rate);
    return static_cast<int>(std::max(1.0, part));
}

int GameProfileWardrobeTool::GetScore() {
    std::vector<ClothesDataPtr> items = GetClothesData(ClothesDefine::girl, GirlTypes());
    std::vector<ClothesDataPtr> horse = GetClothesData(ClothesDefine::horse, HorseTypes());
    items.insert(items.end(), horse.begin(), horse.end());
    long long score = 0;
    long long coinSum = 0;
    for (const ClothesDataPtr& item : items) {
        SpecialOfferPackDataPtr pack =
            item->specialOfferTag.empty() ? nullptr : GameAssetsControl::GetSpecialOfferPackData(item->specialOfferTag);
        // An item scores in one way only: by its pack if that is found, else by its diamonds, else
        // by adding its coins to the shared sum. A tag whose pack is not found falls through to
        // the item's own price.
        if (pack) {
            score += pack->closetScore;
        } else if (item->diamond >= 1) {
            score += item->diamond;
        } else {
            coinSum += std::max(0, item->coin);
        }
    }
    FashionContestModule* module = FashionContestModule::Instance();
    std::shared_ptr<GameRecordStateModel> record = module != nullptr ? module->recordStateModel() : nullptr;
    const float rate = record ? record->diamondToCoin : 0.0f;
    // An item of 20 diamonds with two of 1500 and 1000 coins at a rate of 1000 scores 20 + 3 = 23.
    // An empty wardrobe scores 1, and without a record CoinScore falls back to a rate of 1.
    return static_cast<int>(score + CoinScore(coinSum, rate));
}

} // namespace game
