#pragma once
// UpSwipeGuideUnit: the free ride's up-swipe hint: a hand that presses (its frame animation), rises
// from below to the arrow and starts again, for as long as the hint shows. On the template
// "UpSwipeGuide"; the engine owns it.

#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/routines/Routine.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace game {

class SpriteAnimation;

// What a UpSwipeGuideUnit holds once it runs; a clone of its template starts without it.
struct UpSwipeGuideUnitRun {
    // Rounds of the hand begun (read by tests).
    int rounds = 0;
};

class UpSwipeGuideUnit : public engine::MonoBehaviour, public base::FreshOnCopyFields<UpSwipeGuideUnitRun> {
    HF_COMPONENT(UpSwipeGuideUnit, "game::UpSwipeGuideUnit")
public:
    static constexpr const char* kTemplatePath = "UpSwipeGuide";

    UpSwipeGuideUnit() = default;
    UpSwipeGuideUnit(const UpSwipeGuideUnit&) = default;

    engine::Ref<engine::Transform> arrow;
    engine::Ref<engine::Transform> _handObject;
    float localY = -240.0f;
    // The hand's frame animation (on the hand object).
    SpriteAnimation* HandAnimation() const;

protected:
    void Start() override;

private:
    engine::Routine Loop();
    void SetHandY(float y);
    void SetHandAnimation(bool on);
};

} // namespace game
