/*
 * Builds a headless world in which recording scenes, modules, marks, transition and ads write
 * lines into one shared log, so a test checks order by comparing positions in it. Function-local
 * statics join the test to components that the engine creates itself, to which the test could pass
 * no arguments. SetUp fills Global() before the controller exists, because the start module binds
 * that object when it sets up its data. It then loads SwitchTestMap and empties the log, so a test
 * sees what happens after start-up.
 */
#pragma once
// The studio scene tests' world: a game context of its own, the main controller with a start module
// over a small scene table (Map, None, Dress, Competition waiting for readiness, Profile plain),
// recording scene managers, scene modules and transition, a fake global data, global record,
// attribution service and advertisement. Registrations live in SceneFixture.cpp.
#include "game/core/analytics/GameDDNAManager.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/services/platform/PlatformServices.h"
#include "platform/LMKAppsFlyer.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/Context.h"
#include "studio/core/IMirraAdsControl.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"
#include "studio/core/scenes/IMirraSceneLoadingMarks.h"
#include "studio/core/scenes/MirraGenericSceneBase.h"
#include "studio/core/scenes/MirraSceneSwitchControl.h"
#include "studio/core/scenes/MirraSceneTransitionBase.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "testing/engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace scenetest {

using studio::MirraSceneID;

// One log for the whole program, since a static in an inline function is shared by the files that
// include it. It outlives a test, so SetUp clears it.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Call(std::string text) {
    Calls().push_back(std::move(text));
}
// The recorded call that throws instead of returning, once; empty for none.
inline std::string& ThrowAt() {
    static std::string at;
    return at;
}
// Compares the whole text, so ThrowAt must be set to exactly what the hook logs, such as "Map
// cleanScene". In this header cleanScene and TransitionOutAsync ask it; a text that matches
// neither stays armed until the next SetUp.
inline void MaybeThrow(const std::string& call) {
    if (!ThrowAt().empty() && ThrowAt() == call) {
        // Disarmed before the throw, so the same hook returns normally in the switch that follows.
        ThrowAt().clear();
        throw std::runtime_error(call + " failed");
    }
}

class FakeGlobalData : public studio::IMirraSceneGlobalData {
public:
    MirraSceneID CurSceneID() const override { return cur; }
    // Setting the current id pushes the old one to front: from Map with front None, setting Dress
    // gives Dress with front Map. SetSceneIDs writes both as given and shifts nothing.
    void set_CurSceneID(MirraSceneID id) override {
        front = cur;
        cur = id;
    }
    MirraSceneID FrontSceneID() const override { return front; }
    void SetSceneIDs(MirraSceneID c, MirraSceneID f) override {
        cur = c;
        front = f;
    }
    void set_EnterSceneID(MirraSceneID id) override { enter = id; }
    bool CanShowInterstitialBetweenScene(MirraSceneID previous, MirraSceneID) override {
        return allowInterstitial && previous != MirraSceneID::CoverPage;
    }
    MirraSceneID cur = MirraSceneID::None;
    MirraSceneID front = MirraSceneID::None;
    MirraSceneID enter = MirraSceneID::None;
    bool allowInterstitial = false;
};

// Null until SetUp makes a fresh object and again after TearDown; the start module and the test
// share the one it holds in between.
inline std::shared_ptr<FakeGlobalData>& Global() {
    static std::shared_ptr<FakeGlobalData> global;
    return global;
}

class RecordingMarks : public studio::IMirraSceneLoadingMarks {
public:
    void MarkSceneLoadingWillStart(MirraSceneID id) override { Call("mark start " + studio::SceneName(id)); }
    void MarkSceneLoadingEnded() override { Call("mark end"); }
};

// Collects the attribution events sent through the SDK bridge while installed.
class FakeAppsFlyer {
public:
    std::vector<std::string> events;
};

class TypedSceneModule : public studio::MirraSceneModuleBase {
    HF_COMPONENT(TypedSceneModule, "scenetest::TypedSceneModule")
    HF_INJECTABLE(TypedSceneModule, studio::MirraSceneModuleBase);

public:
    TypedSceneModule() = default;
    TypedSceneModule(const TypedSceneModule& o) : studio::MirraSceneModuleBase(o) {}

protected:
    void InitDatas() override { Call("module Init"); }
    void CleanDatas() override { Call("module Clean " + Data().sceneName); }
};

// What the test start module runs at the end of its data set-up, when a test sets it before the
// fixture starts the controller.
inline std::function<void()>& StartModuleWrites() {
    static std::function<void()> writes;
    return writes;
}

class TestStartModule : public studio::MirraStartModule {
    HF_COMPONENT(TestStartModule, "scenetest::TestStartModule")
    HF_INJECTABLE(TestStartModule, studio::MirraStartModule);

public:
    TestStartModule() = default;
    TestStartModule(const TestStartModule& o) : studio::MirraStartModule(o) {}

protected:
    // The base runs first and the test's own function last, so that function can use what both
    // steps before it have set up.
    void InitDatas() override {
        studio::MirraStartModule::InitDatas();
        BindValue<studio::IMirraSceneGlobalData>(Global());
        // Calling an empty std::function would throw bad_function_call.
        if (StartModuleWrites()) {
            StartModuleWrites()();
        }
    }
    // The base version is not called, so these five rows are what this module adds, and ids such
    // as Vet have no scene. The last value of the Competition row is its wait flag; a switch to a
    // row that leaves it out, like Profile, does not wait for a report.
    void InitSceneModuleDatas() override {
        AddSceneModuleData({MirraSceneID::Map, "SwitchTestMap", "scenetest::TypedSceneModule"});
        AddSceneModuleData({MirraSceneID::None, EMPTY_SCENE_NAME});
        AddSceneModuleData({MirraSceneID::Dress, "SwitchTestDress", "scenetest::TypedSceneModule"});
        AddSceneModuleData({MirraSceneID::Competition, "SwitchTestWait", {}, {}, true});
        AddSceneModuleData({MirraSceneID::Profile, "SwitchTestPlain"});
    }
};

class RecordingScene : public studio::MirraGenericSceneBase {
    HF_COMPONENT(RecordingScene, "scenetest::RecordingScene")
    HF_INJECTABLE(RecordingScene, studio::MirraGenericSceneBase);

public:
    RecordingScene() = default;
    RecordingScene(const RecordingScene& o) : studio::MirraGenericSceneBase(o) {}
    void OnLoadingStart(MirraSceneID next) override {
        Call(Name() + " OnLoadingStart " + studio::SceneName(next));
    }
    void OnLoadingFinished() override {
        Call(Name() + " OnLoadingFinished");
        studio::MirraGenericSceneBase::OnLoadingFinished();
    }

protected:
    void initScene() override {
        studio::MirraGenericSceneBase::initScene();
        Call(Name() + " initScene");
    }
    void cleanScene() override {
        // Logged before the throw, so a hook that fails still leaves its line.
        Call(Name() + " cleanScene");
        MaybeThrow(Name() + " cleanScene");
    }
    void cleanUI() override { Call(Name() + " cleanUI"); }
    void cleanCharacter() override { Call(Name() + " cleanCharacter"); }
    void PlayStart() override { Call(Name() + " PlayStart"); }
    void PlayEnd() override { Call(Name() + " PlayEnd"); }

private:
    std::string Name() const { return studio::SceneName(m_SceneID); }
};

class RecordingTransition : public studio::MirraSceneTransitionBase {
    HF_COMPONENT(RecordingTransition, "scenetest::RecordingTransition")
public:
    RecordingTransition() = default;
    RecordingTransition(const RecordingTransition& o) : studio::MirraSceneTransitionBase(o) {}
    // The pause keeps the switch inside its way in for several frames, so a test can see touch off
    // or destroy the switch half-way.
    engine::Routine TransitionInAsync() override {
        Call("transition in start");
        co_yield engine::WaitForSeconds{0.25f};
        Call("transition in end");
    }
    engine::Routine TransitionOutAsync() override {
        Call("transition out");
        MaybeThrow("transition out");
        // It makes the function a coroutine, which without a wait of its own it would not be.
        co_return;
    }
};

// Calls back after a number of frames; a negative count never calls.
class FakeAds : public studio::IMirraAdsControl {
public:
    bool IsNoAdsPurchased() override { return noAds; }
    // Frames count from 1, one for each resume: with the defaults onShown runs on the 2nd and
    // onDone on the 60th, which also ends the routine. A shownAfter above a positive doneAfter is
    // therefore not reached, and with a negative doneAfter the loop goes on until its owner drops
    // it. The callbacks are taken by value, so they live in the coroutine's frame across the
    // waits.
    engine::Routine ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) override {
        ++shows;
        for (int frame = 1;; ++frame) {
            co_yield nullptr;
            if (frame == shownAfter) {
                Call("ad shown");
                onShown();
            }
            if (frame == doneAfter) {
                Call("ad done");
                onDone();
                co_return;
            }
        }
    }
    bool noAds = false;
    int shownAfter = 2;
    int doneAfter = 60;
    int shows = 0;
};

inline void BuildScene(const char* managerName) {
    (void)managerName;
    // The scenes are built alike and the name is not used; a scene's id comes from its scene
    // module instead.
    engine::GameObject::Create("SceneManager")->AddComponent<RecordingScene>();
}

class StudioSceneSwitchTest : public fw::testdata::GameDbTest {
protected:
    void SetUp() override {
        fw::testdata::GameDbTest::SetUp();
        Calls().clear();
        ThrowAt().clear();
        Global() = std::make_shared<FakeGlobalData>();
        appsFlyer_ = std::make_shared<FakeAppsFlyer>();
        for (const char* name : {"SwitchTestMap", "SwitchTestDress", "SwitchTestWait", "SwitchTestPlain"}) {
            engine::SceneRegistry::Register(name, -1, [name](engine::Scene) { BuildScene(name); });
        }
        engine::Templates::Register("SceneTest/Transition", [] {
            auto* root = engine::GameObject::Create("Switch");
            engine::GameObject::Create("Loading", root->transform())->AddComponent<RecordingTransition>();
            return root;
        });
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        // Without this the scene loads in a switch would destroy the object under the context; the
        // controller gets the same below.
        engine::Object::DontDestroyOnLoad(contextRoot_);
        context_ = std::make_unique<inject::Context>(contextRoot_);
        context_->injectionBinder().Bind<fw::StartSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::StartSceneSignal>().ToSingleton();
        context_->injectionBinder().Bind<fw::GameStateModel>().ToSingleton();
        // The studio record over this test's game database.
        context_->injectionBinder().Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        context_->injectionBinder().Bind<fw::SyncStatesSignal>().ToSingleton();
        context_->injectionBinder().Bind<studio::MirraGlobalRecordModel>().ToSingleton();
        platform::LMKAppsFlyer::set_Sink(
            [events = appsFlyer_](const std::string& name, const platform::LMKAppsFlyer::Parameters&) {
                events->events.push_back(name);
            });
        context_->injectionBinder().Bind<studio::IMirraSceneLoadingMarks>().ToValue(
            std::make_shared<RecordingMarks>());
        studio::MirraRoot::set_Context(context_.get());

        auto* go = engine::GameObject::Create("MirraMainController");
        engine::Object::DontDestroyOnLoad(go);
        mask_ = engine::GameObject::Create("ScreenMask", go->transform());
        mask_->SetActive(false);
        controller_ = go->AddComponent<studio::MirraMainController>();
        controller_->startModuleType = "scenetest::TestStartModule";
        controller_->startModuleAssetPath.clear();
        controller_->m_ScreenMask = engine::Ref<engine::GameObject>(mask_);
        StepFrames(1);
        ASSERT_NE(controller_->StartModule(), nullptr);
        // The kernel opens the first scene; its module is already there.
        engine::SceneManager::LoadScene("SwitchTestMap");
        StepFrames(3);
        // Drops what the first scene logged. The listeners are added after it, so its signals are
        // not recorded either.
        Calls().clear();
        ClearLog();

        loadStart_ = Signal<studio::MirraSceneLoadingStartSignal>()->AddListener(
            [](const MirraSceneID& id) { Call("signal start " + studio::SceneName(id)); });
        // Touch is read while the signal is being sent, so the line shows whether it was given
        // back before the listeners heard of the end.
        loadFinish_ = Signal<studio::MirraSceneLoadingFinishSignal>()->AddListener([this] {
            Call(std::string("signal finish, touch ") + (controller_->TouchEnable() ? "on" : "off"));
        });
    }
    // MirraRoot lets go of the context before it is destroyed, and the context goes before the
    // base's database that it borrows.
    void TearDown() override {
        studio::MirraRoot::set_Context(nullptr);
        platform::LMKAppsFlyer::set_Sink({});
        context_.reset();
        fw::testdata::GameDbTest::TearDown();
        engine::Templates::Unregister("SceneTest/Transition");
        for (const char* name : {"SwitchTestMap", "SwitchTestDress", "SwitchTestWait", "SwitchTestPlain"}) {
            engine::SceneRegistry::Unregister(name);
        }
        Global().reset();
    }
    std::shared_ptr<studio::MirraGlobalRecordModel> Record() {
        return studio::MirraRoot::GetInstance<studio::MirraGlobalRecordModel>();
    }
    template <class S> std::shared_ptr<S> Signal() { return studio::MirraRoot::GetInstance<S>(); }
    bool Has(const std::string& call) const {
        return std::find(Calls().begin(), Calls().end(), call) != Calls().end();
    }
    // Gives the first match: in a log of a, b, a the index of a is 0. A missing call fails the
    // test and yields the log's size, which ranks it after every recorded call.
    std::size_t Index(const std::string& call) const {
        auto it = std::find(Calls().begin(), Calls().end(), call);
        EXPECT_NE(it, Calls().end()) << "no call " << call;
        return static_cast<std::size_t>(it - Calls().begin());
    }
    int SceneModules() {
        int n = 0;
        for (auto* m : controller_->GetComponentsInChildren<studio::MirraSceneModuleBase>(true)) {
            // A destroyed module can still be found until its destruction is carried out, so it is
            // left out of the count.
            n += m->IsDestroyPending() ? 0 : 1;
        }
        return n;
    }
    std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    engine::GameObject* contextRoot_ = nullptr;
    engine::GameObject* mask_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    studio::MirraMainController* controller_ = nullptr;
    inject::ListenerId loadStart_ = 0;
    inject::ListenerId loadFinish_ = 0;
    std::shared_ptr<FakeAppsFlyer> appsFlyer_;
};

} // namespace scenetest
