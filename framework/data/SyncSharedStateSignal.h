#pragma once
// Raised on the main thread by the server sync with the names of the shared-state tables it wrote rows to,
// only when that list is not empty. Shared-state models reload when their table is named. Bound as a
// cross-context singleton; the binder owns the one instance.

#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace fw {

class SyncSharedStateSignal : public inject::Signal<std::vector<std::string>> {};

} // namespace fw
