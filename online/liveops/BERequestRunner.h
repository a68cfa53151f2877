#pragma once
// BERequestRunner: the persistent object that hosts the live-operations backend's routines (its
// decision-point requests), since the backend's controls are plain objects. A component singleton:
// the engine owns it; it lives across scenes until the engine ends.

#include "runtime/engine/routines/Routine.h"
#include "studio/core/singleton/MonoSingleton.h"

namespace online {

class BERequestRunner : public studio::MonoDefaultSingleton<BERequestRunner> {
    HF_COMPONENT(BERequestRunner, "online::BERequestRunner")
public:
    BERequestRunner() = default;
    BERequestRunner(const BERequestRunner& other) = default;

    // Runs the start-up decision point: waits for the campaign engine, then for the request lock,
    // asks, and releases the lock on the answer, a failure or the time-out.
    engine::Routine RunStartupRequest();
};

} // namespace online
