#pragma once
// Raised on the main thread by the server sync with the ids of the `state` rows it replaced, only when that
// list is not empty. State models reload when their own id is named. Bound as a cross-context singleton; the
// binder owns the one instance.

#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace fw {

class SyncStatesSignal : public inject::Signal<std::vector<std::string>> {};

} // namespace fw
