#pragma once
// AttInitializer: a start-up task of the tracking-consent module; it has nothing to prepare, so it
// reports Done (true) one frame after it was asked. A component; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

namespace platform {

// What an AttInitializer holds once it runs; a clone of its template starts without it.
struct AttInitializerRun {
    // Raising it without listeners does nothing.
    base::Event<bool> Done;
};

class AttInitializer : public engine::MonoBehaviour,
                       public base::FreshOnCopyFields<AttInitializerRun> {
    HF_COMPONENT(AttInitializer, "platform::AttInitializer")
public:
    AttInitializer() = default;
    AttInitializer(const AttInitializer&) = default;

    void Init();
    engine::Routine InitAsync();
};

} // namespace platform
