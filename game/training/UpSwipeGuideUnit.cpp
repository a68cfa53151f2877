/*
 * Runs the hint as an endless coroutine and registers the template that supplies its arrow and
 * hand. Start places the hand and launches Loop, which switches the sprite animation on and off
 * around a tween of the hand's local y. The hand and its animation are looked up again at each
 * step, so a missing one is skipped.
 */
#include "game/training/UpSwipeGuideUnit.h"

#include "game/ui/SpriteAnimation.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/tween/Tween.h"

HF_REGISTER_COMPONENT(game::UpSwipeGuideUnit)

namespace game {

void UpSwipeGuideUnit::SetHandY(float y) {
    if (engine::Transform* hand = _handObject.get()) {
        engine::Vector3 p = hand->localPosition();
        p.y = y;
        hand->set_localPosition(p);
    }
}

SpriteAnimation* UpSwipeGuideUnit::HandAnimation() const {
    engine::Transform* hand = _handObject.get();
    return hand != nullptr ? hand->gameObject()->GetComponent<SpriteAnimation>() : nullptr;
}

void UpSwipeGuideUnit::SetHandAnimation(bool on) {
    if (SpriteAnimation* animation = HandAnimation()) {
        animation->set_enabled(on);
    }
}

void UpSwipeGuideUnit::Start() {
    SetHandY(localY);
    StartCoroutine(Loop(), "UpSwipeGuideLoop");
}

engine::Routine UpSwipeGuideUnit::Loop() {
    if (SpriteAnimation* animation = HandAnimation()) {
        animation->LoopTimes = 1;
        animation->Play();
    }
    co_yield engine::WaitForEndOfFrame{};
    while (true) {
        ++rounds;
        SetHandAnimation(true);
        SetHandY(-240.0f);
        co_yield engine::WaitForSeconds{0.7f};
        if (engine::Transform* hand = _handObject.get()) {
            // Ends any tween still running on the hand, so that two never write its height at
            // once.
            tween::Tween::Kill(hand);
            // Stops 30 below the arrow: with the template's arrow at 120 the hand rises from -240
            // to 90. Without an arrow the top is -30.
            const float top = (arrow ? arrow->localPosition().y : 0.0f) - 30.0f;
            // The tween's callbacks hold a Ref instead of the raw pointer because the hand may be
            // destroyed while the tween runs.
            engine::Ref<engine::Transform> ref(hand);
            tween::Tween::To([ref] { return ref ? ref->localPosition().y : 0.0f; },
                             [ref](float y) {
                                 if (ref) {
                                     engine::Vector3 p = ref->localPosition();
                                     p.y = y;
                                     ref->set_localPosition(p);
                                 }
                             },
                             top, 1.0f)
                .SetEase(tween::Ease::InOutCubic)
                .SetTarget(hand);
        }
        // Matches the tween's length, so the animation goes off once the hand is up. A whole round
        // takes 0.7 + 1.0 + 0.5 = 2.2 seconds.
        co_yield engine::WaitForSeconds{1.0f};
        SetHandAnimation(false);
        co_yield engine::WaitForSeconds{0.5f};
    }
}

} // namespace game

HF_TEMPLATE("UpSwipeGuide", [] {
    auto* root = engine::GameObject::Create("UpSwipeGuide");
    auto* unit = root->AddComponent<game::UpSwipeGuideUnit>();
    auto* arrow = engine::GameObject::Create("Arrow", root->transform());
    arrow->transform()->set_localPosition({0.0f, 120.0f, 0.0f});
    unit->arrow = engine::Ref<engine::Transform>(arrow->transform());
    auto* hand = engine::GameObject::Create("Hand", root->transform());
    hand->AddComponent<game::SpriteAnimation>();
    unit->_handObject = engine::Ref<engine::Transform>(hand->transform());
    return root;
})
