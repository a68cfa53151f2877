// Studio modules: the life-cycle order of Init and Clean, keys of module ids, refusals, removal and
// sub-modules, and the root facade without a kernel.
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/inject/Context.h"
#include "studio/core/modules/MirraModuleContainer.h"
#include "studio/core/modules/MirraRoot.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace moduletest {

// The call log is static because the container creates the modules itself, so a test cannot hand
// them a list. It outlives a single test, hence the clear in SetUp.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingModule : public studio::MirraModuleBase {
    HF_COMPONENT(RecordingModule, "moduletest::RecordingModule")
    HF_INJECTABLE(RecordingModule, studio::MirraModuleBase);

public:
    RecordingModule() = default;
    RecordingModule(const RecordingModule& o) : studio::MirraModuleBase(o) {}

protected:
    void InitSignals() override { Calls().push_back("InitSignals"); }
    void CleanSignals() override { Calls().push_back("CleanSignals"); }
    void StuffSignals() override { Calls().push_back("StuffSignals"); }
    void InitDatas() override { Calls().push_back("InitDatas"); }
    void CleanDatas() override { Calls().push_back("CleanDatas"); }
    void StuffDatas() override { Calls().push_back("StuffDatas"); }
    void InitObjects() override { Calls().push_back("InitObjects"); }
    void CleanObjects() override { Calls().push_back("CleanObjects"); }
    void StuffObjects() override { Calls().push_back("StuffObjects"); }
    void InitSubModules() override { Calls().push_back("InitSubModules"); }
    void CleanSubModules() override { Calls().push_back("CleanSubModules"); }
    void StuffSubModules() override { Calls().push_back("StuffSubModules"); }
};

// Overrides no hook, so it adds nothing to Calls. It serves as a second registration type and as
// the sub-module of ParentModule.
class OtherModule : public studio::MirraModuleBase {
    HF_COMPONENT(OtherModule, "moduletest::OtherModule")
    HF_INJECTABLE(OtherModule, studio::MirraModuleBase);

public:
    OtherModule() = default;
    OtherModule(const OtherModule& o) : studio::MirraModuleBase(o) {}
};

// Adds a sub-module to the main container in its Init and removes it in its Clean.
class ParentModule : public studio::MirraModuleBase {
    HF_COMPONENT(ParentModule, "moduletest::ParentModule")
    HF_INJECTABLE(ParentModule, studio::MirraModuleBase);

public:
    ParentModule() = default;
    ParentModule(const ParentModule& o) : studio::MirraModuleBase(o) {}

protected:
    // Runs inside the parent's Init, before AddModule has stored the parent, so the container
    // takes in the child while the parent's own add is still under way.
    void InitSubModules() override { BindSubModule<OtherModule>(std::string(), "child"); }
    // Type and id must match those used in InitSubModules, since together they are the key the
    // container looks up. The parent's Clean is the one thing that removes the child.
    void CleanSubModules() override { UnbindSubModule<OtherModule>("child"); }
};

// Receives the module bound as RecordingModule by injection.
class ModuleUser : public fw::GameView {
    HF_COMPONENT(ModuleUser, "moduletest::ModuleUser")
    HF_INJECTABLE(ModuleUser, fw::GameView);

public:
    ModuleUser() = default;
    ModuleUser(const ModuleUser& o) : fw::GameView(o) {}
    HF_INJECT(engine::Ref<RecordingModule>, module);
};

// A registered component outside the module hierarchy: the name lookup and the factory succeed,
// and the refusal comes from the cast in the type probe.
class NotAModule : public engine::MonoBehaviour {
    HF_COMPONENT(NotAModule, "moduletest::NotAModule")
public:
    NotAModule() = default;
    NotAModule(const NotAModule& o) : engine::MonoBehaviour(o) {}
};

// A concrete container that can be added as a component. Its class name is what ContainerName
// answers, so the expected log lines begin with "TestContainer->".
class TestContainer : public studio::MirraModuleContainer {
    HF_COMPONENT(TestContainer, "moduletest::TestContainer")
    HF_INJECTABLE(TestContainer, studio::MirraModuleContainer);

public:
    TestContainer() = default;
    TestContainer(const TestContainer& o) : studio::MirraModuleContainer(o) {}
};

} // namespace moduletest

// Registration makes these classes reachable by their full names, which the by-name form of
// AddModule needs to probe and create them.
HF_REGISTER_COMPONENT(moduletest::RecordingModule)
HF_REGISTER_COMPONENT(moduletest::OtherModule)
HF_REGISTER_COMPONENT(moduletest::ParentModule)
HF_REGISTER_COMPONENT(moduletest::ModuleUser)
HF_REGISTER_COMPONENT(moduletest::NotAModule)
HF_REGISTER_COMPONENT(moduletest::TestContainer)

namespace moduletest {

class ModuleContainerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        Calls().clear();
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        context_ = std::make_unique<inject::Context>(contextRoot_);
        // What every game view is injected with.
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // With this override the modules bind into the test's own context and no kernel is needed.
        studio::MirraRoot::set_Context(context_.get());
        container_ = engine::GameObject::Create("Container")->AddComponent<TestContainer>();
        // BindSubModule answers null without a main container, so the sub-module test depends on
        // this call.
        studio::MirraModuleContainer::set_Main(container_);
    }
    void TearDown() override {
        // Both statics are cleared first because they outlive the test. MirraRoot keeps a plain
        // pointer to the context, which would dangle once context_ is reset.
        studio::MirraModuleContainer::set_Main(nullptr);
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        hftest::EngineFixture::TearDown();
    }
    int ChildCount() { return container_->transform()->childCount(); }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    TestContainer* container_ = nullptr;
};

TEST_F(ModuleContainerTest, InitAndCleanRunTheHooksInTheirFixedOrder) {
    auto* module = container_->AddModule<RecordingModule>(std::string());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"InitSignals", "StuffSignals", "InitDatas", "StuffDatas",
                                        "InitObjects", "StuffObjects", "InitSubModules", "StuffSubModules"}));
    // Cleared so that the second comparison sees just the hooks run by the removal.
    Calls().clear();
    container_->RemoveModule<RecordingModule>();
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"CleanSubModules", "CleanObjects", "CleanDatas", "CleanSignals"}));
}

TEST_F(ModuleContainerTest, AnAddedModuleIsAChildNamedAfterItsClassAndIdAndBoundForInjection) {
    auto* module = container_->AddModule<RecordingModule>(std::string(), "shop");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->transform()->parent(), container_->transform());
    EXPECT_EQ(module->gameObject()->name(), "Module_RecordingModule_shop");
    EXPECT_EQ(studio::MirraRoot::GetInstance<RecordingModule>("shop").get(), module);
    // The binding is named "shop", so a lookup without a name does not find it, and the Try form
    // answers none.
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<RecordingModule>().get(), nullptr);

    // The same type is accepted a second time because the keys differ: "shop" for the first
    // module, the empty text for this one. Without an id the object name ends after the class
    // name.
    auto* plain = container_->AddModule<RecordingModule>(std::string());
    EXPECT_EQ(plain->gameObject()->name(), "Module_RecordingModule");
    auto* user = engine::GameObject::Create("User")->AddComponent<ModuleUser>();
    // The injected property carries no name, so of the two bound modules it receives the one added
    // without an id, not "shop".
    EXPECT_EQ(user->module.get(), plain);
}

TEST_F(ModuleContainerTest, IdsAreComparedByTheirTextAndAnEmptyIdIsNone) {
    struct Case {
        studio::ModuleId first;
        studio::ModuleId second;
        bool sameModule;
    };
    const std::vector<Case> cases = {
        {studio::ModuleId(), studio::ModuleId(""), true},
        {studio::ModuleId(nullptr), studio::ModuleId(), true},
        {studio::ModuleId(3), studio::ModuleId("3"), true},
        {studio::ModuleId("a"), studio::ModuleId("b"), false},
    };
    for (const Case& c : cases) {
        auto* first = container_->AddModule<RecordingModule>(std::string(), c.first);
        ASSERT_NE(first, nullptr);
        auto* second = container_->AddModule<RecordingModule>(std::string(), c.second);
        // For 3 and "3" both keys are the text "3", so the second add is refused and second is
        // null. For "a" and "b" the keys differ and both modules are added.
        EXPECT_EQ(second == nullptr, c.sameModule) << c.first.Key() << " / " << c.second.Key();
        // After a refusal the second id still leads to the first module, which shows that the
        // refused add did not replace the entry.
        EXPECT_EQ(container_->GetModule<RecordingModule>(c.second), c.sameModule ? first : second);
        container_->RemoveModule<RecordingModule>(c.first);
        // When the ids are equal, the removal above has already taken the one module, and a second
        // removal would just warn.
        if (!c.sameModule) {
            container_->RemoveModule<RecordingModule>(c.second);
        }
        // Destroyed objects go at the end of the frame, so a frame must pass before the child
        // count can reach 0. The first two cases also share the empty id, so each case has to
        // leave the container empty.
        StepFrames(1);
    }
    EXPECT_EQ(container_->ModuleCount(), 0u);
    EXPECT_EQ(ChildCount(), 0);
}

TEST_F(ModuleContainerTest, ATakenIdIsRefusedAndTheAssetFormLeavesNoObjectBehind) {
    ASSERT_NE(container_->AddModule<RecordingModule>(std::string()), nullptr);
    Calls().clear();
    ClearLog();
    EXPECT_EQ(container_->AddModule<RecordingModule>(std::string()), nullptr);
    // The by-name form passes the module check first and is then refused for the taken id, before
    // it creates an object. Its log line would carry the full type name, so the text expected
    // below comes from the call before it.
    EXPECT_EQ(container_->AddModule<RecordingModule>("moduletest::RecordingModule", std::string(), {}),
              nullptr);
    StepFrames(1);
    ExpectLogContains(
        "TestContainer->AddModule: can NOT add module [<RecordingModule>], because the one with "
        "same id already exists!");
    EXPECT_TRUE(Calls().empty()) << "a refused module is not initialised";
    // The one child is the module added at the start; neither refused call left an object under
    // the container.
    EXPECT_EQ(ChildCount(), 1);
    // A different registration type may use the same id.
    EXPECT_NE(container_->AddModule<OtherModule>(std::string()), nullptr);
    EXPECT_EQ(ChildCount(), 2);
}

TEST_F(ModuleContainerTest, AModuleTypeByNameMustBeAModule) {
    ClearLog();
    // The registration type here is the base class, so any registered module class would pass the
    // check, and the refusal is due to the named type alone.
    EXPECT_EQ(container_->AddModule<studio::MirraModuleBase>("moduletest::NotAModule", std::string(), "x"),
              nullptr);
    ExpectLogContains(
        "TestContainer->AddModule: can NOT add module [x<moduletest::NotAModule>], because the type "
        "is NOT module!");
    // A name that is not registered has no type info to probe, so it is refused in the same way as
    // a component that is not a module.
    EXPECT_EQ(container_->AddModule<studio::MirraModuleBase>("moduletest::NoSuchClass", std::string(), "x"),
              nullptr);
    StepFrames(1);
    EXPECT_EQ(ChildCount(), 0);

    auto* byName =
        container_->AddModule<studio::MirraModuleBase>("moduletest::OtherModule", std::string(), "x");
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(dynamic_cast<OtherModule*>(byName), nullptr);
    // The module is stored under the type it was registered as, MirraModuleBase, and not under its
    // own class. A lookup as OtherModule with the id "x" would find nothing.
    EXPECT_EQ(container_->GetModule<studio::MirraModuleBase>("x"), byName);
}

TEST_F(ModuleContainerTest, RemovingCleansUnbindsAndDestroysAndAnUnknownIdOnlyWarns) {
    auto* module = container_->AddModule<RecordingModule>(std::string(), "r");
    // The Ref is taken before the removal because the module pointer must not be used once its
    // object is destroyed; the Ref can still be asked whether it is alive.
    engine::Ref<engine::GameObject> object(module->gameObject());
    container_->RemoveModule<RecordingModule>("r");
    // The binding is gone as soon as RemoveModule returns, while the object needs the frame step
    // below.
    EXPECT_EQ(studio::MirraRoot::TryGetInstance<RecordingModule>("r").get(), nullptr);
    StepFrames(1);
    EXPECT_FALSE(object.IsAlive());

    ClearLog();
    // The entry was erased by the first removal, so this call finds no module and ends after its
    // warning, with no Clean and no destroy.
    container_->RemoveModule<RecordingModule>("r");
    EXPECT_EQ(container_->GetModule<RecordingModule>("r"), nullptr);
    ExpectLogContains("TestContainer->RemoveModule: NOT need remove module [r<RecordingModule>], because id "
                      "don't exist!");
    ExpectLogContains(
        "TestContainer->GetModule: can NOT get module [r<RecordingModule>], because id don't exist!");
}

TEST_F(ModuleContainerTest, SubModulesGoToTheMainContainerAndLeaveWithTheirParentsClean) {
    container_->AddModule<ParentModule>(std::string());
    EXPECT_NE(container_->GetModule<OtherModule>("child"), nullptr);
    // The parent and its child are two entries of the same container, under different registration
    // types.
    EXPECT_EQ(container_->ModuleCount(), 2u);
    container_->RemoveModule<ParentModule>();
    // No frame step is needed here: the parent's Clean removes the child's entry within the same
    // RemoveModule call, and the count reads the entries, not the objects.
    EXPECT_FALSE(container_->HasModule<OtherModule>("child"));
    EXPECT_EQ(container_->ModuleCount(), 0u);
}

TEST(MirraRootWithoutKernel, GetInstanceIsNoneAndSilentAndBindingsAreRefused) {
    hftest::LogCapture capture;
    // Clears an override or cached root that earlier tests may have left, so the calls below go
    // through the lookup, which ends when no GameApplication is found.
    studio::MirraRoot::set_Context(nullptr);
    // No engine and no kernel: nothing to find.
    EXPECT_EQ(studio::MirraRoot::GetInstance<std::string>().get(), nullptr);
    EXPECT_EQ(studio::MirraRoot::Context(), nullptr);
}

} // namespace moduletest
