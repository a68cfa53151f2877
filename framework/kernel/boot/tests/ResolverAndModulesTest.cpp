// Service resolution by priority and fallback, and module initialisation by stage.
#include "framework/core/logging/CoreLogger.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/boot/Module.h"
#include "framework/kernel/boot/ModuleContainer.h"
#include "framework/kernel/boot/ServiceResolver.h"
#include "runtime/engine/core/GameObject.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kerneltest {

// Exercises how ServiceResolver chooses a provider for an interface and how ModuleContainer
// initialises and starts modules by loading stage. Providers note their name in a shared list when
// asked for their initializer, which reveals who was tried and in what order; the modules count
// their starts or throw at a chosen moment. ResolverTest builds a task factory and a resolver on
// top of it, and the container tests reuse both, placing modules on the factory's object or its
// children. Asynchronous results arrive while frames are stepped; the other checks follow directly
// on the call.
class IAlpha : public virtual fw::IService {};
// Virtual inheritance gives a class that implements both interfaces a single IService part, so one
// GetInitializer serves both.
class IBeta : public virtual fw::IService {};
// Lacks the IService base, so AddServices must leave it out of its count: three types given, two
// added.
class NotAService {};

// Succeeds or fails its initialisation as told and counts how often it was initialised.
class Provider : public IAlpha, public IBeta {
public:
    Provider(std::string name, bool succeeds, std::vector<std::string>* order)
        : name(std::move(name)), succeeds(succeeds), order(order) {}
    // The attempt is recorded before the outcome is decided, so failed attempts appear in the
    // count and in the list as well.
    fw::TaskPtr GetInitializer(fw::IServiceResolver& resolver) override {
        ++inits;
        order->push_back(name);
        if (succeeds) {
            return resolver.TaskFactory().NullTask();
        }
        return resolver.TaskFactory().FromEnumerableAction([]() -> engine::Routine {
            throw std::runtime_error("provider refuses");
            // Never reached, but it makes the lambda a coroutine: the throw then happens in the
            // routine's body, not in an ordinary function call.
            co_return;
        });
    }
    std::string name;
    bool succeeds;
    // Borrowed from the fixture, not owned; written to only when an initializer is requested.
    std::vector<std::string>* order;
    int inits = 0;
};

// Takes its service behaviour from NullService and so needs no initializer of its own; the tests
// use it as the product of a fallback factory.
class AlphaOnly : public IAlpha, public fw::NullService {};

class StageModule : public fw::Module {
    HF_COMPONENT(StageModule, "kerneltest::StageModule")
public:
    StageModule() = default;
    // Copies only the Module part; the copy's own count begins again at 0.
    StageModule(const StageModule& o) : fw::Module(o) {}
    void StartModule() override { ++starts; }
    int starts = 0;
};

class LateModule : public fw::Module {
    HF_COMPONENT(LateModule, "kerneltest::LateModule")
public:
    LateModule() = default;
    LateModule(const LateModule& o) : fw::Module(o) {}
    void StartModule() override { ++starts; }
    int starts = 0;
};

// Keeps the inherited initialisation and fails only when started, so the container counts it among
// the initialised modules.
class ThrowingModule : public fw::Module {
    HF_COMPONENT(ThrowingModule, "kerneltest::ThrowingModule")
public:
    ThrowingModule() = default;
    ThrowingModule(const ThrowingModule& o) : fw::Module(o) {}
    void StartModule() override { throw std::runtime_error("cannot start"); }
};

// Fails one step earlier than ThrowingModule, during initialisation, and so is never handed out.
class FailingModule : public fw::Module {
    HF_COMPONENT(FailingModule, "kerneltest::FailingModule")
public:
    FailingModule() = default;
    FailingModule(const FailingModule& o) : fw::Module(o) {}

protected:
    engine::Routine ModuleInitializer() override {
        throw std::runtime_error("no database");
        co_return;
    }
};

} // namespace kerneltest

HF_REGISTER_COMPONENT(kerneltest::StageModule)
HF_REGISTER_COMPONENT(kerneltest::LateModule)
HF_REGISTER_COMPONENT(kerneltest::ThrowingModule)
HF_REGISTER_COMPONENT(kerneltest::FailingModule)

namespace kerneltest {

class ResolverTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        factory = engine::GameObject::Create("Kernel")->AddComponent<fw::TaskFactory>();
        resolver = std::make_unique<fw::ServiceResolver>(*factory, 0);
    }
    // Belongs to its game object; the resolver is built on a reference to it.
    fw::TaskFactory* factory = nullptr;
    std::unique_ptr<fw::ServiceResolver> resolver;
    std::vector<std::string> order;
};

TEST_F(ResolverTest, LowerPriorityIsTriedFirstAndAFailedProviderIsNeverTriedAgain) {
    const int added = resolver->AddServices<IAlpha, IBeta, NotAService>();
    EXPECT_EQ(added, 2);
    auto high = std::make_shared<Provider>("p5", true, &order);
    auto low = std::make_shared<Provider>("p-1", false, &order);
    // The provider with the higher number is added first, so the expected order "p-1", "p5" can
    // come only from the priorities, not from the order of registration.
    resolver->AddProvider(high, 5);
    resolver->AddProvider(low, -1);
    resolver->AddProvider(high, 0); // known already: refused

    auto alpha = resolver->Get<IAlpha>();
    // Provider has two interface bases, so the comparison goes through the same interface that Get
    // returned.
    EXPECT_EQ(alpha.get(), static_cast<IAlpha*>(high.get()));
    EXPECT_EQ(order, (std::vector<std::string>{"p-1", "p5"}));

    // The second interface is served by the active provider without a second initialisation.
    auto beta = resolver->Get<IBeta>();
    EXPECT_EQ(beta.get(), static_cast<IBeta*>(high.get()));
    EXPECT_EQ(high->inits, 1);
    // Still 1 after the second Get: the failed provider was passed over for IBeta too, although it
    // implements it.
    EXPECT_EQ(low->inits, 1);
}

TEST_F(ResolverTest, FallbackFactoryServesWhenNoProviderSucceedsAndUnknownInterfacesAreNoted) {
    resolver->AddServices<IAlpha>();
    resolver->AddProvider(std::make_shared<Provider>("bad", false, &order), 0);
    resolver->AddProvider<AlphaOnly>([] { return std::make_shared<AlphaOnly>(); });
    EXPECT_NE(dynamic_cast<AlphaOnly*>(resolver->Get<IAlpha>().get()), nullptr);

    // The provider added above implements IBeta, but the interface was not announced through
    // AddServices, so the answer is null.
    EXPECT_EQ(resolver->Get<IBeta>(), nullptr);
    ExpectLogContains("requested service IBeta is not known to this container!");
}

TEST_F(ResolverTest, AsynchronousResolutionHandsOverAfterTheProviderReported) {
    resolver->AddServices<IAlpha>();
    resolver->AddProvider<AlphaOnly>([] { return std::make_shared<AlphaOnly>(); });
    // Starts with a value the test does not expect, so Done can only have come from the callback.
    fw::TaskEnding ending = fw::TaskEnding::Timeout;
    std::shared_ptr<IAlpha> got;
    resolver->Get<IAlpha>([&](fw::TaskEnding e, std::shared_ptr<IAlpha> p) {
        ending = e;
        got = std::move(p);
    });
    StepFrames(3);
    EXPECT_EQ(ending, fw::TaskEnding::Done);
    EXPECT_NE(got, nullptr);

    // The expectations inside the callback would pass unnoticed if it never ran, hence the flag.
    bool called = false;
    resolver->Get<IBeta>([&](fw::TaskEnding e, std::shared_ptr<IBeta> p) {
        called = true;
        EXPECT_EQ(e, fw::TaskEnding::Cancelled);
        EXPECT_EQ(p, nullptr);
    });
    StepFrames(3);
    EXPECT_TRUE(called);
}

class ModuleContainerTest : public ResolverTest {};

TEST_F(ModuleContainerTest, StageRangesTakeOnlyTheirModulesAndStartSkipsNone) {
    auto* kernel = factory->gameObject();
    auto* early = kernel->AddComponent<StageModule>();
    early->loadingStage = -5;
    auto* late = engine::GameObject::Create("Child", kernel->transform())->AddComponent<LateModule>();
    late->loadingStage = 3;
    kernel->AddComponent<ThrowingModule>();
    // The modules are already in place here, because the container counts them right after its
    // construction, including the one on the child object.
    fw::ModuleContainer container(*factory, *resolver);
    EXPECT_EQ(container.AvailableCount(), 3u);

    // Both ends of a range are included: this one takes stage -5, the range 0 to 0 takes the
    // throwing module, and 1 to the maximum takes stage 3, which leaves none available.
    container.Init(std::numeric_limits<int>::min(), -1);
    EXPECT_EQ(container.Modules().size(), 1u);
    container.Init(0, 0);
    EXPECT_EQ(container.Modules().size(), 2u); // the throwing module (stage 0)
    bool done = false;
    container.Init(1, std::numeric_limits<int>::max(), [&] { done = true; });
    StepFrames(3);
    EXPECT_TRUE(done);
    EXPECT_EQ(container.AvailableCount(), 0u);

    container.Start();
    // The repeated call is only logged; the counts below stay at 1.
    container.Start();
    EXPECT_EQ(early->starts, 1);
    EXPECT_EQ(late->starts, 1);
    // The exception is reported as a failed start, not a failed initialisation, and does not keep
    // the other modules from starting.
    ExpectLogContains("failed to start module ThrowingModule:cannot start");
    EXPECT_FALSE(LogContains("failed to initialize module ThrowingModule"));
    ExpectLogContains("Start called twice!");
}

TEST_F(ModuleContainerTest, GetInitialisesOnDemandAndAFailedModuleIsNotRetried) {
    auto* kernel = factory->gameObject();
    kernel->AddComponent<LateModule>()->loadingStage = 7;
    kernel->AddComponent<FailingModule>();
    fw::ModuleContainer container(*factory, *resolver);
    // Nothing is initialised yet; this only puts the container into its running state.
    container.Start();
    auto* late = container.Get<LateModule>();
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->starts, 1); // started at once: the container runs already
    // Stage 7 lies in this range, but the module was already taken by Get and must not start a
    // second time.
    container.Init(7, 7);
    EXPECT_EQ(late->starts, 1);

    EXPECT_EQ(container.Get<FailingModule>(), nullptr);
    EXPECT_EQ(container.Get<FailingModule>(), nullptr);
    // Two requests, one entry: the failure is remembered after the first.
    EXPECT_EQ(container.FailedCount(), 1u);
    EXPECT_EQ(container.Get<StageModule>(), nullptr);
}

TEST_F(ModuleContainerTest, AModuleDestroyedMeanwhileIsNeitherInitialisedNorStartedNorHandedOut) {
    auto* kernel = factory->gameObject();
    // This module and the one called later sit on child objects, so destroying them leaves the
    // kernel object and its task factory alive.
    auto* gone = engine::GameObject::Create("Gone", kernel->transform())->AddComponent<StageModule>();
    auto* kept = kernel->AddComponent<LateModule>();
    auto* later = engine::GameObject::Create("Later", kernel->transform())->AddComponent<ThrowingModule>();
    fw::ModuleContainer container(*factory, *resolver);
    ASSERT_EQ(container.AvailableCount(), 3u);

    // One goes before its initialisation, one after it.
    engine::Object::DestroyImmediate(gone->gameObject());
    container.Init(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    engine::Object::DestroyImmediate(later->gameObject());
    container.Start();

    EXPECT_EQ(kept->starts, 1);
    // The module destroyed after its initialisation has left the list as well.
    EXPECT_EQ(container.Modules(), std::vector<fw::IModule*>{kept});
    EXPECT_EQ(container.Get<StageModule>(), nullptr);
    EXPECT_EQ(container.Get<ThrowingModule>(), nullptr);
    // ThrowingModule throws in StartModule, so a start attempt would have left this line in the
    // log.
    EXPECT_FALSE(LogContains("failed to start module ThrowingModule")) << "a destroyed module was started";
    container.Stop();
}

} // namespace kerneltest
