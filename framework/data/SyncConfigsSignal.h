#pragma once
// Raised on the main thread by the server sync with the names of the configuration tables it wrote rows to (a
// name once per row), only when that list is not empty. Configuration models reload when their table is
// named. Bound as a cross-context singleton; the binder owns the one instance.

#include "runtime/inject/Signal.h"

#include <string>
#include <vector>

namespace fw {

class SyncConfigsSignal : public inject::Signal<std::vector<std::string>> {};

} // namespace fw
