#pragma once
// Where the studio's process-wide singleton state lives. The game runs one engine at a time, and
// every instance a singleton hands out (components, settings assets, plain managers) belongs to the
// world of that engine, so the state is a per-engine service: it goes away with its engine and a
// fresh engine (a new test, a restart) starts with no instances. Without an engine a single
// fallback state serves plain objects. Main thread only.

#include "runtime/engine/core/Engine.h"

namespace studio::detail {

// The state of type T for the current engine (created on first use), or the fallback one.
template <class T> T& World() {
    if (engine::Engine* e = engine::Engine::Current()) {
        return e->Service<T>();
    }
    static T fallback;
    return fallback;
}

} // namespace studio::detail
