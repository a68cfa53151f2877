/*
 * Plays another controller's state machine with some of its clips swapped. The state machine is
 * asked of the base controller, which may itself be an override, and the swaps are pairs of
 * original and replacement that ResolveClip applies when a clip is to be played. A pair without a
 * replacement counts as not overridden. Clips described in its own JSON belong to this object and
 * are freed with it, while replacements from elsewhere are only referred to.
 */
#include "runtime/engine/anim/AnimatorOverrideController.h"

#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/ObjectRegistry.h"
#include "runtime/engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(RuntimeAnimatorController* controller)
    : controller_(controller) {}

// Only clips read from this controller's own "clips" list are freed; those handed in through Set
// or loaded as resources are left alone.
AnimatorOverrideController::~AnimatorOverrideController() {
    if (ObjectRegistry* reg = ObjectRegistry::Current()) {
        for (ObjectHandle h : ownedClips_) {
            reg->Free(h);
        }
    }
}

// Overrides survive a change of controller where the new one has the very same clip object; a clip
// that only shares the name does not count. A null controller drops them all.
void AnimatorOverrideController::set_runtimeAnimatorController(RuntimeAnimatorController* controller) {
    controller_ = controller;
    const std::vector<AnimationClip*> clips =
        controller ? controller->animationClips() : std::vector<AnimationClip*>{};
    std::erase_if(overrides_, [&](const auto& pair) {
        return std::find(clips.begin(), clips.end(), pair.first.get()) == clips.end();
    });
}

const AnimatorController* AnimatorOverrideController::stateMachine() const {
    const RuntimeAnimatorController* base = controller_.get();
    // An override of an override plays the innermost state machine; a loop of them plays none.
    return base != nullptr && base != this ? base->stateMachine() : nullptr;
}

// The base's swap comes first and the pairs here are matched against its result: if the base turns
// A into B and this one holds B to C, A plays as C. A pair with no replacement is passed over, so
// the clip comes back as the base left it.
AnimationClip* AnimatorOverrideController::ResolveClip(AnimationClip* original) const {
    const RuntimeAnimatorController* base = controller_.get();
    if (base != nullptr && base != this) {
        original = base->ResolveClip(original);
    }
    for (const auto& [from, to] : overrides_) {
        if (from.get() == original && to) {
            return to.get();
        }
    }
    return original;
}

// Lists the clips that will really play, each once: with originals A, B and C, and both A and B
// replaced by X, the result is X, C.
std::vector<AnimationClip*> AnimatorOverrideController::animationClips() const {
    std::vector<AnimationClip*> out;
    if (const AnimatorController* sm = stateMachine()) {
        for (AnimationClip* clip : sm->animationClips()) {
            AnimationClip* played = ResolveClip(clip);
            if (std::find(out.begin(), out.end(), played) == out.end()) {
                out.push_back(played);
            }
        }
    }
    return out;
}

// Null means either that there is no pair for the name or that its replacement is empty.
// Replacements made by the base controller are not seen here.
AnimationClip* AnimatorOverrideController::operator[](std::string_view originalClipName) const {
    for (const auto& [from, to] : overrides_) {
        if (from && from->name() == originalClipName) {
            return to.get();
        }
    }
    return nullptr;
}

// The name is looked up among the clips of the innermost state machine, so names of replacement
// clips in an override below are not found.
void AnimatorOverrideController::Set(std::string_view originalClipName, AnimationClip* overrideClip) {
    const AnimatorController* sm = stateMachine();
    AnimationClip* original = sm ? sm->FindClip(originalClipName) : nullptr;
    if (original == nullptr) {
        Debug::LogWarning("AnimatorOverrideController '" + name() + "': the controller has no clip '" +
                              std::string(originalClipName) + "' to override",
                          this);
        return;
    }
    Set(original, overrideClip);
}

// Keeps one pair per original, so a second call replaces the first. A null replacement leaves the
// pair in place but turns the override off. The original is not checked against the controller's
// clips.
void AnimatorOverrideController::Set(AnimationClip* originalClip, AnimationClip* overrideClip) {
    if (originalClip == nullptr) {
        return;
    }
    for (auto& pair : overrides_) {
        if (pair.first.get() == originalClip) {
            pair.second = overrideClip;
            return;
        }
    }
    overrides_.emplace_back(originalClip, overrideClip);
}

// Gives one pair for each clip of the state machine, null where nothing replaces it: with clips
// run and jump and only jump replaced by hop, the result is (run, null), (jump, hop). The list can
// be edited and handed back to ApplyOverrides.
std::vector<AnimatorOverrideController::ClipPair> AnimatorOverrideController::GetOverrides() const {
    std::vector<ClipPair> out;
    if (const AnimatorController* sm = stateMachine()) {
        for (AnimationClip* clip : sm->animationClips()) {
            AnimationClip* to = nullptr;
            for (const auto& [from, over] : overrides_) {
                if (from.get() == clip) {
                    to = over.get();
                }
            }
            out.emplace_back(clip, to);
        }
    }
    return out;
}

// Merges into the present overrides: originals not in the list keep theirs, and pairs with a null
// original are skipped by Set.
void AnimatorOverrideController::ApplyOverrides(const std::vector<ClipPair>& overrides) {
    for (const auto& [from, to] : overrides) {
        Set(from, to);
    }
}

// Counts the clips that can be overridden, as many as GetOverrides returns, not those that are.
int AnimatorOverrideController::overridesCount() const {
    const AnimatorController* sm = stateMachine();
    return sm ? static_cast<int>(sm->animationClips().size()) : 0;
}

void AnimatorOverrideController::ReadJson(const nlohmann::json& j, AnimatorOverrideController& c) {
    if (!j.is_object()) {
        throw std::runtime_error("an override controller must be a JSON object");
    }
    auto base = j.find("controller");
    if (base == j.end() || !base->is_string()) {
        throw std::runtime_error("an override controller needs the \"controller\" it overrides");
    }
    // The same name may stand for either kind of controller, so the plain one is tried first and
    // an override controller second.
    RuntimeAnimatorController* controller = Resources::Load<AnimatorController>(base->get<std::string>());
    if (controller == nullptr) {
        controller = Resources::Load<AnimatorOverrideController>(base->get<std::string>());
    }
    if (controller == nullptr || controller == &c) {
        throw std::runtime_error("the controller \"" + base->get<std::string>() + "\" can't be loaded");
    }
    // Must be set before the overrides are read, because their original clips are looked up
    // through stateMachine().
    c.controller_ = controller;
    ObjectRegistry* reg = ObjectRegistry::Current();
    std::vector<AnimationClip*> own;
    if (auto clips = j.find("clips"); clips != j.end()) {
        if (!clips->is_array() || reg == nullptr) {
            throw std::runtime_error("\"clips\" must be a list");
        }
        for (const auto& spec : *clips) {
            auto clip = std::make_unique<AnimationClip>();
            AnimationClip::ReadJson(spec, *clip);
            auto* added = static_cast<AnimationClip*>(reg->Add(std::move(clip)));
            // Recorded as soon as the registry has the clip, so the destructor frees it even when
            // a later entry throws.
            c.ownedClips_.push_back(added->handle());
            own.push_back(added);
        }
    }
    if (auto list = j.find("overrides"); list != j.end()) {
        if (!list->is_array()) {
            throw std::runtime_error("\"overrides\" must be a list");
        }
        for (const auto& o : *list) {
            if (!o.is_object() || !o.contains("original") || !o["original"].is_string()) {
                throw std::runtime_error("every override needs the \"original\" clip name");
            }
            const std::string original = o["original"].get<std::string>();
            AnimationClip* to = nullptr;
            // A missing or null "override" is allowed and records the original as not replaced.
            if (auto ov = o.find("override"); ov != o.end() && !ov->is_null()) {
                if (!ov->is_string()) {
                    throw std::runtime_error("override of \"" + original + "\" must name a clip");
                }
                const std::string name = ov->get<std::string>();
                // Clips from this file's own list go before resources of the same name, and the
                // last of equal names wins. A clip loaded as a resource is not added to
                // ownedClips_.
                for (AnimationClip* clip : own) {
                    if (clip->name() == name) {
                        to = clip;
                    }
                }
                if (to == nullptr) {
                    to = Resources::Load<AnimationClip>(name);
                }
                if (to == nullptr) {
                    throw std::runtime_error("override clip \"" + name + "\" of \"" + original +
                                             "\" is missing");
                }
            }
            const AnimatorController* sm = c.stateMachine();
            AnimationClip* from = sm ? sm->FindClip(original) : nullptr;
            // Stricter than Set by name, which only warns: here an unknown original makes the load
            // fail.
            if (from == nullptr) {
                throw std::runtime_error("the controller has no clip \"" + original + "\"");
            }
            c.Set(from, to);
        }
    }
}

} // namespace engine
