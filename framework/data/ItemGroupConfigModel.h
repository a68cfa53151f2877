#pragma once
// Item groups: packs and their price item, upgrade chains and the item of a chain in use. Failures
// are logged and answered with "" or none. Bound as a cross-context singleton.

#include "framework/data/ConfigModel.h"
#include "framework/data/InventoryStateModel.h"
#include "framework/data/ItemConfigModel.h"
#include "framework/data/ItemGroupConfigData.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fw {

class ItemGroupConfigModel : public ConfigModel<ItemGroupConfigData> {
    HF_INJECTABLE(ItemGroupConfigModel, ConfigModelBase);

public:
    HF_INJECT(std::shared_ptr<ItemConfigModel>, itemConfigModel);
    HF_INJECT(std::shared_ptr<InventoryStateModel>, inventoryStateModel);

    std::optional<ItemGroupConfigData> GetGroup(const std::string& id) const;
    std::optional<ItemGroupConfigData> GetGroupByName(const std::string& name) const;
    // The held group (not a copy); null when none.
    const ItemGroupConfigData* GetGroupByCategory(const std::string& category) const;
    std::vector<ItemGroupConfigData> GetAllGroups() const;
    // Fields of the first group with the id; an id the table lacks answers the new record's value.
    int GetIndex(const std::string& groupId) const { return Field(groupId, &ItemGroupConfigData::index); }
    ItemGroupConfigType GetItemGroupType(const std::string& groupId) const {
        return Field(groupId, &ItemGroupConfigData::type);
    }
    std::vector<std::string> GetItemIds(const std::string& groupId) const {
        return Field(groupId, &ItemGroupConfigData::items);
    }
    std::vector<GameElementData> GetRestrictions(const std::string& groupId) const {
        return Field(groupId, &ItemGroupConfigData::restrictions);
    }
    std::vector<AssetData> GetAssets(const std::string& groupId) const {
        return Field(groupId, &ItemGroupConfigData::assets);
    }

    // "" for a group the table lacks.
    std::string GetUsedItemId(const std::string& groupId) const;
    // The chain's item that comes first among the inventory's items in use; "" when none.
    std::string GetUsedItemId(const ItemGroupConfigData& itemGroup) const;
    // The item after itemId in the chain; none after the last item, for an item not in the chain and
    // for a group the table lacks.
    std::optional<std::string> GetNextUpgradeItemId(const std::string& itemId,
                                                    const std::string& groupId) const;
    // Puts in use the furthest step of every upgrade chain holding itemId that the inventory owns,
    // taking the others of the chain out of use; a chain's step in use never moves back. False when
    // a save failed.
    bool UseFurthestOwnedSteps(const std::string& itemId);
    bool UseFurthestOwnedStep(const ItemGroupConfigData& itemGroup);
    // A copy of the pack's price item; none (logged) when it has none.
    std::optional<ItemConfigData> GetPackCost(const std::string& groupId) const;

private:
    template <class M> M Field(const std::string& groupId, M ItemGroupConfigData::*member) const {
        for (const auto& group : _configs) {
            if (group.id == groupId) {
                return group.*member;
            }
        }
        return ItemGroupConfigData{}.*member;
    }
};

} // namespace fw
