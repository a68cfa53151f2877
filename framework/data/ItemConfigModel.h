#pragma once
// The item table: lookups by id, category and in-app purchase, the item that removes advertising,
// and the game element that owning an item means. Whole records come back as copies; the
// per-field getters and list results hold the stored values (read-only for callers). Bound as a
// cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/IAPConfigModel.h"
#include "framework/data/ItemConfigData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class ItemConfigModel : public ConfigModel<ItemConfigData> {
    HF_INJECTABLE(ItemConfigModel, ConfigModelBase);

public:
    static constexpr const char* NO_ADS_ID = "NoAds";

    HF_INJECT(std::shared_ptr<IAPConfigModel>, iapConfigModel);

    std::optional<ItemConfigData> GetItem(const std::string& itemId) const;
    std::optional<ItemConfigData> GetItemByIapConfigId(const std::string& iapconfigId) const;
    std::optional<ItemConfigData> GetNoAdsItem() const;
    std::optional<IAPConfigData> GetIAPConfigData(const std::string& itemId) const;
    std::optional<IAPConfigData> GetNoAdsIAPItem() const;
    // Items whose category is the given name, in ascending index (ties keep table order).
    std::vector<ItemConfigData> GetItemsByCategory(const std::string& category) const;
    std::vector<ItemConfigData> GetAllItems() const;

    // Fields of the first item with the id; an id the table lacks answers the new record's value.
    std::string GetName(const std::string& itemId) const { return Field(itemId, &ItemConfigData::name); }
    std::string GetIAPConfigID(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::iapConfigId);
    }
    std::int32_t GetQuantity(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::quantity);
    }
    std::string GetCategory(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::category);
    }
    std::int32_t GetIndex(const std::string& itemId) const { return Field(itemId, &ItemConfigData::index); }
    std::string GetCurrencyKey(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::currencyKey);
    }
    ItemType GetItemType(const std::string& itemId) const { return Field(itemId, &ItemConfigData::itemType); }
    std::string GetItemTypeKey(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::itemTypeKey);
    }
    std::vector<GameElementData> GetCosts(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::costs);
    }
    std::vector<GameElementData> GetAlternativeCosts(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::alternativeCosts);
    }
    std::vector<GameElementData> GetRestrictions(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::restrictions);
    }
    std::vector<AssetData> GetAssets(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::assets);
    }
    std::vector<GenericPropertyData> GetProperties(const std::string& itemId) const {
        return Field(itemId, &ItemConfigData::properties);
    }
    std::optional<AssetData> GetAsset(const std::string& itemId, const std::string& assetId) const;
    std::vector<AssetData> GetAssets(const std::string& itemId, AssetType assetType) const;

    static bool IsInAppItem(const ItemConfigData& item) { return !item.iapConfigId.empty(); }
    static bool HasAnyCosts(const ItemConfigData& item) {
        return !item.costs.empty() || !item.alternativeCosts.empty();
    }
    // A currency pack grants its currency, a pack's price item grants nothing (0 soft), every other
    // item grants itself.
    static GameElementData ToGameElement(const ItemConfigData& item);

private:
    const ItemConfigData* Find(const std::string& itemId) const;
    template <class M> M Field(const std::string& itemId, M ItemConfigData::*member) const {
        const ItemConfigData* item = Find(itemId);
        return item ? item->*member : ItemConfigData{}.*member;
    }
};

} // namespace fw
