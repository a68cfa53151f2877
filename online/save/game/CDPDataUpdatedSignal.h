#pragma once
// CDPDataUpdatedSignal: another device's progress waits in the cross-device store and differs from
// this device's; the map asks the player which to keep. Bound by CDPModule.

#include "runtime/inject/Signal.h"

namespace online {

class CDPDataUpdatedSignal : public inject::Signal<> {};

} // namespace online
