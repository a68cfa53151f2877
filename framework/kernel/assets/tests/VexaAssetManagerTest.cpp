// The built-in asset manager: lookups with and without the framework folders, its loaders' endings
// and the batch load's single call.
#include "AssetTestSupport.h"

#include "framework/kernel/assets/VexaAssetManager.h"

#include <gmock/gmock.h>

namespace assetstest {
namespace {

// Makes its asset manager in its constructor, before the engine has given it a handle, as the
// kernel does.
class OwningKernel : public fw::TaskFactory {
    HF_COMPONENT(OwningKernel, "assetstest::OwningKernel")
public:
    OwningKernel() : assets(std::make_shared<fw::VexaAssetManager>(this)) {}
    // A copy needs a manager of its own. Copying the pointer would leave both kernels sharing one
    // manager, which would go on using the original as its owner.
    OwningKernel(const OwningKernel& other)
        : fw::TaskFactory(other), assets(std::make_shared<fw::VexaAssetManager>(this)) {}
    std::shared_ptr<fw::VexaAssetManager> assets;
};

class VexaAssetManagerTest : public AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        owner_ = engine::GameObject::Create("Kernel")->AddComponent<fw::TaskFactory>();
        manager_ = std::make_unique<fw::VexaAssetManager>(owner_);
    }
    void TearDown() override {
        // The manager was built on a raw pointer to owner_, so it has to go before the base
        // fixture tears down the engine that owns that component.
        manager_.reset();
        AssetsFixture::TearDown();
    }
    fw::TaskFactory* owner_ = nullptr;
    std::unique_ptr<fw::VexaAssetManager> manager_;
};

TEST_F(VexaAssetManagerTest, GetResourceLooksInTheFrameworkFoldersOnlyWhenCascading) {
    struct Case {
        bool cascading;
        const char* expected;
    };
    // "Greeting" exists both as a plain resource and in the framework folders, with different
    // texts, so the text shows which one was picked.
    for (const Case c : {Case{false, "plain greeting"}, Case{true, "framework greeting"}}) {
        SCOPED_TRACE(c.cascading);
        EXPECT_EQ(TextOf(manager_->GetResource<engine::TextAsset>("Greeting", c.cascading)), c.expected);
        EXPECT_EQ(TextOf(manager_->GetResource("Greeting", fw::ResourceType::Any(), c.cascading)), c.expected);
    }
    // Leaving the flag out must behave like false.
    EXPECT_EQ(TextOf(manager_->GetResource<engine::TextAsset>("Greeting")), "plain greeting");
    fw::IResourceLibrary& library = *manager_;
    EXPECT_EQ(TextOf(library.GetResource<engine::TextAsset>("Greeting", true)), "framework greeting");
    // The path exists, but only as a text asset, so asking for a game object finds nothing.
    EXPECT_EQ(library.GetResource<engine::GameObject>("Greeting"), nullptr);
}

TEST_F(VexaAssetManagerTest, MissingResourceWarnsAndAnotherTypeGivesNoneQuietly) {
    EXPECT_EQ(manager_->GetResource<engine::TextAsset>("Horses/Nobody"), nullptr);
    ExpectLogContains("resource Horses/Nobody not found in framework paths!");
    // Drops the warning just checked; otherwise it would still be in the log and fail the check
    // that the wrong type gives no warning.
    ClearLog();
    EXPECT_EQ(manager_->GetResource<engine::GameObject>("Horses/Blaze"), nullptr);
    EXPECT_FALSE(LogContains("not found in framework paths"));
}

// A loader ends inside the Start that its caller makes; the routine that would start it a frame
// later must not end it a second time.
TEST_F(VexaAssetManagerTest, LoaderStartedByItsCallerEndsOnce) {
    fw::AssetTaskPtr loader = manager_->LoadResource<engine::TextAsset>("Horses/Blaze");
    EXPECT_EQ(loader->Name(), "ResourceLoader:Blaze");
    int ends = 0;
    int results = 0;
    // Subscribed before Start because the result is set and the task ended inside that call; a
    // later subscriber would miss the event.
    loader->SubscribeResultSet([&](const engine::Ref<engine::Object>&) { ++results; });
    loader->Start(
        [&](fw::TaskEnding e) {
            EXPECT_EQ(e, fw::TaskEnding::Done);
            ++ends;
        },
        -1.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(loader->State(), fw::TaskState::Done);
    // The loader's own routine gets its turn in these frames. It must see that the loader has
    // already been started and leave it alone.
    StepFrames(3);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(results, 1);
    EXPECT_EQ(TextOf(loader->Result().get()), "built-in blaze");
}

TEST_F(VexaAssetManagerTest, LoaderNobodyStartedIsStartedOneFrameLater) {
    fw::AssetTaskPtr loader = manager_->LoadResource<engine::TextAsset>("Horses/Blaze");
    int ends = 0;
    loader->SubscribeDone([&](fw::TaskEnding) { ++ends; });
    EXPECT_EQ(loader->State(), fw::TaskState::Ready);
    StepFrames(1);
    EXPECT_EQ(ends, 1);
    StepFrames(2);
    EXPECT_EQ(ends, 1);

    fw::AssetTaskPtr missing = manager_->LoadResource<engine::TextAsset>("Horses/Nobody");
    // The path ends in "Nobody" but the name does not, so the name is taken from the asset that
    // was found and not from the path.
    EXPECT_EQ(missing->Name(), "ResourceLoader:<none>");
    bool ended = false;
    // A missing resource still ends as Done. Callers have to look at the result for null, as the
    // ending does not tell them.
    missing->Start([&](fw::TaskEnding e) { ended = e == fw::TaskEnding::Done; }, -1.0f);
    EXPECT_TRUE(ended);
    EXPECT_EQ(missing->Result().get(), nullptr);
}

TEST_F(VexaAssetManagerTest, ManagerMadeInItsOwnersConstructorStillStartsItsLoaders) {
    auto* kernel = engine::GameObject::Create("Kernel2")->AddComponent<OwningKernel>();
    // Start is not called here, so the ending can only come from the routine run by the owner. A
    // handle to the owner taken in the manager's constructor would have been empty, and the loader
    // would never start.
    fw::AssetTaskPtr loader = kernel->assets->LoadResource<engine::TextAsset>("Horses/Blaze");
    int ends = 0;
    loader->SubscribeDone([&](fw::TaskEnding) { ++ends; });
    StepFrames(1);
    EXPECT_EQ(ends, 1);
}

TEST_F(VexaAssetManagerTest, LoadResourcesCallsItsHandlerOnce) {
    int calls = 0;
    fw::LoadedResources got;
    manager_->LoadResources({"Horses/Blaze", "Horses/Nobody", "Greeting"}, [&](const fw::LoadedResources& r) {
        ++calls;
        got = r;
    });
    EXPECT_EQ(calls, 1) << "every loader ends inside the call";
    StepFrames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(TextOf(got["Horses/Blaze"].get()), "built-in blaze");
    EXPECT_EQ(TextOf(got["Greeting"].get()), "plain greeting");
    // A missing path does not hold up or fail the batch: the other two texts arrive and this one
    // is null.
    EXPECT_EQ(got["Horses/Nobody"].get(), nullptr);

    int emptyCalls = 0;
    // With no paths there is no loader whose ending could trigger the handler, so the empty batch
    // needs its own call or the caller would wait forever.
    manager_->LoadResources({}, [&](const fw::LoadedResources&) { ++emptyCalls; });
    EXPECT_EQ(emptyCalls, 1);
}

TEST_F(VexaAssetManagerTest, CancelIsOnlyLogged) {
    fw::AssetTaskPtr loader = manager_->LoadResource<engine::TextAsset>("Horses/Blaze");
    bool ended = false;
    loader->Cancel([&](fw::TaskEnding) { ended = true; });
    ExpectLogContains("resource loader ResourceLoader:Blaze received Cancel, which is not supported!");
    EXPECT_FALSE(ended);
    // The loader was never started, yet it already reports Done and full progress, so neither
    // value tells whether it has run.
    EXPECT_EQ(loader->Handle(), fw::TaskEnding::Done);
    EXPECT_FLOAT_EQ(loader->Progress(), 1.0f);
}

TEST_F(VexaAssetManagerTest, HasNoBundlesAndInitialisesAtOnce) {
    // The first call returns a factory and the second pair of parentheses makes the routine.
    // MoveNext returning false on the first step means there was nothing to wait for.
    engine::Routine bundles = manager_->GetBundleCacher({"horses"})();
    EXPECT_FALSE(bundles.MoveNext());
    engine::Routine resources = manager_->GetResourceCacher({"Horses/Blaze"})();
    EXPECT_FALSE(resources.MoveNext());

    fw::ServiceResolver resolver(*owner_, 0);
    fw::TaskPtr init = manager_->GetInitializer(resolver);
    // Starts as Cancelled so that Done can only have come from the handler.
    fw::TaskEnding ending = fw::TaskEnding::Cancelled;
    init->Start([&](fw::TaskEnding e) { ending = e; }, -1.0f);
    StepFrames(2);
    EXPECT_EQ(ending, fw::TaskEnding::Done);

    bool called = false;
    engine::Routine value = manager_->LoadValue("http://127.0.0.1:1/x", [&](fw::DataElementPtr e) {
        called = true;
        EXPECT_EQ(e, nullptr);
    });
    EXPECT_FALSE(value.MoveNext());
    // Shows that the handler ran at all, since the null check inside it would otherwise be skipped
    // silently. The answer came within a single step, with no waiting on the address.
    EXPECT_TRUE(called);
}

} // namespace
} // namespace assetstest
