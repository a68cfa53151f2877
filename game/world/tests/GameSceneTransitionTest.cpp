// The game's loading screen: the fill of its transition-in and the instant transition-out.
#include "game/world/GameSceneTransition.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Random.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

namespace transitiontest {

// What a Host noted of its run; a clone starts without it.
struct HostRun {
    // Stays false until the awaited transition-in has ended.
    bool inDone = false;
    // The fill at the moment the wait ended, taken before it runs on to 100.
    float progressAtEnd = 0.0f;
};

// A component is needed to run the coroutine, and it notes when the wait for the transition-in is
// over.
class Host : public engine::MonoBehaviour, public base::FreshOnCopyFields<HostRun> {
    HF_COMPONENT(Host, "transitiontest::Host")
public:
    Host() = default;
    Host(const Host&) = default;
    // Yields to the inner routine, so the notes are taken only after that has finished.
    engine::Routine Run(game::GameSceneTransition* t) {
        co_yield t->TransitionInAsync();
        inDone = true;
        progressAtEnd = t->progress();
    }
};

} // namespace transitiontest

HF_REGISTER_COMPONENT(transitiontest::Host)

namespace transitiontest {

using GameSceneTransitionTest = hftest::EngineFixture;

TEST_F(GameSceneTransitionTest, TheFillEndsBetween90And100AndRunsOnTo100WithoutBeingWaitedFor) {
    for (int seed : {1, 2, 3}) {
        // Fixed seeds make the random duration and end value repeatable, and three of them try
        // different draws.
        engine::Random::InitState(seed);
        auto* root =
            engine::Object::Instantiate(engine::Templates::Load(game::GameSceneTransition::kTemplatePath));
        auto* transition = root->GetComponentInChildren<game::GameSceneTransition>();
        ASSERT_NE(transition, nullptr);
        auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
        host->StartCoroutine(host->Run(transition));
        StepSeconds(0.19f);
        EXPECT_FALSE(host->inDone) << "at least 0.2 s";
        // The total is now 0.39 s, past the longest wait of 0.35 s.
        StepSeconds(0.2f);
        EXPECT_TRUE(host->inDone) << "at most 0.35 s";
        EXPECT_GE(host->progressAtEnd, 90.0f);
        EXPECT_LE(host->progressAtEnd, 100.0f);
        // Nothing waits for the rest of the fill, yet it still has to reach 100.
        StepSeconds(0.5f);
        EXPECT_FLOAT_EQ(transition->progress(), 100.0f);

        // Stepped by hand: a false first MoveNext means the routine ended without yielding, with
        // the screen already scaled to zero.
        auto out = transition->TransitionOutAsync();
        EXPECT_FALSE(out.MoveNext()) << "the transition-out ends in its first step";
        EXPECT_EQ(transition->transform()->localScale().x, 0.0f);
        engine::Object::Destroy(root);
        engine::Object::Destroy(host->gameObject());
        StepFrames(1);
    }
}

} // namespace transitiontest
