#pragma once
// GameGoodsControl: the goods inventory (crops, seeds, water, building materials, fodder, smithy
// goods) and every operation on it. The inventory is the game record's map `_GameGoods`; this
// control never keeps it itself, so it follows the record through a cloud import. One component,
// created at start by GameGoodsModule and kept for the whole process; everybody reaches it through
// Instance(). An injected view: the context fills the record, the silo module and the dress state.
// Every change of the counts saves the record and raises GameGoodsDefine's notifications. Main
// thread only.

#include "framework/kernel/injection/GameView.h"
#include "game/core/GameGoodsData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/dress/GameDressStateModel.h"
#include "game/map/SiloModule.h"
#include "runtime/base/OrderedMap.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class GameGoodsControl : public fw::GameView {
    HF_COMPONENT(GameGoodsControl, "game::GameGoodsControl")
    HF_INJECTABLE(GameGoodsControl, fw::GameView);

public:
    using GoodsMap = base::OrderedMap<std::string, GameGoodsEntry>;

    GameGoodsControl() = default;
    GameGoodsControl(const GameGoodsControl& other) : fw::GameView(other) {}

    // The live control, or null before it was created (and after it was destroyed).
    static GameGoodsControl* Instance();

    HF_INJECT(std::shared_ptr<GameRecordStateModel>, recordStateModel);
    HF_INJECT(engine::Ref<SiloModule>, siloModule);
    HF_INJECT(std::shared_ptr<GameDressStateModel>, DressStateModel);

    // The inventory map itself (the record's). Needs the injected record.
    GoodsMap& GetGoods();
    // The entry under the name (the map's own, for use within the current call), or null.
    GameGoodsEntry* GetGoodsByName(const std::string& name);

    // The entry exists and holds at least the count.
    bool HasEnoughCount(const std::string& name, int count);
    // Every (name, count) is covered; false at the first entry missing or short.
    bool HasEnoughCount(const std::vector<GameGoodsData>& entries);

    // Adds the counts without any room check; true.
    bool IncreaceGoodsWithOutCapacity(const std::vector<GameGoodsData>& entries);

    // Changes the counts of the named entries up or down (clamped to 0 ..= 2147483647; names the
    // inventory does not hold are skipped), saves the record, lets the silo recount and raises the
    // notifications, also when nothing matched. For callers that checked the counts themselves.
    void ChangeGoodsCount(bool increase, const std::vector<GameGoodsData>& entries);

    void Awake() override;
    void OnDestroy() override;

private:
    void RecountSilo();
};

} // namespace game
