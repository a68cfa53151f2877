// The proxy-loading scene: its load actions, its progress and the additive load it asks for.
#include "framework/kernel/scenes/ISceneLoadAction.h"
#include "framework/kernel/scenes/SceneLoader.h"
#include "framework/kernel/scenes/tests/SceneTestSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneRegistry.h"

#include <gtest/gtest.h>

namespace scenetest {

// A load action that takes three frames.
class ThreeFrameAction : public engine::MonoBehaviour, public fw::ISceneLoadAction {
    HF_COMPONENT(ThreeFrameAction, "scenetest::ThreeFrameAction")
public:
    ThreeFrameAction() = default;
    ThreeFrameAction(const ThreeFrameAction& other) : engine::MonoBehaviour(other) {}
    engine::RoutineFactory Action() override {
        // The routine may be resumed after the component is destroyed. It holds a Ref and not
        // this, and a null Ref makes it end without writing the progress.
        engine::Ref<ThreeFrameAction> self(this);
        return [self]() -> engine::Routine {
            // The coroutine lambda captures nothing and takes the Ref as a parameter, because
            // parameters are copied into the coroutine's frame while captures live in the lambda
            // object, which is gone once this expression ends.
            return [](engine::Ref<ThreeFrameAction> a) -> engine::Routine {
                for (int i = 0; i < 3; ++i) {
                    co_yield nullptr;
                }
                // Progress jumps from 0 to 1 after the last of the three yields; there are no
                // values in between.
                if (ThreeFrameAction* action = a.get()) {
                    action->progress = 1.0f;
                }
            }(self);
        };
    }
    float Progress() const override { return progress; }
    std::string Name() const override { return "ThreeFrames"; }
    float progress = 0.0f;
};

} // namespace scenetest

HF_REGISTER_COMPONENT(scenetest::ThreeFrameAction)

namespace {

// Builds the proxy scene around a given real scene: an object to hide, the loader, and an action
// on a child object of the loader's.
void ProxyScene(const char* realScene) {
    engine::GameObject::Create("Spinner");
    auto* root = engine::GameObject::Create("Proxy");
    auto* loader = root->AddComponent<fw::SceneLoader>();
    loader->realScene = realScene;
    // The second name matches no object, so the loader also has to cope with a name it cannot
    // find.
    loader->deactivateByName = {"Spinner", "NothingOfThatName"};
    engine::GameObject::Create("Action", root->transform())->AddComponent<scenetest::ThreeFrameAction>();
}

} // namespace

// This scene and the broken one differ only in the real scene they ask for, so a different outcome
// comes from the load and not from the set-up.
HF_SCENE("ScenesTestProxy", -1, [](engine::Scene) { ProxyScene(scenetest::kAdditive); })
HF_SCENE("ScenesTestBrokenProxy", -1, [](engine::Scene) { ProxyScene("NoSuchScene"); })

namespace scenetest {
namespace {

class SceneLoaderProxyTest : public SceneFixture {
protected:
    fw::SceneLoader* Loader() {
        engine::GameObject* go = engine::GameObject::Find("Proxy");
        return go != nullptr ? go->GetComponent<fw::SceneLoader>() : nullptr;
    }
};

TEST_F(SceneLoaderProxyTest, WithTheDefaultManagerTheProxyLoadEndsLongBeforeItsTimeLimit) {
    StartPlainKernel();
    OpenScene("ScenesTestProxy");
    // Taken before the first frame, which deactivates the object. The later checks use this handle
    // and need no second lookup by name.
    engine::Ref<engine::GameObject> spinner(engine::GameObject::Find("Spinner"));
    StepFrames(1); // Start: hides, begins the action
    fw::SceneLoader* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(spinner.get()->activeSelf());
    EXPECT_FLOAT_EQ(loader->Progress(), 0.0f);
    // The action needs three frames, so ten are enough to see the loader get at least halfway.
    ASSERT_TRUE(StepFramesUntil([&] { return loader->Progress() >= 0.5f; }, 10));
    // The limit of 120 frames is the point of the test: a load that merely ran into its time limit
    // would not finish within them.
    ASSERT_TRUE(StepFramesUntil([&] { return loader->Finished(); }, 120))
        << "the load waited for its time limit";
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
    EXPECT_TRUE(spinner.get()->activeSelf());
    // The real scene was added next to the proxy scene: its object is there while the spinner of
    // the proxy scene still exists and is active again.
    EXPECT_NE(engine::GameObject::Find("AddedThing"), nullptr);
    EXPECT_FALSE(LogContains("failed to load scene"));
    ExpectLogContains("performed load action ThreeFrames");
}

TEST_F(SceneLoaderProxyTest, AFailedProxyLoadStillShowsTheHiddenObjectsAndReportsProgressOne) {
    StartPlainKernel();
    OpenScene("ScenesTestBrokenProxy");
    engine::Ref<engine::GameObject> spinner(engine::GameObject::Find("Spinner"));
    StepFrames(1);
    fw::SceneLoader* loader = Loader();
    // Finished and a progress of 1 mean that the load has ended, not that it worked. The failure
    // shows in the log, and the hidden object must come back all the same.
    ASSERT_TRUE(StepFramesUntil([&] { return loader->Finished(); }, 120));
    ExpectLogContains("failed to load scene NoSuchScene!");
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
    EXPECT_TRUE(spinner.get()->activeSelf());
}

} // namespace
} // namespace scenetest
