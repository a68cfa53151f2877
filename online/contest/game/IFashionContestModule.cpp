/*
 * Holds one slot per engine world with the running module and the A/B switch. The setters write
 * the slot and the getters read it, with no link between the two fields, so changing or clearing
 * the module leaves the switch as it was.
 */
#include "online/contest/game/IFashionContestModule.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct FashionContestModuleSlot {
    engine::Ref<IFashionContestModule> running;
    bool abTestRecordEnabled = false;
};

FashionContestModuleSlot& Slot() {
    return studio::detail::World<FashionContestModuleSlot>();
}
} // namespace

IFashionContestModule* IFashionContestModule::Running() {
    return Slot().running.get();
}

void IFashionContestModule::set_Running(IFashionContestModule* module) {
    // The interface does not derive from engine::Object, so the concrete type is checked at run
    // time; a null module passes and clears the slot.
    if (module != nullptr && dynamic_cast<const engine::Object*>(module) == nullptr) {
        engine::Debug::LogError(
            "IFashionContestModule::set_Running: the module is not an engine object; none runs");
        Slot().running = nullptr;
        return;
    }
    Slot().running = module;
}

bool IFashionContestModule::ABTestRecordEnabled() {
    return Slot().abTestRecordEnabled;
}

void IFashionContestModule::set_ABTestRecordEnabled(bool enabled) {
    Slot().abTestRecordEnabled = enabled;
}

} // namespace online
