/*
 * Installs animation on an engine and advances it once per frame. BindAnimation registers the
 * asset loaders and hooks Step to the Animation phase; components list themselves through Add, and
 * Step updates the animators first, then the legacy animations. The lists hold Refs, so a
 * destroyed component reads as null and is pruned at the next step.
 */
#include "runtime/engine/anim/AnimatorSystem.h"

#include "runtime/engine/anim/Animation.h"
#include "runtime/engine/anim/AnimationClip.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorController.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/time/Time.h"

#include <algorithm>

namespace engine {

namespace {

// Its presence among the engine's services marks that the hook is installed.
struct AnimationBinding {
    int hook = 0;
};

// Returns null when the file gives no JSON or ReadJson throws. In the second case the fault is
// logged with the path and the half-filled asset is destroyed.
template <class T> std::unique_ptr<T> ReadAsset(const std::string& path, const std::string& typeName) {
    auto json = Resources::ReadJsonFile(path, typeName);
    if (!json) {
        return nullptr;
    }
    auto asset = std::make_unique<T>();
    try {
        T::ReadJson(*json, *asset);
    } catch (const std::exception& e) {
        Resources::LogBadAsset(path, typeName, e.what());
        return nullptr;
    }
    return asset;
}

void RegisterLoaders() {
    // One type stands for all four registrations below, so they must stay together.
    if (Resources::HasLoader(typeid(AnimatorController))) {
        return;
    }
    Resources::RegisterAssetFactory<AnimatorController>(
        [](const std::string& path) {
            return ReadAsset<AnimatorController>(path, "engine::AnimatorController");
        },
        {".json"});
    Resources::RegisterAssetFactory<AnimatorOverrideController>(
        [](const std::string& path) {
            return ReadAsset<AnimatorOverrideController>(path, "engine::AnimatorOverrideController");
        },
        {".json"});
    // Either kind, told apart by the "controller" an override names.
    Resources::RegisterLoader<RuntimeAnimatorController>(
        [](const std::string& path) -> RuntimeAnimatorController* {
            auto json = Resources::ReadJsonFile(path, "engine::RuntimeAnimatorController");
            if (!json) {
                return nullptr;
            }
            // The JSON is read here only to choose the type; the typed Load builds the asset.
            if (json->is_object() && json->contains("controller")) {
                return Resources::Load<AnimatorOverrideController>(path);
            }
            return Resources::Load<AnimatorController>(path);
        });
    Resources::RegisterAssetFactory<AnimationClip>(
        [](const std::string& path) { return ReadAsset<AnimationClip>(path, "engine::AnimationClip"); },
        {".json"});
}

template <class T> void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list) {
        if (r.get() == &item) {
            return;
        }
    }
    list.emplace_back(&item);
}

} // namespace

void AnimatorSystem::Add(Animator& animator) {
    AddOnce(animators_, animator);
}

void AnimatorSystem::Add(Animation& animation) {
    AddOnce(animations_, animation);
}

void AnimatorSystem::Step() {
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(animations_, [](const Ref<Animation>& r) { return !r; });
    // Works on a copy because an Update may enable another animator, and the resulting Add could
    // reallocate the list being walked. An animator added that way gets its first step next frame.
    const std::vector<Ref<Animator>> animators = animators_;
    for (const Ref<Animator>& ref : animators) {
        Animator* a = ref.get();
        // Checked again after the pruning, since an earlier Update in this loop may have destroyed
        // or disabled this one.
        if (a == nullptr || !a->isActiveAndEnabled()) {
            continue;
        }
        const float dt = a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                             : Time::deltaTime();
        try {
            a->Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e, a);
        }
    }
    // Copied only after the animators have run, so an Animation they enabled is still stepped this
    // frame.
    const std::vector<Ref<Animation>> animations = animations_;
    for (const Ref<Animation>& ref : animations) {
        Animation* a = ref.get();
        if (a == nullptr || !a->isActiveAndEnabled()) {
            continue;
        }
        try {
            a->Update(Time::deltaTime());
        } catch (const std::exception& e) {
            Debug::LogException(e, a);
        }
    }
}

void BindAnimation(Engine& engine) {
    RegisterLoaders();
    // A second hook would step every component twice per frame.
    if (engine.FindService<AnimationBinding>() != nullptr) {
        return;
    }
    AnimationBinding& binding = engine.Service<AnimationBinding>();
    AnimatorSystem& system = engine.Service<AnimatorSystem>();
    binding.hook = engine.AddPhaseHook(Engine::Phase::Animation, [&system] { system.Step(); });
}

} // namespace engine
