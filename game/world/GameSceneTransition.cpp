/*
 * Shows and hides a loading screen through its transform's scale and drives the bar with one
 * linear fill routine. The transition-in waits for a first fill, then starts a second from the
 * value reached and ends, so its caller can proceed before the bar is full.
 */
#include "game/world/GameSceneTransition.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/time/Time.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {
struct TransitionHints {
    int sameAmount = 0;
};
} // namespace

int GameSceneTransition::sameAmount() {
    return studio::detail::World<TransitionHints>().sameAmount;
}

void GameSceneTransition::set_sameAmount(int amount) {
    studio::detail::World<TransitionHints>().sameAmount = amount;
}

// Unscaled time keeps the bar moving when the time scale is zero. From 0 to 90 over 0.3 seconds,
// 0.1 elapsed gives 30; the min stops a long frame overshooting. With zero seconds the loop, and
// so the division, is skipped and the end value is set at once.
engine::Routine GameSceneTransition::Fill(float from, float to, float seconds) {
    float elapsed = 0.0f;
    _progress = from;
    while (elapsed < seconds) {
        co_yield nullptr;
        elapsed += engine::Time::unscaledDeltaTime();
        _progress = from + (to - from) * std::min(1.0f, elapsed / seconds);
    }
    _progress = to;
}

engine::Routine GameSceneTransition::TransitionInAsync() {
    // A transition-out leaves the scale at zero, so a reused screen would stay invisible without
    // this.
    transform()->set_localScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    const float target = engine::Random::Range(90.0f, 100.0f);
    const float seconds = engine::Random::Range(0.2f, 0.35f);
    // Built first: a routine temporary inside the co_yield expression is destroyed twice by GCC 12.
    engine::Routine fill = Fill(0.0f, target, seconds);
    co_yield std::move(fill);
    // The last stretch runs on its own; the switch goes on meanwhile.
    StartCoroutine(Fill(target, 100.0f, seconds), "FillToEnd");
}

engine::Routine GameSceneTransition::TransitionOutAsync() {
    transform()->set_localScale(engine::Vector3{0.0f, 0.0f, 0.0f});
    co_return;
}

} // namespace game

HF_REGISTER_COMPONENT(game::GameSceneTransition)

HF_TEMPLATE(game::GameSceneTransition::kTemplatePath, [] {
    auto* root = engine::GameObject::Create(game::GameSceneTransition::kTemplatePath);
    engine::GameObject::Create("Loading", root->transform())->AddComponent<game::GameSceneTransition>();
    return root;
})
