/*
 * Checks that contexts share what is meant to be shared and keep the rest apart. The fixture makes
 * a main context first and a game context second, so main becomes the first context and game
 * attaches to it; the tests then bind through one and look up through the other. Others end
 * contexts through RootDestroyed and watch the first context and the destruction signal. The first
 * context is static state, so each test must start and end without one.
 */
#include "runtime/inject/Context.h"

#include "runtime/engine/core/ObjectRegistry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace injecttest {

class CtxStartSignal : public inject::Signal<> {};
class CtxDestroySignal : public inject::Signal<> {};
class CtxService {
public:
    int id = 0;
};
class ICtxService {
public:
    virtual ~ICtxService() = default;
};
class CtxServiceImpl : public ICtxService {};

// A context that binds its own destruction signal and sends it when its root goes.
class TestContext : public inject::Context {
public:
    explicit TestContext(engine::Object* root) : inject::Context(root) {
        // A singleton, so the signal a test listens to is the same object that OnRemove
        // dispatches.
        injectionBinder().Bind<CtxDestroySignal>().ToSingleton();
    }
    int removed = 0;

protected:
    void OnRemove() override {
        ++removed;
        injectionBinder().GetInstance<CtxDestroySignal>()->Dispatch();
    }
};

class ContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        registry.MakeCurrent();
        // A first context left over from another test would take main's place and upset the
        // expectations below.
        ASSERT_EQ(inject::Context::firstContext(), nullptr);
        mainRoot = registry.Create<engine::Object>();
        gameRoot = registry.Create<engine::Object>();
        // The order matters: whichever context is created first becomes the first context.
        main = std::make_unique<TestContext>(mainRoot);
        game = std::make_unique<TestContext>(gameRoot);
    }
    void TearDown() override {
        // The attached context goes before the one it is attached to.
        game.reset();
        main.reset();
        EXPECT_EQ(inject::Context::firstContext(), nullptr);
    }
    engine::ObjectRegistry registry;
    engine::Object* mainRoot = nullptr;
    engine::Object* gameRoot = nullptr;
    std::unique_ptr<TestContext> main;
    std::unique_ptr<TestContext> game;
};

TEST_F(ContextTest, TheFirstContextIsTheOneCreatedFirstAndTheOtherAttachesToIt) {
    EXPECT_EQ(inject::Context::firstContext(), main.get());
    EXPECT_EQ(main->contexts(), (std::vector<inject::Context*>{game.get()}));
    // One binder object serves both contexts, so a cross-context binding made in either is seen by
    // the other.
    EXPECT_EQ(&main->crossContextBinder(), &game->crossContextBinder());
}

TEST_F(ContextTest, CorePartsAreBoundPerContext) {
    for (TestContext* c : {main.get(), game.get()}) {
        // Comparing addresses shows that each context resolves these keys to its own parts and not
        // to its neighbour's.
        auto& b = c->injectionBinder();
        EXPECT_EQ(b.GetInstance<inject::Context>().get(), c);
        EXPECT_EQ(b.GetInstance<inject::InjectionBinder>().get(), &b);
        EXPECT_EQ(b.GetInstance<inject::CommandBinder>().get(), &c->commandBinder());
        EXPECT_EQ(b.GetRef<engine::Object>(inject::ContextKeys::kContextView).get(),
                  c == main.get() ? mainRoot : gameRoot);
    }
}

struct LookupCase {
    const char* name;
    bool boundByMain;
    std::function<void(inject::InjectionBinder&)> bind;
    bool seenByMain;
    bool seenByGame;
    // Compared only when both contexts find the service.
    bool sameInstanceInBoth;
};

// ContextTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ContextLookup : public ContextTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(ContextLookup, KeysAreSeenWhereTheirBindingLives) {
    const LookupCase& c = GetParam();
    c.bind((c.boundByMain ? main : game)->injectionBinder());
    auto fromMain = main->injectionBinder().TryGetInstance<CtxService>();
    auto fromGame = game->injectionBinder().TryGetInstance<CtxService>();
    EXPECT_EQ(fromMain != nullptr, c.seenByMain);
    EXPECT_EQ(fromGame != nullptr, c.seenByGame);
    if (fromMain && fromGame) {
        EXPECT_EQ(fromMain == fromGame, c.sameInstanceInBoth);
    }
}

// A cross-context binding without ToSingleton is seen by both contexts but gives each lookup a new
// object. Singletons without CrossContext are found only through the context that bound them,
// whichever it is. The lambdas take auto&, so b has a dependent type and its Bind needs the
// template keyword.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContextLookup,
    ::testing::Values(
        LookupCase{"CrossContextSingletonIsShared", true,
                   [](auto& b) { b.template Bind<CtxService>().ToSingleton().CrossContext(); }, true, true,
                   true},
        LookupCase{"CrossContextSingletonFromTheGameIsShared", false,
                   [](auto& b) { b.template Bind<CtxService>().ToSingleton().CrossContext(); }, true, true,
                   true},
        LookupCase{"CrossContextPerRequestGivesNewObjects", true,
                   [](auto& b) { b.template Bind<CtxService>().CrossContext(); }, true, true, false},
        LookupCase{"MainOnlySingletonIsNotVisibleToTheGame", true,
                   [](auto& b) { b.template Bind<CtxService>().ToSingleton(); }, true, false, false},
        LookupCase{"GameOnlyKeyIsNotVisibleToTheMain", false,
                   [](auto& b) { b.template Bind<CtxService>().ToSingleton(); }, false, true, false}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(ContextTest, EachContextsOwnSignalShadowsTheSharedOne) {
    main->injectionBinder().Bind<CtxStartSignal>().ToSingleton().CrossContext();
    game->injectionBinder().Bind<CtxStartSignal>().ToSingleton();
    int runs = 0;
    // The listener sits on main's shared signal, while game's lookup finds game's own binding
    // first. The dispatch therefore goes to another object and runs stays 0.
    main->injectionBinder().GetInstance<CtxStartSignal>()->AddListener([&] { ++runs; });
    game->injectionBinder().GetInstance<CtxStartSignal>()->Dispatch();
    EXPECT_EQ(runs, 0);
    EXPECT_NE(main->injectionBinder().GetInstance<CtxStartSignal>(),
              game->injectionBinder().GetInstance<CtxStartSignal>());
}

TEST_F(ContextTest, ReBindInTheGameReplacesTheMainsSharedBinding) {
    main->injectionBinder().Bind<ICtxService>().To<CtxServiceImpl>().ToSingleton().CrossContext();
    // Held across the rebinding, so the new object cannot reuse this address and compare equal by
    // chance.
    auto before = main->injectionBinder().GetInstance<ICtxService>();
    // Replaces the binding in the shared store, so main's next lookup is served by the new one
    // although main itself did nothing.
    game->injectionBinder().ReBind<ICtxService>().To<CtxServiceImpl>().ToSingleton().CrossContext();
    auto after = main->injectionBinder().GetInstance<ICtxService>();
    EXPECT_NE(before, after);
    EXPECT_EQ(after, game->injectionBinder().GetInstance<ICtxService>());
}

TEST_F(ContextTest, DestroyingTheRootSendsTheDestructionSignalAndDetaches) {
    int gameDestroyed = 0;
    game->injectionBinder().GetInstance<CtxDestroySignal>()->AddListener([&] { ++gameDestroyed; });
    game->RootDestroyed();
    EXPECT_EQ(gameDestroyed, 1);
    EXPECT_TRUE(main->contexts().empty());
    EXPECT_EQ(inject::Context::firstContext(), main.get());

    // The first context's removal clears the first context; later roots skip the removal.
    main->RootDestroyed();
    EXPECT_EQ(main->removed, 1);
    EXPECT_EQ(inject::Context::firstContext(), nullptr);
    game->RootDestroyed();
    // A repeated call on the same context sends its signal again: the count was 1 after the first
    // call and is 2 now.
    EXPECT_EQ(gameDestroyed, 2);
}

TEST_F(ContextTest, AContextMadeAfterTheFirstWasClearedBecomesTheNewFirst) {
    main->RootDestroyed();
    ASSERT_EQ(inject::Context::firstContext(), nullptr);
    // The old game context keeps what was shared.
    main->injectionBinder().Bind<CtxService>().ToSingleton().CrossContext();
    // Clearing the first context does not cut the link between the two: what main binds afterwards
    // still reaches game.
    EXPECT_NE(game->injectionBinder().TryGetInstance<CtxService>(), nullptr);

    // With no first context to attach to, this one does not see the bindings main and game share.
    // As a local it is gone before TearDown checks that no first context remains.
    TestContext fresh(nullptr);
    EXPECT_EQ(inject::Context::firstContext(), &fresh);
    EXPECT_EQ(fresh.injectionBinder().TryGetInstance<CtxService>(), nullptr);
}

class CtxRecordCommand : public inject::Command {
    HF_INJECTABLE(CtxRecordCommand, inject::Command);

public:
    HF_INJECT(std::shared_ptr<inject::Context>, context);
    HF_INJECT(std::shared_ptr<std::vector<std::string>>, log);
    void Execute() override {
        // Records which context supplied the injection, not which one dispatched the signal.
        log->push_back(context.get() == inject::Context::firstContext() ? "main" : "game");
    }
};

TEST_F(ContextTest, CommandsAreInjectedFromTheirBindingContext) {
    auto log = std::make_shared<std::vector<std::string>>();
    // Shared across contexts so that the log could be injected from game too; a command injected
    // there would record "game" rather than fail for a missing log.
    main->injectionBinder().Bind<std::vector<std::string>>().ToValue(log).CrossContext();
    main->injectionBinder().Bind<CtxStartSignal>().ToSingleton().CrossContext();
    main->commandBinder().Bind<CtxStartSignal>().To<CtxRecordCommand>();
    game->injectionBinder().GetInstance<CtxStartSignal>()->Dispatch();
    EXPECT_EQ(*log, (std::vector<std::string>{"main"}));
}

} // namespace injecttest
