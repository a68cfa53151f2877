/*
 * Binds the store's signals, configuration and control into the module's container through paired
 * Init and Clean hooks. Each Init hook runs the base first and each Clean hook runs it last, so
 * teardown mirrors setup.
 */
#include "game/store/core/MirraStoreModule.h"

#include "game/store/core/MirraStoreConfigData.h"
#include "game/store/core/MirraStoreControl.h"
#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/inject/TypeRegistry.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"
#include "studio/core/util/MirraLoad.h"

#include <exception>

namespace game {

void MirraStoreModule::InitSignals() {
    studio::MirraModuleBase::InitSignals();
    Bind<studio::MirraStoreUpdateStateSignal>();
    Bind<StoreClickSignal>();
}

void MirraStoreModule::CleanSignals() {
    Unbind<studio::MirraStoreUpdateStateSignal>();
    Unbind<StoreClickSignal>();
    studio::MirraModuleBase::CleanSignals();
}

void MirraStoreModule::InitDatas() {
    studio::MirraModuleBase::InitDatas();
    bool registered = false;
    try {
        registered = inject::TypeRegistry::Find("IMirraStoreConfigData", StoreConfigTypeName) != nullptr;
    } catch (const std::exception&) {
        registered = false; // no game-specific configuration: the asset's serves
    }
    // The game's own type must be bound before the StuffBindType call below, which fills the
    // binding just when it is still free; in the other order the default would already hold the
    // place.
    if (registered) {
        BindType<IMirraStoreConfigData>(StoreConfigTypeName);
    }
    StuffBindType<IMirraStoreConfigData, MirraStoreConfigData>();
}

void MirraStoreModule::CleanDatas() {
    Unbind<IMirraStoreConfigData>();
    studio::MirraModuleBase::CleanDatas();
}

void MirraStoreModule::InitObjects() {
    studio::MirraModuleBase::InitObjects();
    // A control already sitting on this object is reused, so initialising again does not add a
    // second one.
    BindValue<MirraStoreControl>(studio::MirraLoad::GetOrAddComponent<MirraStoreControl>(gameObject()));
}

void MirraStoreModule::CleanObjects() {
    // This drops the binding alone; the control component itself is not removed from the object
    // here.
    Unbind<MirraStoreControl>();
    studio::MirraModuleBase::CleanObjects();
}

} // namespace game

HF_REGISTER_COMPONENT(game::MirraStoreModule)
