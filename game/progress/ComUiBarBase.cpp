/*
 * Backs the heads-up bars with one live bar per concrete class, kept in a per-world map keyed by
 * dynamic type. Registering claims the slot and shows the record's value; a second bar of the same
 * class destroys itself. Saving and showing are separate: AddValueForSave changes the record,
 * while AddValueForEffect ignores its amount and only rereads it.
 */
#include "game/progress/ComUiBarBase.h"

#include "runtime/engine/core/ComponentType.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

namespace game {

namespace {
struct BarInstances {
    std::map<std::type_index, engine::Ref<ComUiBarBase>> slots;
};
} // namespace

engine::Ref<ComUiBarBase>& ComUiBarBase::Slot(std::type_index type) {
    return studio::detail::World<BarInstances>().slots[type];
}

ComUiBarBase* ComUiBarBase::Claimed(std::type_index type) {
    ComUiBarBase* bar = Slot(type).get();
    return bar != nullptr && !bar->IsDestroyPending() ? bar : nullptr;
}

void ComUiBarBase::OnRegister() {
    fw::GameView::OnRegister();
    ComUiBarBase* current = Claimed(typeid(*this));
    if (current != nullptr && current != this) {
        engine::Object::Destroy(this);
        return;
    }
    Slot(typeid(*this)) = engine::Ref<ComUiBarBase>(this);
    RefreshValue();
}

void ComUiBarBase::OnUnRegister() {
    // A rejected duplicate also unregisters, so only the slot's holder may empty it.
    if (Slot(typeid(*this)).get() == this) {
        Slot(typeid(*this)) = {};
    }
    fw::GameView::OnUnRegister();
}

// Sums in 64 bits and clamps, so a large reward cannot wrap negative: 2147483600 plus 100 gives
// 2147483647.
int ComUiBarBase::Added(GameRecordStateModel& record, int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(ReadValue(record)) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void ComUiBarBase::AddValueForSave(int pValue) {
    if (!recordStateModel) {
        return;
    }
    WriteValue(*recordStateModel, Added(*recordStateModel, pValue));
    recordStateModel->SaveState();
}

void ComUiBarBase::AddValueForEffect(int) {
    RefreshValue();
}

void ComUiBarBase::RefreshValue() {
    if (recordStateModel) {
        _shownValue = ReadValue(*recordStateModel);
    }
}

} // namespace game

HF_REGISTER_COMPONENT(game::ComUiBarBase)
