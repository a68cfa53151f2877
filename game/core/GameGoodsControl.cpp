#include "game/core/GameGoodsControl.h"

#include "game/core/GameGoodsDefine.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

namespace {

struct ControlInstance {
    engine::Ref<GameGoodsControl> control;
};

GameGoodsControl::GoodsMap& EmptyGoods() {
    static GameGoodsControl::GoodsMap empty;
    empty.clear();
    return empty;
}

} // namespace

GameGoodsControl* GameGoodsControl::Instance() {
    return studio::detail::World<ControlInstance>().control.get();
}

void GameGoodsControl::Awake() {
    studio::detail::World<ControlInstance>().control = engine::Ref<GameGoodsControl>(this);
    fw::GameView::Awake();
}

void GameGoodsControl::OnDestroy() {
    auto& slot = studio::detail::World<ControlInstance>().control;
    if (slot.get() == this) {
        slot = {};
    }
    fw::GameView::OnDestroy();
}

GameGoodsControl::GoodsMap& GameGoodsControl::GetGoods() {
    if (!recordStateModel) {
        engine::Debug::LogError("GameGoodsControl->GetGoods: no game record was injected");
        return EmptyGoods();
    }
    return recordStateModel->gameGoods();
}

GameGoodsEntry* GameGoodsControl::GetGoodsByName(const std::string& name) {
    GoodsMap& goods = GetGoods();
    auto it = goods.find(name);
    return it == goods.end() ? nullptr : &it->second;
}

bool GameGoodsControl::HasEnoughCount(const std::string& name, int count) {
    const GameGoodsEntry* entry = GetGoodsByName(name);
    return entry != nullptr && entry->count >= count;
}

bool GameGoodsControl::HasEnoughCount(const std::vector<GameGoodsData>& entries) {
    for (const auto& entry : entries) {
        if (!HasEnoughCount(entry.name, entry.count)) {
            return false;
        }
    }
    return true;
}

bool GameGoodsControl::IncreaceGoodsWithOutCapacity(const std::vector<GameGoodsData>& entries) {
    ChangeGoodsCount(true, entries);
    return true;
}

void GameGoodsControl::ChangeGoodsCount(bool increase, const std::vector<GameGoodsData>& entries) {
    for (const auto& change : entries) {
        GameGoodsEntry* entry = GetGoodsByName(change.name);
        if (entry == nullptr) {
            continue;
        }
        const std::int64_t next =
            static_cast<std::int64_t>(entry->count) + (increase ? change.count : -change.count);
        entry->count = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::numeric_limits<int>::max()));
    }
    if (recordStateModel) {
        recordStateModel->SaveState();
    }
    RecountSilo();
    GameGoodsDefine::GoodsNumberChangeEvent().Dispatch();
    if (GameGoodsDefine::GoodsNumberChange().listenerCount() > 0) {
        GameGoodsDefine::GoodsNumberChange().Dispatch(increase);
    }
}

void GameGoodsControl::RecountSilo() {
    if (SiloModule* silo = siloModule.get()) {
        silo->UpgradeCurrentCapacity();
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameGoodsControl)
