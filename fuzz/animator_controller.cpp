// Animator controllers and clips are JSON resources that bundles may carry: any text must either
// fill the controller or fail with an exception naming the fault (the loader catches std::exception
// and logs it); nothing may crash, and a controller that loaded must answer its lookups.

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/Debug.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::Debug::set_logEnabled(false);
        return true;
    }();
    (void)quiet;

    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        return 0;
    }
    {
        engine::AnimatorController controller;
        try {
            engine::AnimatorController::ReadJson(json, controller);
            for (const auto& p : controller.parameters()) {
                (void)controller.FindParameter(p.nameHash());
            }
            // A loaded controller only refers to states, parameters and clips it has: the animator
            // indexes with these without checking.
            const int params = static_cast<int>(controller.parameters().size());
            auto checkTransition = [&](const engine::AnimatorStateTransition& t, int states) {
                if (t.destination != engine::AnimatorStateTransition::kExitState &&
                    (t.destination < 0 || t.destination >= states)) {
                    std::abort();
                }
                for (const auto& c : t.conditions) {
                    if (c.parameter < 0 || c.parameter >= params) {
                        std::abort();
                    }
                }
            };
            for (const auto& layer : controller.layers()) {
                const int states = static_cast<int>(layer.states.size());
                if (states > 0 && (layer.defaultState < 0 || layer.defaultState >= states)) {
                    std::abort();
                }
                for (const auto& state : layer.states) {
                    if (state.clip == nullptr || state.speedParameter < -1 ||
                        state.speedParameter >= params) {
                        std::abort();
                    }
                    for (const auto& t : state.transitions) {
                        checkTransition(t, states);
                    }
                    (void)layer.FindState(state.nameHash);
                }
                for (const auto& t : layer.anyStateTransitions) {
                    checkTransition(t, states);
                }
            }
            (void)controller.FindClip("horse@run");
            (void)controller.animationClips();
        } catch (const std::exception&) {
        }
    }
    {
        engine::AnimationClip clip;
        try {
            engine::AnimationClip::ReadJson(json, clip);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
