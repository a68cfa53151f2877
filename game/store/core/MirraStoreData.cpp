/*
 * Supplies the store's item list in two ways: as a settings asset read from JSON through the
 * engine's resources, and as a table built in code. The accessor registers the JSON loader before
 * it loads, so callers need no set-up of their own. The built-in table does not touch the asset
 * and is created afresh on each call, so a caller may change its copy freely.
 */
#include "game/store/core/MirraStoreData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/json/JsonMapper.h"

namespace game {

void MirraStoreData::RegisterAssetType() {
    // Makes repeated calls harmless, which matters because Instance() comes through here every
    // time.
    if (engine::Resources::HasLoader(typeid(MirraStoreData))) {
        return;
    }
    engine::Resources::RegisterSettingsType<MirraStoreData>(
        [](const nlohmann::json& j, MirraStoreData& asset) {
            // JSON that is not an object is refused without a log entry, whereas an object that
            // fails to map is logged with its error. Both make the loader report failure.
            if (!j.is_object()) {
                return false;
            }
            auto read = json::FromJsonOverwrite(j.dump(), asset);
            if (!read.ok()) {
                engine::Debug::LogError("MirraStoreData: " + read.error().ToString());
            }
            return read.ok();
        });
}

MirraStoreData* MirraStoreData::Instance() {
    RegisterAssetType();
    return engine::Resources::Load<MirraStoreData>(ResourceName);
}

std::vector<MirraStoreItem> MirraStoreData::ShippedItems() {
    using ID = MirraStoreID;
    using Type = MirraProductType;
    // Spreads one key over the item id and the iOS product, while the Google Play product is
    // passed separately. GemsPack2 gets "gems_pack_2" twice and "gems_2" for Google Play;
    // GemsPack1 gets "gems_small_pack", "iap_gems_small" and "gems_small".
    auto Row = [](ID id, const char* key, const char* product, Type type, std::vector<ID> slots) {
        MirraStoreItem row;
        row.productId = id;
        row.itemIdString = key;
        // The framework's in-app purchase id, which is the item's id except for the first gem pack.
        row.iosIapString = std::string(key) == "gems_small_pack" ? "iap_gems_small" : key;
        row.gpIapString = product;
        row.productType = type;
        row.isNoAdsLap = id == ID::NoAds;
        row.relatedStoreItems = std::move(slots);
        return row;
    };
    // AllItems is the only row with related items, and its six slots are all non-consumables with
    // rows of their own. A new outfit or horse does not join that pack by itself; its id has to be
    // added to the list as well.
    return {
        Row(ID::NoAds, "no_ads", "no_ads", Type::NonConsumable, {}),
        Row(ID::AllItems, "all_items", "all_items", Type::NonConsumable,
            {ID::ChristmasOutfit, ID::WinterLook, ID::PremiumOutfit, ID::SpringLook, ID::GrandHorse,
             ID::GreenFormal}),
        Row(ID::SpecialOffer, "special_offer", "special_offer", Type::Consumable, {}),
        Row(ID::StarterPack, "starter_pack", "starter_pack", Type::NonConsumable, {}),
        Row(ID::GemsPack1, "gems_small_pack", "gems_small", Type::Consumable, {}),
        Row(ID::GemsPack2, "gems_pack_2", "gems_2", Type::Consumable, {}),
        Row(ID::GemsPack3, "gems_pack_3", "gems_3", Type::Consumable, {}),
        Row(ID::GemsPack4, "gems_pack_4", "gems_4", Type::Consumable, {}),
        Row(ID::GemsPack5, "gems_pack_5", "gems_5", Type::Consumable, {}),
        Row(ID::GemsPack6, "gems_pack_6", "gems_6", Type::Consumable, {}),
        Row(ID::ChristmasOutfit, "christmas_outfit", "christmas_outfit", Type::NonConsumable, {}),
        Row(ID::SilverSpinTheWheel, "silver_spin", "silver_spin", Type::Consumable, {}),
        Row(ID::GoldSpinTheWheel, "gold_spin", "gold_spin", Type::Consumable, {}),
        Row(ID::WinterLook, "winter_look", "winter_look", Type::NonConsumable, {}),
        Row(ID::PremiumOutfit, "premium_outfit", "premium_outfit", Type::NonConsumable, {}),
        Row(ID::SpringLook, "spring_look", "spring_look", Type::NonConsumable, {}),
        Row(ID::GrandHorse, "grand_horse", "grand_horse", Type::NonConsumable, {}),
        Row(ID::GreenFormal, "green_formal", "green_formal", Type::NonConsumable, {}),
        Row(ID::BE199Pack, "be_pack_199", "be_pack_199", Type::Consumable, {}),
        Row(ID::BE299Pack, "be_pack_299", "be_pack_299", Type::Consumable, {}),
        Row(ID::BE399Pack, "be_pack_399", "be_pack_399", Type::Consumable, {}),
        Row(ID::BENewIAPHorse, "be_new_horse", "be_new_horse", Type::NonConsumable, {}),
        Row(ID::BENewIAPGirl, "be_new_girl", "be_new_girl", Type::NonConsumable, {}),
    };
}

} // namespace game
