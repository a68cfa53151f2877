/*
 * Answers what an upgrade of a building needs and runs the upgrade itself. The helpers in the
 * unnamed namespace read the next table row, its costs and the blocking conditions; the public
 * queries combine them with the player's record and inventory. UpgradeBuilding first passes every
 * check without taking anything, then pays and starts the upgrade inside one PlayerAction, and
 * reports success only after that action has committed. A shortage of goods or coins leads to a
 * popup whose answer can start the whole flow again.
 */
#include "game/map/GameBuildingEffectTools.h"

#include "game/core/ComAssetsNotReadyPopup.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGLDDefine.h"
#include "game/core/GameGoodsControl.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/PlayerAction.h"
#include "game/map/BuildingRecordStateModel.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectDefine.h"
#include "game/map/GameUpgradeBuildingBuyGoodsPopup.h"
#include "game/map/LandDataManager.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/modules/MirraRoot.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace game {

namespace {

constexpr const char* kLogTag = "GameBuildingEffectTools->UpgradeBuilding: ";

std::string TypeName(BuildingType type) {
    return BuildingTypeName(static_cast<int>(type));
}

// The upgrade from the record's level, or none (no table, no row).
std::optional<GameBuildingUpgradeConfigData> NextUpgrade(const BuildingStateStruct& record) {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    if (upgrades == nullptr) {
        return std::nullopt;
    }
    return upgrades->GetBuildingUpgradeResourceData(static_cast<int>(record.Type_), record.Level);
}

// The goods an upgrade takes; costs below 1 take nothing.
std::vector<GameGoodsData> GoodsCost(const GameBuildingUpgradeConfigData& config) {
    std::vector<GameGoodsData> goods;
    const std::pair<const char*, int> costs[] = {
        {GameGoodsDefine::GOODS_Special_STONE, config.StoneCost},
        {GameGoodsDefine::GOODS_Special_WOOD, config.WoodCost},
        {GameGoodsDefine::GOODS_Special_NAIL, config.NailCost},
    };
    for (const auto& [name, count] : costs) {
        if (count > 0) {
            goods.emplace_back(name, count);
        }
    }
    return goods;
}

int CoinCost(const GameBuildingUpgradeConfigData& config) {
    // The coin cost comes as a table cell that has to be converted, unlike the goods costs, which
    // are already numbers; the table name, building and level are passed along to identify the
    // cell.
    return CostFromCell(config.ConisCost, "upgraded",
                        TypeName(static_cast<BuildingType>(config.buildingType)) + " level " +
                            std::to_string(config.level));
}

void OpenPopup(const char* templatePath) {
    ComPopupManager* manager = ComPopupManager::Instance();
    if (manager == nullptr) {
        engine::Debug::LogError(std::string(kLogTag) + "no popup manager for [" + templatePath + "]");
        return;
    }
    manager->ShowPopupWithBase(templatePath, PrePopHideType::HideAll);
}

// The pack of the building's first unlock level when the game ships such a pack and it is not
// loaded; empty otherwise.
std::string MissingAssetPack(const BuildingStateStruct& record) {
    GameAssetsControl* control = GameAssetsControl::Instance();
    if (control == nullptr) {
        return {};
    }
    const auto& packs = control->odrData().lvPacks;
    // Only levels listed in lvPacks have a pack of their own. With packs for levels 5 and 8, a
    // building first unlocked at 6 gives an empty string, and one unlocked at 8 gives its pack
    // name until that pack is available.
    if (std::find(packs.begin(), packs.end(), record.firstUnlockLevel) == packs.end()) {
        return {};
    }
    const std::string pack = GameGLDDefine::GetOdrLvBundleName(record.firstUnlockLevel);
    return control->IsOdrAvailable(pack) ? std::string() : pack;
}

bool GreenHouseGrowing(BuildingType type) {
    if (type != BuildingType::GreenHouse) {
        return false;
    }
    auto land = studio::MirraRoot::TryGetInstance<LandDataManager>();
    // Without a land manager nothing counts as growing, so the upgrade is not blocked.
    return land && land->HasGrowingLand();
}

bool QueueBusy(BuildingStateManager& manager, BuildingType type) {
    const ProduceQueData* queue = manager.GetQueData(type);
    // A building without a production queue is never busy; of the queue's states only Progress
    // blocks.
    return queue != nullptr && queue->State == ProduceState::Progress;
}

} // namespace

std::string GameBuildingEffectTools::GetBuildingUpgradeGLDName(BuildingType type) {
    // The game:: prefix is needed: inside the class the plain name finds this member, which takes
    // a BuildingType and would not accept the int.
    return game::GetBuildingUpgradeGLDName(static_cast<int>(type));
}

std::string GameBuildingEffectTools::MissingLevelPack(const BuildingStateStruct& record) {
    return MissingAssetPack(record);
}

bool GameBuildingEffectTools::BuildIsFixedType(BuildingType type) {
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    return upgrades != nullptr &&
           upgrades->GetBuildFixState(static_cast<int>(type)) == GameBuildFixState::Fix;
}

bool GameBuildingEffectTools::GetBuildingHasEnoughLevelToUpgrade(const BuildingStateStruct& record) {
    auto player = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const auto config = NextUpgrade(record);
    // Reaching the needed level exactly is enough: a need of 7 is met by a player at level 7.
    return player && config && player->level() >= config->PlayerLevelNeed;
}

bool GameBuildingEffectTools::GetBuildingHasEnoughResourcesToUpgrade(const BuildingStateStruct& record) {
    auto player = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    const auto config = NextUpgrade(record);
    // The order matters, because CoinCost reads the config and must not run when there is no next
    // level.
    if (!player || !config || player->coinNum() < CoinCost(*config)) {
        return false;
    }
    const auto goods = GoodsCost(*config);
    // An upgrade that costs only coins must not fail for lack of a goods inventory, so this is
    // settled before the inventory is asked for.
    if (goods.empty()) {
        return true;
    }
    GameGoodsControl* inventory = GameGoodsControl::Instance();
    return inventory != nullptr && inventory->HasEnoughCount(goods);
}

bool GameBuildingEffectTools::UpgradeBuilding(const BuildingStateStruct& record,
                                              std::function<void()> refresh) {
    const BuildingType type = record.Type_;
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    if (!manager) {
        engine::Debug::LogError(std::string(kLogTag) + "no building state manager");
        return false;
    }
    // The passed record only names the building. All checks use the manager's current record, so a
    // caller's outdated copy cannot let an upgrade through.
    BuildingStateStruct* state = manager->GetBuildingStateStruct(type);
    if (state == nullptr) {
        engine::Debug::LogError(std::string(kLogTag) + "no state record of " + TypeName(type));
        return false;
    }
    // Work still in progress passes this check; a running production queue is refused further
    // down, with a popup.
    if (state->NormalState.State == BuildingState::Status::Finish ||
        state->UpgradeState.State != BuildingState::Status::Idle) {
        engine::Debug::LogWarning(std::string(kLogTag) + TypeName(type) +
                                  " has finished work or an upgrade to collect, or is being upgraded");
        return false;
    }
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    const auto config = NextUpgrade(*state);
    const int maxLevel = upgrades ? upgrades->GetBulidingUpgradeMaxLevel(static_cast<int>(type))
                                  : std::numeric_limits<int>::min();
    // The lowest int stands for no known maximum, and then only the missing next row ends the
    // upgrades. With a maximum of 3, level 2 goes on and level 3 is refused even if the table has
    // a further row.
    if (!config || (maxLevel != std::numeric_limits<int>::min() && state->Level >= maxLevel)) {
        engine::Debug::LogError(std::string(kLogTag) + "no upgrade of " + TypeName(type) + " from level " +
                                std::to_string(state->Level));
        return false;
    }
    auto player = studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
    if (!player) {
        engine::Debug::LogError(std::string(kLogTag) + "no game record");
        return false;
    }

    if (!GetBuildingHasEnoughLevelToUpgrade(*state)) {
        OpenPopup(kNeedLevelPopup);
        return false;
    }
    if (!GetBuildingHasEnoughResourcesToUpgrade(*state)) {
        // Once the player bought what was missing, the flow runs again from the top.
        GameUpgradeBuildingBuyGoodsPopup::Create(*state, [type, refresh](bool bought) {
            // The popup answers later, when the record may have changed or the manager may be
            // gone. The callback therefore holds the type and refresh by value and looks both
            // manager and record up again.
            auto again = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
            const BuildingStateStruct* current = again ? again->GetBuildingStateStruct(type) : nullptr;
            if (bought && current != nullptr) {
                UpgradeBuilding(*current, refresh);
            }
        });
        // False here means only that this call did not pay. If the player buys the lack and the
        // second run succeeds, the caller hears of it through refresh or OnUpgradeWin.
        return false;
    }
    if (const std::string pack = MissingAssetPack(*state); !pack.empty()) {
        ComAssetsNotReadyPopup::ShowPopup({pack}, nullptr);
        return false;
    }
    if (GreenHouseGrowing(type)) {
        OpenPopup(kGreenHouseGrowingPopup);
        return false;
    }
    if (QueueBusy(*manager, type)) {
        OpenPopup(kQueBusyPopup);
        return false;
    }

    // The coins, the goods and the started upgrade reach the file together.
    const int seconds = std::max(config->UpgradeTime, 0);
    PlayerAction action(std::string("upgrade ") + TypeName(type), player);
    // The manager joins before Commit, since the steps below change its upgrade state as well as
    // the player's coins.
    manager->TakePartIn(action);
    const bool started = action.Commit([&] {
        // Paying comes first, so a failed payment leaves the goods and the building's state
        // untouched.
        if (!action.Pay({PayCurrency::Coin, CoinCost(*config)})) {
            return false;
        }
        if (const auto goods = GoodsCost(*config); !goods.empty()) {
            GameGoodsControl* inventory = GameGoodsControl::Instance();
            // The inventory was checked before, but the taking itself can still fail; returning
            // false then keeps the upgrade from starting.
            if (inventory == nullptr || !inventory->ReduceGoods(goods)) {
                engine::Debug::LogError(std::string(kLogTag) + "the goods of " + TypeName(type) +
                                        " could not be taken");
                return false;
            }
        }
        // Both conditions are needed: a constructed building with zero seconds still goes through
        // DoStartUpgrade, with a timer of 0.
        if (seconds == 0 && BuildIsFixedType(type)) {
            manager->DoUpgradeComplete(type);
        } else {
            manager->DoStartUpgrade(type, seconds);
        }
        // Reads the record back, because neither call above reports a result. Both paths must
        // leave the upgrade state outside Idle, or the action counts as failed and the caller gets
        // false.
        const BuildingStateStruct* after = manager->GetBuildingStateStruct(type);
        return after != nullptr && after->UpgradeState.State != BuildingState::Status::Idle;
    });
    if (!started) {
        return false;
    }
    // The callback replaces the event: listeners of OnUpgradeWin hear nothing when a refresh was
    // given. Either one runs after the commit, so it sees the upgraded state.
    if (refresh) {
        refresh();
    } else {
        GameBuildingEffectDefine::OnUpgradeWin().Invoke(type);
    }
    return true;
}

} // namespace game
