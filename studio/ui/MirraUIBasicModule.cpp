/*
 * Binds and unbinds the same two signals, so one added to InitSignals needs its counterpart in
 * CleanSignals.
 */
#include "studio/ui/MirraUIBasicModule.h"

#include "studio/ui/MirraUISignals.h"

namespace studio {

void MirraUIBasicModule::InitSignals() {
    Bind<MirraUIButtonClickSignal>();
    Bind<MirraUIButtonTriggerClickSignal>();
}

void MirraUIBasicModule::CleanSignals() {
    Unbind<MirraUIButtonClickSignal>();
    Unbind<MirraUIButtonTriggerClickSignal>();
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraUIBasicModule)
