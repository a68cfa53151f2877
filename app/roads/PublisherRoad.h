#pragma once
// PublisherRoad: what the headless run shows of the publisher SDK bridge: its set-up (the
// receivers added to "LMPluginsGameObject" and the names not found; skipped when the start chain
// has set it up already) and one remote value read through the remote configuration with its
// time-out. Each step logs what it saw.

#include "runtime/engine/routines/Routine.h"

namespace app {

class PublisherRoad {
public:
    static engine::Routine Run();
};

} // namespace app
