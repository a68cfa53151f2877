/*
 * Checks, against a small set of sample services, how an InjectionBinder turns a key (a type plus
 * an optional name) into an object. The tests bind keys, request or create instances, and compare
 * pointers to see whether an object is shared. Static counters record constructions and
 * post-construct calls, so they must be reset before counts are compared. Later tests cover
 * cycles, constructor arguments, engine objects held by handle, and two binders joined by one
 * BindingStore. Failures are expected as InjectionException, with the key or member looked for in
 * its text.
 */
#include "runtime/inject/Injectable.h"
#include "runtime/inject/TypeRegistry.h"

#include "runtime/engine/core/ObjectRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace injecttest {

// --- a small world of services ---

struct Counters {
    // Raised by FixedClock and Store alike, whoever constructs them, so an object built directly
    // in a test body counts just like one built by the binder.
    static inline int created = 0;
    static inline int initCalls = 0;
    static void Reset() { created = initCalls = 0; }
};

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class FixedClock : public IClock {
public:
    FixedClock() { ++Counters::created; }
    int Now() const override { return 42; }
};

class IStore {
public:
    virtual ~IStore() = default;
};
class Store : public IStore {
public:
    Store() { ++Counters::created; }
};

// A model whose injection creates the clock singleton as a side effect.
class Model {
    HF_INJECTABLE(Model);

public:
    HF_INJECT(std::shared_ptr<IClock>, clock);
    HF_INJECT_NAMED(std::shared_ptr<std::string>, title, "Title");
    void Init() {
        ++Counters::initCalls;
        // Members have to be filled before this call; otherwise clock would still be null here and
        // the flag would stay false.
        seenClockInInit = clock != nullptr;
    }
    HF_POST_CONSTRUCT(Init);
    bool seenClockInInit = false;
};

class BaseView {
    HF_INJECTABLE(BaseView);

public:
    virtual ~BaseView() = default;
    HF_INJECT(std::shared_ptr<IClock>, baseClock);
    // Registered as the post-construct method here and not again in LeafView, whose override is
    // reached by virtual dispatch and decides itself whether to run the base part.
    virtual void Init() { order.push_back("BaseView::Init"); }
    HF_POST_CONSTRUCT(Init);
    std::vector<std::string> order;
};
// Declares nothing itself: members come from BaseView.
class MiddleView : public BaseView {};
class LeafView : public MiddleView {
    // Names MiddleView as the base although that class has no HF_INJECTABLE; the lookup has to
    // pass through it to reach baseClock.
    HF_INJECTABLE(LeafView, MiddleView);

public:
    HF_INJECT(std::shared_ptr<IStore>, store);
    void Init() override {
        BaseView::Init();
        order.push_back("LeafView::Init");
    }
};

class CycleB;
class CycleA {
    HF_INJECTABLE(CycleA);

public:
    HF_INJECT(std::shared_ptr<CycleB>, b);
};
class CycleB {
    HF_INJECTABLE(CycleB);

public:
    HF_INJECT(std::shared_ptr<CycleA>, a);
};

class SceneCommandLike {
    HF_INJECTABLE(SceneCommandLike);
    // Repeats the constructor's parameter types in order. They resolve as unnamed keys, so the
    // string comes from the plain std::string binding, not the one named "Title".
    HF_INJECT_CONSTRUCTOR(std::shared_ptr<Model>, std::string);

public:
    SceneCommandLike(std::shared_ptr<Model> model, std::string scene)
        : model_(std::move(model)), scene_(std::move(scene)) {}
    std::shared_ptr<Model> model_;
    std::string scene_;
};

struct Panel : engine::Object {
    std::string GetTypeName() const override { return "injecttest::Panel"; }
};
class IBackButton {
public:
    virtual ~IBackButton() = default;
};
// The interface is a second base, so its address may differ from the engine object's; the tests
// therefore compare against static_cast<IBackButton*>.
struct BackButtonComponent : engine::Object, IBackButton {};

class PlainBackButton : public IBackButton {};
class UsesBackButton {
    HF_INJECTABLE(UsesBackButton);

public:
    HF_INJECT(inject::Handle<IBackButton>, back);
};

class UsesPanel {
    HF_INJECTABLE(UsesPanel);

public:
    HF_INJECT(engine::Ref<Panel>, panel);
};

// --- binding kinds ---

class InjectionBinderTest : public ::testing::Test {
protected:
    void SetUp() override { Counters::Reset(); }
    inject::InjectionBinder binder;
};

TEST_F(InjectionBinderTest, KindsGiveNewSharedOrGivenObjects) {
    struct Case {
        const char* name;
        std::function<void(inject::InjectionBinder&)> bind;
        bool sameInstance;
        // FixedClock constructions over both requests: 2 without sharing, 1 for a singleton, 0
        // when the object was supplied.
        int createdAfterTwoRequests;
    };
    auto value = std::make_shared<FixedClock>(); // counts one creation itself
    const std::vector<Case> cases = {
        {"per request", [](auto& b) { b.template Bind<IClock>().template To<FixedClock>(); }, false, 2},
        {"singleton", [](auto& b) { b.template Bind<IClock>().template To<FixedClock>().ToSingleton(); },
         true, 1},
        {"singleton before target",
         [](auto& b) { b.template Bind<IClock>().ToSingleton().template To<FixedClock>(); }, true, 1},
        {"value", [&](auto& b) { b.template Bind<IClock>().ToValue(value); }, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inject::InjectionBinder b;
        // Runs after value was built and wipes that construction from the count, which is why the
        // value case expects 0 and not 1.
        Counters::Reset();
        c.bind(b);
        auto first = b.GetInstance<IClock>();
        auto second = b.GetInstance<IClock>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Now(), 42);
        EXPECT_EQ(first == second, c.sameInstance);
        EXPECT_EQ(Counters::created, c.createdAfterTwoRequests);
    }
}

TEST_F(InjectionBinderTest, TwoKeysOfOneBindingShareTheSingleton) {
    binder.Bind<IStore>().Bind<Store>().To<Store>().ToSingleton();
    auto a = binder.GetInstance<IStore>();
    auto b = binder.GetInstance<Store>();
    EXPECT_EQ(a.get(), static_cast<IStore*>(b.get()));
    EXPECT_EQ(Counters::created, 1);

    // Unbinding one key leaves the other.
    EXPECT_TRUE(binder.Unbind<IStore>());
    EXPECT_EQ(binder.TryGetInstance<IStore>(), nullptr);
    // b was obtained before the Unbind, so equality shows that the singleton itself survived the
    // loss of one key.
    EXPECT_EQ(binder.GetInstance<Store>(), b);
}

TEST_F(InjectionBinderTest, ClassBoundToItselfAndNamesAreSeparateKeys) {
    binder.Bind<Store>().ToSingleton();
    // ToName comes last, when the chain has already started on the unnamed key bound one line
    // above. That earlier binding must survive this, or the unnamed request below would throw.
    binder.Bind<Store>().ToSingleton().ToName("other");
    auto plain = binder.GetInstance<Store>();
    auto named = binder.GetInstance<Store>("other");
    EXPECT_NE(plain, named);
    EXPECT_EQ(binder.GetInstance<Store>("other"), named);
    EXPECT_EQ(binder.GetBinding<Store>("missing"), nullptr);
}

TEST_F(InjectionBinderTest, BindingAKeyAgainReplacesIt) {
    binder.Bind<IClock>().To<FixedClock>().ToSingleton();
    auto first = binder.GetInstance<IClock>();
    auto other = std::make_shared<FixedClock>();
    // Takes the key over, cached singleton included. The old clock stays alive through first, so
    // the last check compares two live objects.
    binder.Bind<IClock>().ToValue(other);
    EXPECT_EQ(binder.GetInstance<IClock>(), other);
    EXPECT_NE(first, other);
}

TEST_F(InjectionBinderTest, UnboundKeyIsAnErrorNamingTheKey) {
    try {
        binder.GetInstance<IClock>("Main");
        FAIL() << "expected an InjectionException";
    } catch (const inject::InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("injecttest::IClock (name \"Main\")"), std::string::npos)
            << e.what();
    }
    // The same unbound key that makes GetInstance throw is reported here as null.
    EXPECT_EQ(binder.TryGetInstance<IClock>("Main"), nullptr);

    // A member that cannot be resolved names the member too.
    try {
        // UsesPanel itself is not bound: Create builds it directly and then fails on its member,
        // because Panel has no binding.
        binder.Create<UsesPanel>();
        FAIL() << "expected an InjectionException";
    } catch (const inject::InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("injecttest::UsesPanel::panel"), std::string::npos) << e.what();
    }

    // A key bound to an interface with no target.
    binder.Bind<IClock>();
    // The binding exists, but without a target the binder would have to construct IClock itself,
    // which is abstract.
    EXPECT_THROW(binder.GetInstance<IClock>(), inject::InjectionException);
}

// --- instance creation ---

TEST_F(InjectionBinderTest, MembersAreInjectedBeforeTheSinglePostConstructCall) {
    binder.Bind<IClock>().To<FixedClock>().ToSingleton();
    binder.Bind<std::string>().ToValue(std::make_shared<std::string>("Farm")).ToName("Title");
    binder.Bind<Model>().ToSingleton();

    auto model = binder.GetInstance<Model>();
    // A repeated request returns the cached model, so Init must not run again and initCalls stays
    // at 1.
    binder.GetInstance<Model>();
    EXPECT_TRUE(model->seenClockInInit);
    EXPECT_EQ(*model->title, "Farm");
    EXPECT_EQ(Counters::initCalls, 1);
}

TEST_F(InjectionBinderTest, InjectingAMemberCreatesItsSingleton) {
    binder.Bind<IClock>().To<FixedClock>().ToSingleton();
    binder.Bind<std::string>().ToValue(std::make_shared<std::string>("x")).ToName("Title");
    // Binding alone builds nothing; the singleton appears when something first asks for it.
    EXPECT_FALSE(binder.GetBinding<IClock>()->hasInstance());
    auto model = binder.Create<Model>();
    EXPECT_TRUE(binder.GetBinding<IClock>()->hasInstance());
    EXPECT_EQ(model->clock, binder.GetInstance<IClock>());
    // The 1 is the clock made for the member and reused by the request above; Model does not raise
    // this counter.
    EXPECT_EQ(Counters::created, 1);
}

TEST_F(InjectionBinderTest, DerivedClassInjectionFillsBaseMembersThroughItsDynamicType) {
    binder.Bind<IClock>().To<FixedClock>().ToSingleton();
    binder.Bind<IStore>().To<Store>().ToSingleton();

    LeafView leaf;
    BaseView& asBase = leaf;
    // The static type here is BaseView, so store can be filled only if the lookup goes by the
    // object's dynamic type, LeafView.
    binder.Inject(asBase);
    EXPECT_NE(leaf.baseClock, nullptr);
    EXPECT_NE(leaf.store, nullptr);
    // One entry per class, base first: Init ran once on the leaf, which called the base part
    // itself. A separate post-construct call for each class level would have added more entries.
    EXPECT_EQ(leaf.order, (std::vector<std::string>{"BaseView::Init", "LeafView::Init"}));

    MiddleView middle;
    binder.Inject(middle);
    EXPECT_NE(middle.baseClock, nullptr);
    EXPECT_EQ(middle.order, (std::vector<std::string>{"BaseView::Init"}));
}

TEST_F(InjectionBinderTest, CircularSingletonsAreReportedNotOverflowed) {
    binder.Bind<CycleA>().ToSingleton();
    binder.Bind<CycleB>().ToSingleton();
    try {
        // Building CycleA needs b, building CycleB needs a, and CycleA is not finished yet. The
        // binder has to notice this return to an unfinished key instead of recursing until the
        // stack runs out.
        binder.GetInstance<CycleA>();
        FAIL() << "expected an InjectionException";
    } catch (const inject::InjectionException& e) {
        EXPECT_NE(std::string(e.what()).find("Circular dependency"), std::string::npos) << e.what();
    }
    // Nothing was left half-created: a fixed graph now resolves.
    binder.Bind<CycleA>().ToValue(std::make_shared<CycleA>());
    // CycleB keeps the binding that took part in the failed attempt, so it must be buildable
    // again; its member a now comes from the given value.
    EXPECT_NE(binder.GetInstance<CycleB>()->a, nullptr);
}

TEST_F(InjectionBinderTest, PerRequestCyclesAreReportedToo) {
    binder.Bind<CycleA>();
    binder.Bind<CycleB>();
    // With no singleton to cache, each CycleB would need a new CycleA, which would need a new
    // CycleB, and so on without end.
    EXPECT_THROW(binder.GetInstance<CycleB>(), inject::InjectionException);
}

TEST_F(InjectionBinderTest, DeclaredConstructorArgumentsAreResolved) {
    binder.Bind<IClock>().To<FixedClock>();
    binder.Bind<std::string>().ToValue(std::make_shared<std::string>("t")).ToName("Title");
    binder.Bind<Model>().ToSingleton();
    binder.Bind<std::string>().ToValue(std::make_shared<std::string>("Stable"));
    binder.Bind<SceneCommandLike>();
    auto c = binder.GetInstance<SceneCommandLike>();
    EXPECT_EQ(c->scene_, "Stable");
    EXPECT_EQ(c->model_, binder.GetInstance<Model>());
}

TEST_F(InjectionBinderTest, EngineObjectsAreHeldByHandle) {
    engine::ObjectRegistry registry;
    registry.MakeCurrent();
    auto* panel = registry.Create<Panel>();
    auto* back = registry.Create<BackButtonComponent>();
    binder.Bind<Panel>().ToValue(panel);
    binder.Bind<IBackButton>().ToValue(back);

    auto user = binder.Create<UsesPanel>();
    EXPECT_EQ(user->panel.get(), panel);
    EXPECT_EQ(binder.GetInstance<IBackButton>().get(), static_cast<IBackButton*>(back));
    EXPECT_EQ(binder.GetRef<IBackButton>().get(), static_cast<IBackButton*>(back));

    registry.Free(back->handle());
    // The binding is still there but its object is gone, so the request yields null and does not
    // throw as it would for an unbound key.
    EXPECT_EQ(binder.GetInstance<IBackButton>(), nullptr);
    EXPECT_FALSE(binder.GetRef<IBackButton>());

    // A handle follows the component and reads null once it is freed; for a plain object it shares it.
    auto* back2 = registry.Create<BackButtonComponent>();
    binder.Bind<IBackButton>().ToValue(back2);
    auto user2 = binder.Create<UsesBackButton>();
    EXPECT_EQ(user2->back.get(), static_cast<IBackButton*>(back2));
    registry.Free(back2->handle());
    // user2 still holds the handle it was injected with; the handle itself reports that the
    // component was freed.
    EXPECT_FALSE(user2->back);
    binder.Bind<IBackButton>().To<PlainBackButton>();
    auto user3 = binder.Create<UsesBackButton>();
    EXPECT_TRUE(user3->back);
    EXPECT_FALSE(user3->back.isEngineObject());

    // A plain object cannot be handed out as an engine handle.
    binder.Bind<IClock>().To<FixedClock>();
    EXPECT_THROW(binder.GetRef<IClock>(), inject::InjectionException);
}

TEST_F(InjectionBinderTest, TheBinderCanBeBoundAsAValue) {
    // binder is a member of the fixture, so a shared pointer to it must not delete it when the
    // last copy goes.
    binder.Bind<inject::InjectionBinder>().ToValue(inject::NonOwning(&binder));
    EXPECT_EQ(binder.GetInstance<inject::InjectionBinder>().get(), &binder);
}

// --- two binders sharing a cross-context store ---

TEST(CrossContextBinding, SharedKeysAreSeenByBothLocalKeysOnlyByTheirOwner) {
    Counters::Reset();
    auto shared = std::make_shared<inject::BindingStore>();
    // Each binder keeps its own local bindings; the store given to both holds the ones marked
    // CrossContext.
    inject::InjectionBinder main(shared), game(shared);
    main.Bind<IClock>().To<FixedClock>().ToSingleton().CrossContext();
    main.Bind<IStore>().To<Store>().ToSingleton();
    game.Bind<Store>().ToSingleton();

    EXPECT_EQ(game.GetInstance<IClock>(), main.GetInstance<IClock>());
    // Counts the clock alone: the two Store singletons are bound but not requested yet.
    EXPECT_EQ(Counters::created, 1);
    EXPECT_EQ(game.TryGetInstance<IStore>(), nullptr);
    EXPECT_EQ(main.TryGetInstance<Store>(), nullptr);

    // A local binding shadows the shared one for its own context only.
    auto local = std::make_shared<FixedClock>();
    game.Bind<IClock>().ToValue(local);
    EXPECT_EQ(game.GetInstance<IClock>(), local);
    EXPECT_NE(main.GetInstance<IClock>(), local);
}

TEST(CrossContextBinding, ReBindReplacesTheSharedBinding) {
    Counters::Reset();
    auto shared = std::make_shared<inject::BindingStore>();
    inject::InjectionBinder main(shared), game(shared);
    main.Bind<IClock>().To<FixedClock>().ToSingleton().CrossContext();
    auto before = main.GetInstance<IClock>();

    auto replacement = std::make_shared<FixedClock>();
    // game replaces a binding that main made; marked CrossContext, the new one lands in the shared
    // store, where main finds it too.
    game.ReBind<IClock>().ToValue(replacement).CrossContext();
    EXPECT_EQ(main.GetInstance<IClock>(), replacement);
    EXPECT_NE(before, replacement);

    // ReBind of an unbound key is a plain bind.
    game.ReBind<IStore>().To<Store>();
    EXPECT_NE(game.GetInstance<IStore>(), nullptr);
    EXPECT_EQ(main.TryGetInstance<IStore>(), nullptr);
}

TEST(CrossContextBinding, UnbindRemovesTheOwnBindingFirstThenTheShared) {
    auto shared = std::make_shared<inject::BindingStore>();
    inject::InjectionBinder main(shared), game(shared);
    main.Bind<IClock>().To<FixedClock>().CrossContext();
    game.Bind<IClock>().To<FixedClock>();
    EXPECT_TRUE(game.Unbind<IClock>());
    // The first Unbind took away game's local binding, so the lookup now falls through to the
    // shared one.
    ASSERT_NE(game.GetBinding<IClock>(), nullptr);
    EXPECT_TRUE(game.GetBinding<IClock>()->isCrossContext());
    // With no local binding left, this removes the shared one although main made it; main loses it
    // as well, and a third call finds nothing to remove.
    EXPECT_TRUE(game.Unbind<IClock>());
    EXPECT_EQ(main.GetBinding<IClock>(), nullptr);
    EXPECT_FALSE(game.Unbind<IClock>());
}

} // namespace injecttest
