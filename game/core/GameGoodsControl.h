#pragma once
// GameGoodsControl: the goods inventory (crops, seeds, water, building materials, fodder, smithy
// goods) and every operation on it. The inventory is the game record's map `_GameGoods`; this
// control never keeps it itself, so it follows the record through a cloud import. One component,
// created at start by GameGoodsModule and kept for the whole process; everybody reaches it through
// Instance(). An injected view: the context fills the record, the silo module and the dress state.
// Every change of the counts saves the record and raises GameGoodsDefine's notifications. Main
// thread only.

#include "framework/core/collections/Pair.h"
#include "framework/kernel/injection/GameView.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRewardData.h"
#include "game/core/GameDressStateModel.h"
#include "game/core/SiloModule.h"
#include "game/core/BEGrantData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/base/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What a GameGoodsControl is given when it registers; a clone of its template starts without it.
struct GameGoodsControlInjected {
    std::shared_ptr<GameRecordStateModel> recordStateModel;
    engine::Ref<SiloModule> siloModule;
    std::shared_ptr<GameDressStateModel> DressStateModel;
};

struct GameGoodsControlHeld {
    // What GetGoods answers without a record: an empty map, emptied again at every call.
    base::OrderedMap<std::string, GameGoodsEntry> _noGoods;
};

class GameGoodsControl : public fw::GameView,
                         public base::FreshOnCopyFields<GameGoodsControlInjected>,
                         private base::FreshOnCopyFields<GameGoodsControlHeld> {
    HF_COMPONENT(GameGoodsControl, "game::GameGoodsControl")
    HF_INJECTABLE(GameGoodsControl, fw::GameView);

public:
    using GoodsMap = base::OrderedMap<std::string, GameGoodsEntry>;

    GameGoodsControl() = default;
    GameGoodsControl(const GameGoodsControl&) = default;

    // The live control, or null before it was created (and after it was destroyed).
    static GameGoodsControl* Instance();

    HF_INJECT_HELD(std::shared_ptr<GameRecordStateModel>, recordStateModel);
    HF_INJECT_HELD(engine::Ref<SiloModule>, siloModule);
    HF_INJECT_HELD(std::shared_ptr<GameDressStateModel>, DressStateModel);

    // Refreshes the inventory from the design tables (every configured goods item as a plant
    // record, keeping the player's counts; names the tables do not list stay as they are), saves
    // the record and lets the silo recount.
    void InitGoods();
    // Empties the inventory, then refreshes it: every configured goods item restarts at its
    // starting amount; saves.
    void ForceInitGoods();

    // The inventory map itself (the record's, for use within the current call).
    GoodsMap& GetGoods();
    // The entry under the name (the map's own, for use within the current call), or null.
    GameGoodsEntry* GetGoodsByName(const std::string& name);
    // Copies of the entries of that type, in map order.
    std::vector<GameGoodsEntry> GetGoodsByType(const std::string& type);

    // The entry exists and holds at least the count.
    bool HasEnoughCount(const std::string& name, int count);
    // Every (name, count) is covered; false at the first entry missing or short.
    bool HasEnoughCount(const std::vector<GameGoodsData>& entries);

    // With the check: IncreaceGoods of the one entry; without: adds it and answers true.
    bool IncreaceGoods(const std::string& name, int count, bool checkCapacity = true);
    // Adds the entries when the silo has room for them (true); false, nothing changed, otherwise
    // (the room check may open the silo popups).
    bool IncreaceGoods(const std::vector<GameGoodsData>& entries);
    // Adds the counts without any room check; true.
    bool IncreaceGoodsWithOutCapacity(const std::vector<GameGoodsData>& entries);

    bool ReduceGoods(const std::string& name, int count);
    // Takes the entries when the inventory covers them (true); false, nothing changed, otherwise.
    bool ReduceGoods(const std::vector<GameGoodsData>& entries);
    // Take or offer to buy: with enough goods, takes them and runs the action in one commit, and
    // answers whether that commit held (a refused commit takes none and stores nothing of it).
    // Otherwise opens the buy-goods popup for the map and answers false; when the player buys
    // there, the goods are taken and the action runs then. Before the goods are taken (at once or
    // after the purchase, which may come after the caller's scene is gone) `precondition`, when
    // given, is asked: false takes nothing and runs nothing (what was bought stays in the inventory).
    bool ReduceGoods(const base::OrderedMap<std::string, int>& goods, std::function<void()> onComplete,
                     std::function<bool()> precondition = {});
    bool ReduceSignalGoods(const std::string& name, int count, std::function<void()> onComplete,
                           std::function<bool()> precondition = {});

    // Changes the counts of the named entries up or down (clamped to 0 ..= 2147483647; names the
    // inventory does not hold and negative counts are skipped, logged), saves the record, lets the
    // silo recount and raises the notifications, also when nothing matched. For callers that
    // checked the counts themselves.
    void ChangeGoodsCount(bool increase, const std::vector<GameGoodsData>& entries);

    // Room for the entries' total count.
    bool HasEnoughCapacity(const std::vector<GameGoodsData>& entries);
    // Room for `capacity` more units. A full silo at its top level shows "SiloFullTipPopup"; a silo
    // being upgraded offers to finish the upgrade ("ComSiloUpdatePopup"); any other lack of room
    // shows "SiloTipUpdatePopup". False in all three cases.
    bool HasEnoughCapacity(int capacity);
    // The same answers; only the full-at-the-top-level popup is shown.
    bool HasEnoughCapacityWithOutPopup(int capacity);
    // Room for one more unit, with the popups.
    bool CheckEnoughCapacity();

    // --- Rewards (everything granted is saved before the call returns) ---
    // Grants a bundle: the clothing won (owned in the dress state, marked new, the horse-hair
    // category opened by a horse-hair item, one new-items signal), then every entry of rewardDic as
    // the single-entry grant below; the unlock lists are not granted. Saves the record once.
    void SaveRewardData(const GameRewardData& reward, bool updateEffect = false, bool respectMaximum = true);
    // Grants one (key, amount): a currency, experience or skill key through its heads-up bar when
    // that is on screen (animated with updateEffect), else straight into the record; energy capped
    // at the larger of energyMax and the energy before unless respectMaximum is false; goods keys
    // into the inventory without a room check; clothing and decoration keys are skipped. A negative
    // amount is refused (logged): a reward never takes anything away. The player's profile is
    // uploaded after the entry.
    void SaveRewardData(const fw::Pair<std::string, int>& entry, bool updateEffect = false,
                        bool respectMaximum = true);

    // The analytics transaction of a received bundle: its goods as "resources" items and its energy,
    // coins and gems as virtual currencies, linked to the mission of the current task; nothing when
    // the bundle holds none of these.
    void SendDDNAByRewardData(const GameRewardData& reward);

    // Every id is owned in the dress state (true for no ids).
    bool IsPurchasedItems(const std::vector<std::string>& itemIds);
    // The outfit pack of that id was bought, or every clothing item of its outfit is owned (true for
    // an empty id).
    bool IsPurchasedCollectionId(const std::string& collectionId);
    // The clothing of a backend package's grants is owned: true for no grants; else false when no
    // grant is a clothing grant or one of them is not owned yet.
    bool IsPurchasedGrantDatas(const std::vector<game::BEGrantData>& grants);

    // The localised name of a goods item: "txt_goods_" + the name without blanks, in lower case.
    static std::string GetGoodsTxtBgName(const std::string& name);

    void Awake() override;
    void OnDestroy() override;

protected:
    // Registered with the context (its collaborators are injected): the refresh runs.
    void OnRegister() override;

private:
    enum class RoomCheck { Popups, NoPopups, OneMore };
    bool CheckRoom(int capacity, RoomCheck mode);
    void ShowPopup(const char* templatePath);
    // One reward entry, without the final save.
    void GrantEntry(const std::string& key, int amount, bool updateEffect, bool respectMaximum);
    void RecountSilo();
};

} // namespace game
