/*
 * Checks how View components find a Context, get injected from it, and leave it again when
 * destroyed. MakeRoot builds a ContextView with a TaggedContext whose model carries a tag, so a
 * probe's owner() tells which context injected it. Registration is tried at Awake and, if no
 * context was found, again at Start, so StepFrames matters to what a test sees. Whether an object
 * is active decides when Awake runs, and several tests build objects inactive to control that
 * moment.
 */
#include "runtime/inject/View.h"
#include "runtime/inject/ContextView.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace injecttest {

class ViewModel {
public:
    std::string owner;
};
class ViewDestroySignal : public inject::Signal<> {};

class TaggedContext : public inject::Context {
public:
    TaggedContext(engine::Object* root, std::string tag) : inject::Context(root) {
        auto model = std::make_shared<ViewModel>();
        model->owner = std::move(tag);
        injectionBinder().Bind<ViewModel>().ToValue(model);
        // A singleton, so that a listener added by a test sits on the same signal object that
        // OnRemove dispatches.
        injectionBinder().Bind<ViewDestroySignal>().ToSingleton();
    }

protected:
    void OnRemove() override { injectionBinder().GetInstance<ViewDestroySignal>()->Dispatch(); }
};

class ProbeView : public inject::View {
    HF_COMPONENT(ProbeView, "injecttest::ProbeView")
    HF_INJECTABLE(ProbeView, inject::View);

public:
    HF_INJECT(std::shared_ptr<ViewModel>, model);
    // Expected to hold the game object of the root whose context did the injection; TaggedContext
    // itself binds nothing under this key.
    HF_INJECT_NAMED(engine::Ref<engine::GameObject>, contextView, inject::ContextKeys::kContextView);
    void Init() { ++initCalls; }
    HF_POST_CONSTRUCT(Init);
    int initCalls = 0;
    // Gives "none" while nothing is injected, so a check on an unregistered view fails readably
    // instead of following a null pointer.
    std::string owner() const { return model ? model->owner : std::string("none"); }
};

class NeedsMissingView : public inject::View {
    HF_COMPONENT(NeedsMissingView, "injecttest::NeedsMissingView")
    HF_INJECTABLE(NeedsMissingView, inject::View);

public:
    HF_INJECT(std::shared_ptr<ViewDestroySignal>, unused);
    // Asks for a name that TaggedContext does not bind; its plain ViewModel binding does not
    // satisfy it, so injection fails.
    HF_INJECT_NAMED(std::shared_ptr<ViewModel>, missing, "nowhere");
};

class ViewTest : public hftest::EngineFixture {
protected:
    // A root object holding a context tagged `tag`, under `parent` if given.
    inject::ContextView* MakeRoot(const std::string& tag, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(tag + "Root", parent);
        auto* root = go->AddComponent<inject::ContextView>();
        // The context takes the root in its constructor, so the component has to exist first and
        // is without a context until this line.
        root->set_context(std::make_shared<TaggedContext>(root, tag));
        return root;
    }
    static ProbeView* AddProbe(const std::string& name, engine::Transform* parent, bool active = true) {
        auto* go = engine::GameObject::Create(name, parent);
        // Must come before AddComponent: on an active object the view would wake, and try to
        // register, as soon as it is added.
        go->SetActive(active);
        return go->AddComponent<ProbeView>();
    }
};

TEST_F(ViewTest, AViewRegistersOnAwakeWithTheNearestContext) {
    auto* main = MakeRoot("main");
    auto* game = MakeRoot("game", main->transform());
    auto* underMain = AddProbe("underMain", main->transform());
    auto* underGame = AddProbe("underGame", game->transform());
    // Its direct parent carries a view but no context root, so the search has to go on upwards
    // until it reaches game.
    auto* deepUnderGame = AddProbe("deep", underGame->transform());

    struct Expect {
        ProbeView* view;
        const char* owner;
        inject::ContextView* root;
    };
    for (const Expect& e : {Expect{underMain, "main", main}, Expect{underGame, "game", game},
                            Expect{deepUnderGame, "game", game}}) {
        SCOPED_TRACE(e.view->name());
        EXPECT_TRUE(e.view->registeredWithContext());
        EXPECT_EQ(e.view->context(), e.root->context());
        EXPECT_EQ(e.view->owner(), e.owner);
        EXPECT_EQ(e.view->contextView.get(), e.root->gameObject());
        EXPECT_EQ(e.view->initCalls, 1);
    }
    StepFrames(2);
    // Start has run by now and must not inject a view that Awake already registered.
    EXPECT_EQ(underGame->initCalls, 1);
}

TEST_F(ViewTest, AViewWithoutARootUsesTheFirstContext) {
    auto* main = MakeRoot("main");
    MakeRoot("game");
    // With no parent there is no root to find by climbing, so the context created first is used,
    // although game was added later.
    auto* loose = AddProbe("loose", nullptr);
    EXPECT_EQ(inject::Context::firstContext(), main->context());
    EXPECT_EQ(loose->context(), main->context());
    EXPECT_EQ(loose->owner(), "main");
}

TEST_F(ViewTest, RegisteringAViewRegistersTheUnregisteredViewsBelowItInItsContext) {
    auto* main = MakeRoot("main");
    // Built inactive, so nothing registers on its own yet.
    auto* holder = engine::GameObject::Create("holder", main->transform());
    holder->SetActive(false);
    auto* parentView = holder->AddComponent<ProbeView>();
    auto* childView = AddProbe("child", holder->transform());
    auto* otherRoot = MakeRoot("game", holder->transform());
    // Inactive in its own right as well, so activating holder is not enough to wake it; that waits
    // for its own SetActive below.
    auto* underOther = AddProbe("underOther", otherRoot->transform(), false);
    ASSERT_FALSE(parentView->registeredWithContext());

    // Registers by hand while everything is inactive. The call has to reach down to childView but
    // stop at the nested root, which is why underOther stays unregistered.
    main->context()->AddView(*parentView);
    EXPECT_TRUE(childView->registeredWithContext());
    EXPECT_EQ(childView->owner(), "main");
    EXPECT_FALSE(underOther->registeredWithContext());

    // Activation runs Awake: the child is registered already and is not injected again.
    holder->SetActive(true);
    underOther->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(childView->initCalls, 1);
    EXPECT_EQ(parentView->initCalls, 1);
    EXPECT_EQ(underOther->owner(), "game");
}

TEST_F(ViewTest, ARootWithoutAContextKeepsItsViewsWaitingAndSaysSoAtStart) {
    // A usable context exists, yet the waiting view must not fall back to it: falling back is for
    // views with no root above them, and this one has a root that is still empty.
    MakeRoot("main");
    auto* bare = engine::GameObject::Create("bareRoot")->AddComponent<inject::ContextView>();
    auto* waiting = AddProbe("waiting", bare->transform());
    EXPECT_FALSE(waiting->registeredWithContext());
    StepFrames(1);
    EXPECT_FALSE(waiting->registeredWithContext());
    ExpectLogContains("its context root has no context yet");

    // A view that does not require a context waits silently.
    ClearLog();
    auto* go = engine::GameObject::Create("quiet", bare->transform());
    // Keeps Awake from running until requiresContext has been changed. The log was cleared first
    // so that the message about the other view cannot be mistaken for this one's.
    go->SetActive(false);
    auto* quiet = go->AddComponent<ProbeView>();
    quiet->set_requiresContext(false);
    go->SetActive(true);
    StepFrames(1);
    EXPECT_FALSE(LogContains("stays unregistered"));
}

TEST_F(ViewTest, AViewCreatedBeforeAnyContextRegistersAtStart) {
    auto* early = AddProbe("early", nullptr);
    EXPECT_FALSE(early->registeredWithContext());
    MakeRoot("main");
    // Awake found no context at all, so registration depends on the second attempt made at Start
    // during this frame.
    StepFrames(1);
    EXPECT_TRUE(early->registeredWithContext());
    EXPECT_EQ(early->owner(), "main");
}

TEST_F(ViewTest, AFailedInjectionIsLoggedNotThrown) {
    MakeRoot("main");
    auto* go = engine::GameObject::Create("broken");
    NeedsMissingView* view = nullptr;
    EXPECT_NO_THROW(view = go->AddComponent<NeedsMissingView>());
    ExpectLogContains("registration failed");
    ExpectLogContains("nowhere");
    // A failed injection still counts as registered.
    EXPECT_TRUE(view->registeredWithContext());
}

TEST_F(ViewTest, DestroyingAViewRemovesItAndDestroyingTheRootEndsTheContext) {
    auto* main = MakeRoot("main");
    auto* game = MakeRoot("game", main->transform());
    auto* view = AddProbe("view", game->transform());
    inject::Context* gameContext = game->context();
    EXPECT_EQ(gameContext->viewCount(), 1u);

    engine::Object::Destroy(view->gameObject());
    // Destroy takes effect during a frame, so the view count is read after stepping one.
    StepFrames(1);
    EXPECT_EQ(gameContext->viewCount(), 0u);

    int destroyed = 0;
    // Shows that OnRemove runs while the context's binder still works, since the dispatch there
    // fetches this same singleton.
    gameContext->injectionBinder().GetInstance<ViewDestroySignal>()->AddListener([&] { ++destroyed; });
    engine::Object::Destroy(game->gameObject());
    StepFrames(1);
    EXPECT_EQ(destroyed, 1);
    // The ended context must also drop out of its parent's list, or main would keep an entry for a
    // context that is gone.
    EXPECT_TRUE(main->context()->contexts().empty());

    engine::Object::Destroy(main->gameObject());
    StepFrames(1);
    EXPECT_EQ(inject::Context::firstContext(), nullptr);
}

TEST_F(ViewTest, ACopyStartsUnregisteredAndRegistersWhereItLands) {
    auto* main = MakeRoot("main");
    auto* game = MakeRoot("game");
    auto* original = AddProbe("original", main->transform());
    auto* copy = engine::Object::Instantiate(original->gameObject(), game->transform());
    auto* copied = copy->GetComponent<ProbeView>();
    ASSERT_NE(copied, nullptr);
    // No frame has been stepped, so the copy registered on waking. Had it taken over the
    // original's registered state, it would have skipped this and stayed with main.
    EXPECT_TRUE(copied->registeredWithContext());
    EXPECT_EQ(copied->context(), game->context());
    EXPECT_EQ(copied->owner(), "game");
}

} // namespace injecttest
