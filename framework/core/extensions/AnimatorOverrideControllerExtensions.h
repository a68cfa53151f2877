#pragma once
// Reading an animation override controller's clip pairs: a text dump for logs and the pairs that
// really replace a clip. The controller belongs to the engine's assets; main thread only.

#include "framework/core/extensions/Generator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"

#include <string>

namespace fw {

struct AnimatorOverrideControllerExtensions {
    using ClipPair = engine::AnimatorOverrideController::ClipPair;

    // "{base} => {override}\n" per pair in the controller's order, "null" for an absent clip;
    // empty without pairs.
    static std::string GetDump(const engine::AnimatorOverrideController* controller);
    // Lazily, the pairs whose override is set and differs from the base clip. Each step reads the
    // controller as it is then.
    static Generator<ClipPair> GetActivePairs(const engine::AnimatorOverrideController* controller);
};

} // namespace fw
