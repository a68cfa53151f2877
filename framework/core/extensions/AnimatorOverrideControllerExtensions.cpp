/*
 * Reads an override controller's clip pairs, either into one text at once or as a sequence that a
 * consumer pulls one pair at a time.
 */
#include "framework/core/extensions/AnimatorOverrideControllerExtensions.h"

#include "runtime/engine/anim/AnimationClip.h"

#include <cstddef>

namespace fw {

namespace {

// Gives a null clip a printable name, so GetDump can write a line for a pair whose override is not
// set.
std::string ClipName(const engine::AnimationClip* clip) {
    return clip != nullptr ? clip->name() : "null";
}

} // namespace

std::string
AnimatorOverrideControllerExtensions::GetDump(const engine::AnimatorOverrideController* controller) {
    std::string out;
    for (const auto& [from, to] : controller->GetOverrides()) {
        out += ClipName(from) + " => " + ClipName(to) + "\n";
    }
    return out;
}

// The generator holds the bare pointer while suspended, so the controller must outlive it.
Generator<AnimatorOverrideControllerExtensions::ClipPair>
AnimatorOverrideControllerExtensions::GetActivePairs(const engine::AnimatorOverrideController* controller) {
    // The pairs are read again at each step, so a change between two steps is seen.
    for (std::size_t i = 0;; ++i) {
        const auto pairs = controller->GetOverrides();
        if (i >= pairs.size()) {
            co_return;
        }
        const ClipPair pair = pairs[i];
        if (pair.second != nullptr && pair.second != pair.first) {
            co_yield pair;
        }
    }
}

} // namespace fw
