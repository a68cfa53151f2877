#pragma once
// How a facade of the publisher SDK bridge picks its implementation, once per engine world: the
// native SDK on a phone platform (through the service getter), the simulated one elsewhere, or
// none. A facade without an implementation answers its fixed defaults. Internal to the bridge.

#include "runtime/engine/core/Engine.h"

namespace platform::lmk {

enum class ImplKind { None, Native, Simulated };

// Picks for the facade (logs "<facade>::Impl: failed to create native impl" when the SDK does not
// hand out the service). offDevice is what the facade takes off the phone (Simulated or None).
ImplKind Choose(const char* facade, const char* getter, ImplKind offDevice);

// The state of one facade in the current engine world (a process-wide fallback without one).
template <class T> T& State() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<T>();
    }
    static T fallback;
    return fallback;
}

} // namespace platform::lmk
