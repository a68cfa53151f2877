/*
 * Reads and changes the goods counts kept in the injected game record. Adding normally passes the
 * room check in CheckRoom and paying passes HasEnoughCount; both then end in ChangeGoodsCount,
 * which tests neither, saves the record, has the silo recount and raises the notifications. A
 * payment with a follow-up action runs as one player action when the record has its database, and
 * waits behind the purchase popup when goods are short. The live control sits in a shared slot
 * that Awake fills and OnDestroy empties, and the popup's callback looks it up there again.
 */
#include "game/core/GameGoodsControl.h"

#include "framework/data/LooseCommit.h"
#include "game/core/PlayerAction.h"

#include "game/core/GameAssetsControl.h"
#include "game/core/GameGoodsConfig.h"
#include "game/core/GameGoodsDefine.h"
#include "game/core/GameGoodsFactory.h"
#include "game/core/GameHooks.h"
#include "game/core/GameUpgradesGLD.h"
#include "game/core/IBuildingRecords.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/localization/GameLocalization.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// The slot behind Instance(). A control that wakes later replaces the one before it.
struct ControlInstance {
    engine::Ref<GameGoodsControl> control;
};

} // namespace

GameGoodsControl* GameGoodsControl::Instance() {
    return studio::detail::World<ControlInstance>().control.get();
}

void GameGoodsControl::Awake() {
    studio::detail::World<ControlInstance>().control = engine::Ref<GameGoodsControl>(this);
    fw::GameView::Awake();
}

void GameGoodsControl::OnRegister() {
    fw::GameView::OnRegister();
    // This object lives to the end of the function, so it spans the save that InitGoods makes.
    const fw::LooseCommit rows(
        "the inventory takes in the goods table's rows at its start; a first-start default");
    InitGoods();
}

void GameGoodsControl::OnDestroy() {
    auto& slot = studio::detail::World<ControlInstance>().control;
    // Only the control still in the slot may empty it; otherwise destroying an older one would
    // hide its successor from Instance().
    if (slot.get() == this) {
        slot = {};
    }
    fw::GameView::OnDestroy();
}

GameGoodsControl::GoodsMap& GameGoodsControl::GetGoods() {
    if (!recordStateModel) {
        engine::Debug::LogError("GameGoodsControl->GetGoods: no game record was injected");
        _noGoods.clear();
        return _noGoods;
    }
    return recordStateModel->gameGoods();
}

GameGoodsEntry* GameGoodsControl::GetGoodsByName(const std::string& name) {
    GoodsMap& goods = GetGoods();
    // A lookup with find, because indexing the map would add an empty entry for an unknown name.
    auto it = goods.find(name);
    return it == goods.end() ? nullptr : &it->second;
}

void GameGoodsControl::InitGoods() {
    if (!recordStateModel) {
        engine::Debug::LogError("GameGoodsControl->InitGoods: no game record was injected");
        return;
    }
    GoodsMap& goods = GetGoods();
    for (const std::string& type : GameGoodsConfig::gameGoodsTypes()) {
        // The factory is handed the current inventory because the assignment below replaces each
        // entry whole: the player's counts survive only if they come back in the built entries.
        auto built = GameGoodsFactory::CreateGoods(type, &goods);
        // A type the factory builds nothing for is passed over, and its entries already in the
        // inventory stay.
        if (!built) {
            continue;
        }
        for (const GamePlantData& entry : *built) {
            goods[entry.name] = GameGoodsEntry(entry);
        }
    }
    recordStateModel->SaveState();
    RecountSilo();
}

void GameGoodsControl::ForceInitGoods() {
    if (!recordStateModel) {
        engine::Debug::LogError("GameGoodsControl->ForceInitGoods: no game record was injected");
        return;
    }
    // With the map emptied first, the factory finds no counts to carry over, and names outside the
    // design tables disappear, which InitGoods alone would keep.
    recordStateModel->gameGoods() = GoodsMap{};
    InitGoods();
}

std::vector<GameGoodsEntry> GameGoodsControl::GetGoodsByType(const std::string& type) {
    std::vector<GameGoodsEntry> found;
    for (const auto& [name, entry] : GetGoods()) {
        if (entry.type == type) {
            found.push_back(entry);
        }
    }
    return found;
}

bool GameGoodsControl::HasEnoughCount(const std::string& name, int count) {
    const GameGoodsEntry* entry = GetGoodsByName(name);
    // An unknown name answers false even for a count of 0.
    return entry != nullptr && entry->count >= count;
}

bool GameGoodsControl::HasEnoughCount(const std::vector<GameGoodsData>& entries) {
    // A payment may name one goods twice (a recipe "Wheat:3;Wheat:3"): the take removes the sum, so
    // the sum is what must be held. Negative counts are skipped by the take and count as nothing.
    base::OrderedMap<std::string, std::int64_t> needed;
    // The sums are 64-bit because two int counts can overflow an int. With 5 Wheat held,
    // "Wheat:3;Wheat:3" needs 6 and is refused, though each entry alone would pass.
    for (const auto& entry : entries) {
        needed[entry.name] += std::max(entry.count, 0);
    }
    // An empty list passes. A name the inventory does not hold fails, even when its summed count
    // is 0.
    for (const auto& [name, count] : needed) {
        const GameGoodsEntry* held = GetGoodsByName(name);
        if (held == nullptr || held->count < count) {
            return false;
        }
    }
    return true;
}

bool GameGoodsControl::IncreaceGoods(const std::string& name, int count, bool checkCapacity) {
    const std::vector<GameGoodsData> entries{GameGoodsData(name, count)};
    if (checkCapacity) {
        return IncreaceGoods(entries);
    }
    ChangeGoodsCount(true, entries);
    // True here means that no room check refused; a name the inventory does not hold is only
    // logged.
    return true;
}

bool GameGoodsControl::IncreaceGoods(const std::vector<GameGoodsData>& entries) {
    // The whole list is checked before anything is added, so a list that does not fit adds none of
    // its entries.
    if (!HasEnoughCapacity(entries)) {
        return false;
    }
    ChangeGoodsCount(true, entries);
    return true;
}

bool GameGoodsControl::IncreaceGoodsWithOutCapacity(const std::vector<GameGoodsData>& entries) {
    ChangeGoodsCount(true, entries);
    return true;
}

bool GameGoodsControl::ReduceGoods(const std::string& name, int count) {
    return ReduceGoods(std::vector<GameGoodsData>{GameGoodsData(name, count)});
}

bool GameGoodsControl::ReduceGoods(const std::vector<GameGoodsData>& entries) {
    // This overload only logs and refuses when goods are short; the offer to buy belongs to the
    // map overload.
    if (!HasEnoughCount(entries)) {
        engine::Debug::LogError("数量不够，弹出商店弹窗");
        return false;
    }
    ChangeGoodsCount(false, entries);
    return true;
}

namespace {

// Takes checked goods and runs what they pay for in one player action: the goods and what they pay
// for (the writes of onComplete) reach the file in one commit.
bool PayGoodsThenRun(GameGoodsControl& control, const std::vector<GameGoodsData>& entries,
                     const std::function<void()>& onComplete) {
    // The goods go first, so onComplete already sees the reduced counts. The lambda captures by
    // reference and must not outlive this call.
    auto pay = [&] {
        control.ChangeGoodsCount(false, entries);
        if (onComplete) {
            onComplete();
        }
        return true;
    };
    // Without a record or its database there is no commit to wrap the payment in, so it runs
    // directly and answers true.
    if (!control.recordStateModel || !control.recordStateModel->_gameDB) {
        return pay();
    }
    PlayerAction action("pay goods", control.recordStateModel);
    return action.Commit(pay);
}

} // namespace

bool GameGoodsControl::ReduceGoods(const base::OrderedMap<std::string, int>& goods,
                                   std::function<void()> onComplete, std::function<bool()> precondition) {
    std::vector<GameGoodsData> entries;
    for (const auto& [name, count] : goods) {
        entries.emplace_back(name, count);
    }
    if (HasEnoughCount(entries)) {
        // Asked only once the goods are known to suffice and before anything is taken, so a
        // refusal leaves nothing to undo.
        if (precondition && !precondition()) {
            engine::Debug::LogWarning("GameGoodsControl->ReduceGoods: what the goods pay for is no longer "
                                      "possible; nothing was taken");
            return false;
        }
        return PayGoodsThenRun(*this, entries, onComplete);
    }
    // The callback runs after this call may have returned, so it holds copies of the entries and
    // both functions, and fetches the control through Instance() instead of capturing this.
    GameHooks::ShowBuyGoodsPopup(goods, [entries, onComplete, precondition](bool bought) {
        GameGoodsControl* control = GameGoodsControl::Instance();
        if (!bought || control == nullptr) {
            return;
        }
        // The popup added what was missing; anything that changed the inventory since must not
        // turn the payment into goods for free.
        if (!control->HasEnoughCount(entries)) {
            engine::Debug::LogError("GameGoodsControl->ReduceGoods: the goods bought no longer cover the "
                                    "payment; nothing was taken");
            return;
        }
        // The purchase can come after what it pays for went (the popup outlives the scene).
        if (precondition && !precondition()) {
            engine::Debug::LogWarning("GameGoodsControl->ReduceGoods: what the goods bought pay for is no "
                                      "longer possible; they stay in the inventory");
            return;
        }
        PayGoodsThenRun(*control, entries, onComplete);
    });
    // False means not paid yet: the payment may still follow from the popup. Work that depends on
    // it belongs in onComplete, not after a test of this result.
    return false;
}

bool GameGoodsControl::ReduceSignalGoods(const std::string& name, int count, std::function<void()> onComplete,
                                         std::function<bool()> precondition) {
    base::OrderedMap<std::string, int> goods;
    goods[name] = count;
    return ReduceGoods(goods, std::move(onComplete), std::move(precondition));
}

void GameGoodsControl::ChangeGoodsCount(bool increase, const std::vector<GameGoodsData>& entries) {
    // Entries apply one after another, so a name listed twice changes twice. An unknown name is
    // logged when adding and passed over silently when taking.
    for (const auto& change : entries) {
        GameGoodsEntry* entry = GetGoodsByName(change.name);
        if (entry == nullptr) {
            if (increase) {
                engine::Debug::LogWarning("GameGoodsControl->IncreaceGoods: the inventory holds no goods [" +
                                          change.name + "]; nothing was added");
            }
            continue;
        }
        if (change.count < 0) {
            engine::Debug::LogError(
                base::Format("GameGoodsControl->ChangeGoodsCount: [{0}] with the negative count "
                             "{1} is skipped",
                             change.name, change.count));
            continue;
        }
        // Computed in 64 bits and then clamped: taking 8 from 5 gives -3 and stores 0, and adding
        // 1 to 2147483647 stays there instead of wrapping. Negating the count cannot overflow,
        // since negative counts were skipped above.
        const std::int64_t next =
            static_cast<std::int64_t>(entry->count) + (increase ? change.count : -change.count);
        entry->count = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::numeric_limits<int>::max()));
    }
    // One save covers all entries, and the order matters: listeners are called last, when the
    // counts, the record and the silo's figure already agree.
    if (recordStateModel) {
        recordStateModel->SaveState();
    }
    RecountSilo();
    GameGoodsDefine::GoodsNumberChangeEvent().Dispatch();
    if (GameGoodsDefine::GoodsNumberChange().listenerCount() > 0) {
        GameGoodsDefine::GoodsNumberChange().Dispatch(increase);
    }
}

bool GameGoodsControl::HasEnoughCapacity(const std::vector<GameGoodsData>& entries) {
    std::int64_t total = 0;
    for (const auto& entry : entries) {
        // A negative count must not make room for another entry: 5 and -3 need 5 units, not 2.
        total += std::max(entry.count, 0);
    }
    // A total beyond the int range is cut to 2147483647, where a plain cast could turn it negative
    // and let it pass as fitting.
    return HasEnoughCapacity(
        static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max())));
}

bool GameGoodsControl::HasEnoughCapacity(int capacity) {
    return CheckRoom(capacity, RoomCheck::Popups);
}

bool GameGoodsControl::HasEnoughCapacityWithOutPopup(int capacity) {
    return CheckRoom(capacity, RoomCheck::NoPopups);
}

bool GameGoodsControl::CheckEnoughCapacity() {
    return CheckRoom(1, RoomCheck::OneMore);
}

bool GameGoodsControl::CheckRoom(int capacity, RoomCheck mode) {
    SiloModule* silo = siloModule.get();
    // With no silo to ask, the answer is no room, so checked additions are refused rather than let
    // through unlimited.
    if (silo == nullptr) {
        engine::Debug::LogError("GameGoodsControl->HasEnoughCapacity: no silo module; no room is known");
        return false;
    }
    const int used = silo->curCapacity;
    const int max = silo->GetMaxCapacity();
    const BuildingStateStruct* state = BuildingRecords().FindBuildingState(BuildingType::Silo);
    // A silo without a building state counts as level 0.
    const int level = state ? state->Level : 0;
    // Without the upgrade table the highest level becomes the smallest int, which keeps the
    // top-level branch below from being taken.
    GameUpgradesGLD* upgrades = GameAssetsControl::gameUpgradesGLD();
    const int highest = upgrades ? upgrades->GetBulidingUpgradeMaxLevel(static_cast<int>(BuildingType::Silo))
                                 : std::numeric_limits<int>::min();

    // Full at the top level: nothing the player can do but use goods.
    if (highest >= 2 && used >= max && level >= highest) {
        // Shown in every mode, and whatever amount was asked: at the top level with 200 of 200
        // used, even a request for 0 units is refused. Below the top level that same request would
        // pass.
        ShowPopup("SiloFullTipPopup");
        return false;
    }
    // With 95 of 100 used, 5 more units fit and 6 do not. The sum is 64-bit because the requested
    // amount can be as large as 2147483647. OneMore ignores the capacity argument.
    const bool noRoom =
        mode == RoomCheck::OneMore ? used >= max : static_cast<std::int64_t>(used) + capacity > max;
    // Tested before the general case, so that a silo already being upgraded gets the offer to
    // finish instead of the tip to upgrade.
    if (noRoom && state != nullptr && state->IsInUpgrade()) {
        engine::Debug::LogError("库存不足，谷仓正在升级");
        if (mode != RoomCheck::NoPopups) {
            // The popup's answer arrives through the callback, while this call still answers
            // false. Finishing the upgrade does not repeat the refused addition; the caller has to
            // try again.
            BuildingRecords().ShowBuildingUpgradePopup(*state, [](bool finished) {
                if (finished) {
                    BuildingRecords().RecoverBuildingUpgrade(BuildingType::Silo);
                }
            });
        }
        return false;
    }
    if (!noRoom) {
        return true;
    }
    engine::Debug::LogError("库存不足，弹出升级仓库弹窗");
    if (mode != RoomCheck::NoPopups) {
        ShowPopup("SiloTipUpdatePopup");
    }
    return false;
}

void GameGoodsControl::ShowPopup(const char* templatePath) {
    // Without a live popup manager nothing is shown, and the answer of the room check stays the
    // same.
    if (ComPopupManager* manager = ComPopupManager::Instance()) {
        manager->ShowPopupWithBase(templatePath, PrePopHideType::HideAll, nullptr);
    }
}

std::string GameGoodsControl::GetGoodsTxtBgName(const std::string& name) {
    std::string key;
    // "Snow Peas" becomes "snowpeas", which looks up "txt_goods_snowpeas". Only the blank
    // character is dropped.
    for (char c : name) {
        if (c != ' ') {
            // The cast to unsigned char is needed because tolower is undefined for negative
            // values, which a plain char can hold for non-ASCII bytes.
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return studio::GameLocalization::Get(base::Format("txt_goods_{0}", key));
}

// CheckRoom reads the silo's stored figure instead of summing the goods, so any change of the
// counts must be followed by this recount, or later room checks work with an outdated amount.
void GameGoodsControl::RecountSilo() {
    if (SiloModule* silo = siloModule.get()) {
        silo->UpgradeCurrentCapacity();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameGoodsControl)
