#include "game/training/UpSwipeGuideUnit.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/time/Time.h"
#include "runtime/tween/Ease.h"

HF_REGISTER_COMPONENT(game::UpSwipeGuideUnit)

namespace game {

void UpSwipeGuideUnit::SetHandY(float y) {
    if (engine::Transform* hand = _handObject.get()) {
        engine::Vector3 p = hand->localPosition();
        p.y = y;
        hand->set_localPosition(p);
    }
}

void UpSwipeGuideUnit::Start() {
    SetHandY(localY);
    StartCoroutine(Loop(), "UpSwipeGuideLoop");
}

engine::Routine UpSwipeGuideUnit::Loop() {
    co_yield engine::WaitForEndOfFrame{};
    while (true) {
        ++rounds;
        SetHandY(-240.0f);
        co_yield engine::WaitForSeconds{0.7f};
        const float top = (arrow ? arrow->localPosition().y : 0.0f) - 30.0f;
        for (float t = 0.0f; t < 1.0f;) {
            co_yield nullptr;
            t += engine::Time::deltaTime();
            SetHandY(-240.0f +
                     (top + 240.0f) * tween::Evaluate(tween::Ease::InOutCubic, t < 1.0f ? t : 1.0f));
        }
        co_yield engine::WaitForSeconds{1.0f};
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
    unit->_handObject =
        engine::Ref<engine::Transform>(engine::GameObject::Create("Hand", root->transform())->transform());
    return root;
})
