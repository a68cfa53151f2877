// The reward side of GameGoodsControl: granting reward entries through the heads-up bars or into
// the record, and the ownership checks of backend packages.
#include "game/core/ComEnergyUpdateTool.h"
#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameHooks.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameSkillRecord.h"
#include "game/ui/ComUiBarBase.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// Adds in 64 bits and caps at the largest int, so a big grant cannot wrap to a negative balance:
// 2147483600 + 100 gives 2147483647. There is no lower cap; GrantEntry drops negative amounts
// before they get here.
int Sum(int value, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

// The registered bar of the goods, or null.
ComUiBarBase* GoodsBar(const char* goods) {
    return ComUiBarBase::BarOfFlyType(goods);
}

// Through the bar when it is on screen; false when there is none.
bool ThroughBar(ComUiBarBase* bar, int amount, bool updateEffect) {
    if (bar == nullptr) {
        return false;
    }
    // The amount goes to AddValueForSave whatever updateEffect says; the flag only adds the second
    // call.
    bar->AddValueForSave(amount);
    if (updateEffect) {
        bar->AddValueForEffect(amount);
    }
    // True tells GrantEntry that the bar took the amount. Writing it to the record as well would
    // count it twice.
    return true;
}

void AddSkillXp(json::Tree& skill, int amount) {
    GameSkillRecord::SetCurXp(skill, Sum(GameSkillRecord::CurXp(skill), amount));
}

// The rewards that go through their heads-up bar when one shows them, else into the record.
struct BarOrRecord {
    // Serves twice: matched against the reward key, and passed to GoodsBar to find the bar.
    const char* key;
    void (*intoRecord)(GameRecordStateModel& record, int amount);
};

// Energy is not in this table because its grant depends on respectMaximum; GrantEntry handles it
// before looking here. A new plain counter needs only a row with its key and its record setter.
const BarOrRecord kBarOrRecord[] = {
    {GameGoodsDefine::GODDS_COIN, [](GameRecordStateModel& r, int a) { r.set_coinNum(Sum(r.coinNum(), a)); }},
    {GameGoodsDefine::GOODS_GEM, [](GameRecordStateModel& r, int a) { r.set_diamond(Sum(r.diamond(), a)); }},
    {GameGoodsDefine::XP, [](GameRecordStateModel& r, int a) { r.set_xp(Sum(r.xp(), a)); }},
    {GameGoodsDefine::HorsePower,
     [](GameRecordStateModel& r, int a) { r.set_horsePower(Sum(r.horsePower(), a)); }},
    {GameGoodsDefine::RiderPower,
     [](GameRecordStateModel& r, int a) { r.set_riderPower(Sum(r.riderPower(), a)); }},
    {GameGoodsDefine::SpeedXp, [](GameRecordStateModel& r, int a) { AddSkillXp(r.speedSkill(), a); }},
    {GameGoodsDefine::StaminaXp, [](GameRecordStateModel& r, int a) { AddSkillXp(r.staminaSkill(), a); }},
    {GameGoodsDefine::JumpXp, [](GameRecordStateModel& r, int a) { AddSkillXp(r.jumpSkill(), a); }},
};

// Compares text, not pointers. The result points into the static table, so it stays valid and must
// not be freed.
const BarOrRecord* FindBarOrRecord(const std::string& key) {
    for (const BarOrRecord& entry : kBarOrRecord) {
        if (key == entry.key) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

// Grants the clothes first, then each rewardDic entry through GrantEntry, all under one hold on
// saving. Without a record nothing is granted, not even the clothes.
void GameGoodsControl::SaveRewardData(const GameRewardData& reward, bool updateEffect, bool respectMaximum) {
    if (!recordStateModel) {
        engine::Debug::LogError(
            "GameGoodsControl->SaveRewardData: no game record was injected; nothing granted");
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    // Pairs with ReleaseSaves below. There is no return between the two, and one added there would
    // leave the hold in place.
    record.HoldSaves();
    bool clothingGranted = false;
    for (const auto* list : {&reward.gainCoinClotheData, &reward.gainDiamondClotheData}) {
        for (const ClothesDataPtr& cloth : *list) {
            if (!cloth) {
                continue;
            }
            auto& fresh = record.newAvailableItems();
            // An id already waiting in the list, or present in both clothing lists, is added once.
            // PurchaseItem below still runs for each occurrence.
            if (std::find(fresh.begin(), fresh.end(), cloth->id) == fresh.end()) {
                fresh.push_back(cloth->id);
            }
            if (DressStateModel) {
                DressStateModel->PurchaseItem(cloth->id);
            }
            // Works as a latch: the first id containing "horse_hair" at any position sets it, and
            // nothing here clears it.
            if (!record.OpenHorseHairCategory() && cloth->id.find("horse_hair") != std::string::npos) {
                record.set_OpenHorseHairCategory(true);
            }
            clothingGranted = true;
        }
    }
    for (const auto& [key, amount] : reward.rewardDic) {
        GrantEntry(key, amount, updateEffect, respectMaximum);
    }
    // Comes before the release so that this save falls under the hold too.
    record.SaveState();
    record.ReleaseSaves();
    // Dispatched once per reward, not per item, and only after clothes, counters and the save are
    // done, so listeners see the finished record.
    if (clothingGranted) {
        record.addNewAvailableItemSignal.Dispatch();
    }
}

// Only reports; it grants nothing. Names known to the resource table go in as "resources", then
// the three currencies are looked up by key. Clothes and keys outside both groups are left out,
// and if nothing is collected no event is sent.
void GameGoodsControl::SendDDNAByRewardData(const GameRewardData& reward) {
    analytics::Products received;
    if (GameResourceGLD* resource = GameAssetsControl::gameResourceGLD()) {
        for (const std::string& name : resource->getAllGoodsName()) {
            if (auto it = reward.rewardDic.find(name); it != reward.rewardDic.end()) {
                received.AddItem(name, "resources", it->second);
            }
        }
    }
    for (const char* currency :
         {GameGoodsDefine::GOODS_ENERGY, GameGoodsDefine::GODDS_COIN, GameGoodsDefine::GOODS_GEM}) {
        if (auto it = reward.rewardDic.find(currency); it != reward.rewardDic.end()) {
            received.AddVirtualCurrency(currency, it->second);
        }
    }
    if (received.empty()) {
        return;
    }
    // Holds the local product list by reference, so it has to run before this function returns.
    auto send = [&received](const MissionData* mission, const TaskData* task) {
        game::GameDDNATransactionData::LunchDDNA(&received, nullptr, false, mission, task);
    };
    if (game::GameDDNAManager* manager = game::GameDDNAManager::Instance()) {
        manager->FindRelatedMissionByTask(send);
    } else {
        // Without a manager there is no mission lookup, and the event goes out with null mission
        // and task.
        send(nullptr, nullptr);
    }
}

// The one-entry form: same record check and same GrantEntry path, but no clothes and no new-item
// signal.
void GameGoodsControl::SaveRewardData(const fw::Pair<std::string, int>& entry, bool updateEffect,
                                      bool respectMaximum) {
    if (!recordStateModel) {
        engine::Debug::LogError(
            "GameGoodsControl->SaveRewardData: no game record was injected; nothing granted");
        return;
    }
    // The bars and the goods save as they go; the hold makes that one write, and the save at the end
    // writes what went straight into the record.
    recordStateModel->HoldSaves();
    GrantEntry(entry.First, entry.Second, updateEffect, respectMaximum);
    recordStateModel->SaveState();
    recordStateModel->ReleaseSaves();
}

// Needs a non-null recordStateModel, which both SaveRewardData overloads check first. The key
// picks one route: energy, the bar-or-record table, or the goods inventory; a key matching none
// changes no balance. For example, "Coin" with 50, no coin bar and 100 coins in the record sets
// 150.
void GameGoodsControl::GrantEntry(const std::string& key, int amount, bool updateEffect,
                                  bool respectMaximum) {
    // Zero is let through. Returning here is fine for the hold, since the callers release it.
    if (amount < 0) {
        engine::Debug::LogError(base::Format(
            "GameGoodsControl->SaveRewardData: the reward [{0}] has the negative amount {1}; it is skipped",
            key, amount));
        return;
    }
    GameRecordStateModel& record = *recordStateModel;
    if (key == GameGoodsDefine::GOODS_ENERGY) {
        if (ComUiBarBase* bar = GoodsBar(GameGoodsDefine::GOODS_ENERGY)) {
            if (respectMaximum) {
                bar->AddValueForSave(amount);
            } else {
                bar->AddValueForSaveNoLimite(amount);
            }
            if (updateEffect) {
                bar->AddValueForEffect(amount);
            }
        } else {
            // Mirrors the bar's two variants: limited through CappedEnergy with the record's
            // energyMax, or bounded only by the int range in Sum.
            record.set_energy(
                respectMaximum ? ComEnergyUpdateTool::CappedEnergy(record.energy(), amount, record.energyMax)
                               : Sum(record.energy(), amount));
        }
    } else if (const BarOrRecord* entry = FindBarOrRecord(key)) {
        if (!ThroughBar(GoodsBar(entry->key), amount, updateEffect)) {
            entry->intoRecord(record, amount);
        }
    } else if (GameGoodsConfig::GetObjectType(key) == GameGoodsDefine::GoodsType) {
        IncreaceGoods(key, amount, false);
    }
    // Runs once per entry that passed the amount check, including one whose key matched no route;
    // three such entries make three calls.
    GameHooks::UploadProfileRoleData();
}

// True only if every id is owned. Without a dress model nothing can be confirmed, so only an empty
// list passes, which agrees with what the loop gives for no ids.
bool GameGoodsControl::IsPurchasedItems(const std::vector<std::string>& itemIds) {
    if (!DressStateModel) {
        return itemIds.empty();
    }
    for (const auto& id : itemIds) {
        if (!DressStateModel->IsItemPurchased(id)) {
            return false;
        }
    }
    return true;
}

// An empty id asks for nothing and counts as owned. A pack recorded as bought settles the question
// at once; otherwise every non-null piece of its outfit must be owned, so pieces acquired
// separately also count.
bool GameGoodsControl::IsPurchasedCollectionId(const std::string& collectionId) {
    if (collectionId.empty()) {
        return true;
    }
    if (recordStateModel && recordStateModel->IsSpecialOfferPackPurches(collectionId)) {
        return true;
    }
    for (const ClothesDataPtr& cloth : GameAssetsControl::GetSpecialOfferOutfit(collectionId)) {
        // Without a dress model the first non-null piece already makes the answer false.
        if (cloth && !(DressStateModel && DressStateModel->IsItemPurchased(cloth->id))) {
            return false;
        }
    }
    return true;
}

// Only "Clothing" grants are examined, and the first one not fully owned ends the check with
// false. No grants at all gives true, while a list with no clothing among it gives false through
// sawClothing.
bool GameGoodsControl::IsPurchasedGrantDatas(const std::vector<game::BEGrantData>& grants) {
    if (grants.empty()) {
        return true;
    }
    bool sawClothing = false;
    for (const auto& grant : grants) {
        if (grant.grantType != "Clothing") {
            continue;
        }
        sawClothing = true;
        // Item ids take precedence: when a grant has them, its collection ids are not looked at.
        if (!grant.itemIds.empty()) {
            if (!IsPurchasedItems(grant.itemIds)) {
                return false;
            }
            continue;
        }
        for (const auto& collection : grant.collectionIds) {
            if (!IsPurchasedCollectionId(collection)) {
                return false;
            }
        }
    }
    return sawClothing;
}

} // namespace game
