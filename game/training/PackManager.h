#pragma once
// PackManager: the free ride's saddle bag. It holds the goods picked during one ride as stacks of
// one goods kind (a slot each, up to the level's stack size), refuses what does not fit, lets the
// player throw stacks out and buy the next bag level, and turns the contents into the ride's
// reward. The contents live for one ride; only the bag level is saved (the game save's PackLevel).
// The free-ride scene module adds it to its own object and binds it; the engine owns it.

#include "game/core/GameGoodsData.h"
#include "game/core/GameRewardData.h"
#include "game/training/BagData.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/inject/Signal.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameSaveModule;

// What a PackManager holds once it runs; a clone of its template starts without it.
struct PackManagerRun {
    inject::Signal<std::shared_ptr<GameGoodsData>> AddNewCollection;
    inject::Signal<std::shared_ptr<GameGoodsData>> ReduceCollection;
    inject::Signal<std::shared_ptr<GameGoodsData>> UpdateCollection;
    inject::Signal<> OnBagUpgrade;
    inject::Signal<> OnPickCollection;
    inject::Signal<> OnBagIsFull;
    std::vector<std::shared_ptr<GameGoodsData>> PackItemList;
    int PackSize = 0;
    BagData bagData;
    std::optional<BagData> NextLevelBagData;
    int BagLevel = 0;
    int Aggregated = 1;
    std::shared_ptr<GameSaveModule> gameSaveModule;
};

class PackManager : public engine::MonoBehaviour, public base::FreshOnCopyFields<PackManagerRun> {
    HF_COMPONENT(PackManager, "game::PackManager")

public:
    using Stack = std::shared_ptr<GameGoodsData>;

    PackManager() = default;
    PackManager(const PackManager&) = default;

    // A new stack was created / a stack was thrown out / a stack's count changed (null: the bag
    // refused goods).
    // Sent at the start of every addition.

    // Reads the saved level and its row. A level without a row gives a bag without slots (logged).
    void InitBagData();
    // Adds the goods: first to a stack of that name with room, then as new stacks while slots are
    // free. True when everything fitted; otherwise false with what did not fit in `residue`.
    bool AddGoods(const std::string& name, int count, int& residue);
    // The first stack of that name with room, or null.
    Stack GetItemData(const std::string& name) const;
    // Fills free slots with new stacks; returns what is left.
    int DoAddNewCollection(const std::string& name, int count);
    // Throws the stack out (a null one changes nothing).
    void ReduceGoods(const Stack& stack);
    // Buys the next level with the current row's currency and reports the spending to analytics.
    // False (nothing taken) without a next level or game save, with an unknown currency or when the
    // wallet is short (its shortage popup opens).
    bool DoBagUpgrade();
    // The summed contents by goods name, and "XP" with the experience.
    GameRewardData GetResultRewardData(int experience) const;

    // The analytics button of a paid upgrade.
    static constexpr const char* kUpgradeButtonId = "TrailRidingBagUpgrade";

protected:
    void Start() override;

private:
    void SendUpgradeTransaction(const std::string& currency, int cost);
};

} // namespace game
