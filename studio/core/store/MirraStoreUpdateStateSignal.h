#pragma once
// MirraStoreUpdateStateSignal: owned states or prices of store items may have changed; store views,
// lock labels and the scenes refresh on it. Bound in the game context, which owns the one instance.

#include "runtime/inject/Signal.h"

namespace studio {

class MirraStoreUpdateStateSignal : public inject::Signal<> {};

} // namespace studio
