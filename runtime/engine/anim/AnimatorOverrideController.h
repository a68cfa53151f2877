#pragma once
// AnimatorOverrideController: plays the state machine of another controller with some of its clips
// replaced by others (a rider's clips over the shared rider controller). Loaded from a JSON
// resource:
//
//   { "controller": "Animator/GirlBase",
//     "overrides": [ {"original": "girl@run", "override": "Anim/girl_competition_run"} ],
//     "clips": [ {"name": "girl_jump_big", "length": 1.2} ] }
//
// "override" names a clip defined in this file's "clips", else an AnimationClip resource path.
// An override controller made in code starts empty. An engine asset; it owns the clips its own
// file defines, and refers to the others.

#include "runtime/engine/anim/RuntimeAnimatorController.h"
#include "runtime/engine/core/Ref.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AnimationClip;

class AnimatorOverrideController : public RuntimeAnimatorController {
public:
    using ClipPair = std::pair<AnimationClip*, AnimationClip*>; // (original, override or null)

    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(RuntimeAnimatorController* controller);
    ~AnimatorOverrideController() override;

    std::string GetTypeName() const override { return "engine::AnimatorOverrideController"; }

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Changing the controller drops the overrides of clips the new one does not have.
    void set_runtimeAnimatorController(RuntimeAnimatorController* controller);

    // The override of the controller's clip of that name (null when none or no such clip).
    AnimationClip* operator[](std::string_view originalClipName) const;
    // Sets or clears (null) the override of the controller's clip of that name; a name the
    // controller lacks is logged and ignored.
    void Set(std::string_view originalClipName, AnimationClip* overrideClip);
    void Set(AnimationClip* originalClip, AnimationClip* overrideClip);

    // One pair per clip of the controller, in the controller's clip order.
    std::vector<ClipPair> GetOverrides() const;
    void ApplyOverrides(const std::vector<ClipPair>& overrides);
    int overridesCount() const;

    std::vector<AnimationClip*> animationClips() const override;
    const AnimatorController* stateMachine() const override;
    AnimationClip* ResolveClip(AnimationClip* original) const override;

    // Fills the override controller from its JSON; throws std::runtime_error naming the fault.
    static void ReadJson(const nlohmann::json& json, AnimatorOverrideController& controller);

private:
    Ref<RuntimeAnimatorController> controller_;
    std::vector<std::pair<Ref<AnimationClip>, Ref<AnimationClip>>> overrides_;
    std::vector<ObjectHandle> ownedClips_;
};

} // namespace engine
