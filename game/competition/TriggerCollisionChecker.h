#pragma once
// TriggerCollisionChecker: the collision component of a trigger obstacle: a bar between pillars
// that stays harmless until the rider crosses its switch zone in front; after that, running into
// the bar knocks it ("crash") and counts as the obstacle's fault. Sizes: the bar height (kept
// within 0.2 to 2) and the switch's distance in front of the bar. A component of the obstacle's
// root.

#include "game/competition/CollisionBase.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class GameObject;
class SkinnedMeshRenderer;
class Transform;
} // namespace engine

namespace game {

// What the TriggerCollisionChecker holds once it runs; a clone of its template starts without it.
struct TriggerCollisionCheckerRun {
    bool haveTriggerSwitch = false;
    bool _trapHaveTrigger = false;
    bool haveTrigger = false;
};

struct TriggerCollisionCheckerHeld {
    std::string _animState;
};

class TriggerCollisionChecker : public CollisionBase,
                                public base::FreshOnCopyFields<TriggerCollisionCheckerRun>,
                                private base::FreshOnCopyFields<TriggerCollisionCheckerHeld> {
    HF_COMPONENT(TriggerCollisionChecker, "game::TriggerCollisionChecker")
public:
    static constexpr float kMinHeight = 0.2f;
    static constexpr float kMaxHeight = 2.0f;

    TriggerCollisionChecker() = default;
    TriggerCollisionChecker(const TriggerCollisionChecker& other);

    // --- Template settings ---
    std::vector<engine::Ref<engine::Transform>> _pillars;
    engine::Ref<engine::SkinnedMeshRenderer> _mainRoot;
    engine::Ref<engine::BoxCollider> _mainCollider;
    engine::Ref<engine::Transform> _switch;
    engine::Ref<engine::Animator> _triggerAnim;

    // The animation state last asked for ("standby", "play", "crash").
    const std::string& animState() const { return _animState; }

    void SetSize(const std::vector<float>& sizes) override;
    void InitControl() override;
    void TriggerEffect(ColliderTrigger& trigger) override;

private:
    void PlayState(const std::string& state);
};

} // namespace game
