/*
 * Extends the base module's set-up and clean-up steps with this module's own bindings. Each set-up
 * step runs the base step first and then binds, and each clean-up step unbinds first and then runs
 * the base step, so the bindings sit inside the base module's work.
 */
#include "online/save/CDPModule.h"

#include "online/save/game/CDPControl.h"
#include "online/save/game/CDPDataUpdatedSignal.h"
#include "online/save/game/CDPStateModel.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(online::CDPModule)

namespace online {

void CDPModule::InitSignals() {
    studio::MirraModuleBase::InitSignals();
    Bind<CDPDataUpdatedSignal>();
}

void CDPModule::CleanSignals() {
    Unbind<CDPDataUpdatedSignal>();
    studio::MirraModuleBase::CleanSignals();
}

void CDPModule::InitDatas() {
    studio::MirraModuleBase::InitDatas();
    Bind<CDPStateModel>();
}

void CDPModule::CleanDatas() {
    Unbind<CDPStateModel>();
    studio::MirraModuleBase::CleanDatas();
}

void CDPModule::InitObjects() {
    studio::MirraModuleBase::InitObjects();
    // A control already among the children is reused; adding another without this search would
    // leave two of them.
    CDPControl* control = gameObject()->GetComponentInChildren<CDPControl>(true);
    if (control == nullptr) {
        control = gameObject()->AddComponent<CDPControl>();
    }
    BindValue<CDPControl>(control);
}

void CDPModule::CleanObjects() {
    Unbind<CDPControl>();
    studio::MirraModuleBase::CleanObjects();
}

} // namespace online
