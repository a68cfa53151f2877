#pragma once
// AttInitializer: a start-up task of the tracking-consent module; it has nothing to prepare, so it
// reports Done (true) one frame after it was asked. A component; owned by the engine.

#include "runtime/base/Event.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/routines/Routine.h"

namespace platform {

class AttInitializer : public engine::MonoBehaviour {
    HF_COMPONENT(AttInitializer, "platform::AttInitializer")
public:
    AttInitializer() = default;
    AttInitializer(const AttInitializer& other) : engine::MonoBehaviour(other) {}

    // Raising it without listeners does nothing.
    base::Event<bool> Done;

    void Init();
    engine::Routine InitAsync();
};

} // namespace platform
