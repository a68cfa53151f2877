// The game scene base in a small world of scenes entered through the main controller: the music
// of each scene, the Back, Complete and bubble buttons, the active time stored on pause, the
// rewarded-video refresh on resume, the sound mutes after an advertisement, the next button's
// pop-in, the clean-up when a scene is left, and the map's start-up flow after a consent update.
#include "framework/services/platform/ApplicationLocation.h"
#include "framework/services/platform/LpxSignals.h"
#include "game/core/GameGenericSceneBase.h"
#include "framework/data/SyncConfigsSignal.h"
#include "framework/data/SyncStatesSignal.h"
#include "framework/data/tests/GameDbTestSupport.h"
#include "framework/kernel/injection/GameStateModel.h"
#include "framework/kernel/injection/KernelSignals.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/sound/SoundManagerPlayer.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameModuleManager.h"
#include "game/core/GameRecordStateModel.h"
#include "game/map/MainSceneManager.h"
#include "game/core/GameBuyClothesSignal.h"
#include "game/core/GameBuySpecialOfferSignal.h"
#include "game/core/UpdateRvStatusSignal.h"
#include "game/ui/CommonPopView.h"
#include "runtime/engine/audio/AudioSource.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/scenes/SceneManager.h"
#include "runtime/engine/scenes/SceneRegistry.h"
#include "runtime/engine/time/Time.h"
#include "runtime/inject/Context.h"
#include "runtime/sdk/NativeSdk.h"
#include "runtime/sdk/PrivacyConsentSdk.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/audio/MirraAudio.h"
#include "studio/core/data/MirraGlobalRecordModel.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/scenes/MirraStartModule.h"
#include "studio/core/store/MirraStoreUpdateStateSignal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace scenebasetest {

using studio::MirraSceneID;
using Strings = std::vector<std::string>;

// A function-local static, because the loader builds the scenes and a test cannot hand them a log
// of its own. It outlives scene changes and keeps the order of the hooks, so tests clear it and
// then compare the whole list.
inline Strings& Calls() {
    static Strings calls;
    return calls;
}

// A scene on the game base that notes the hooks the base routes to it.
class HookScene : public game::GameGenericSceneBase {
    HF_COMPONENT(HookScene, "scenebasetest::HookScene")
    HF_INJECTABLE(HookScene, game::GameGenericSceneBase);

public:
    HookScene() = default;
    HookScene(const HookScene&) = default;

    // This hook and the next three only take a note and do not call the base, so an entry shows
    // that the base routed the signal here and nothing more.
    void OnPopupClose(const std::string& key) override { Calls().push_back("popup closed " + key); }
    void OnStoreUpdateEvent() override { Calls().push_back("store update"); }
    void UpdateRoleDress(const std::string& offer) override { Calls().push_back("redress " + offer); }
    // Only the size is kept: a purchase of two items is noted as "bought 2", whatever the items
    // hold.
    void OnBuyClothes(const std::vector<game::ClothesData>& clothes) override {
        Calls().push_back("bought " + std::to_string(clothes.size()));
    }
    // Unlike the hooks above, this one passes the name on to the base after noting it. Without
    // that, the bubble button test would say nothing about how the base reacts to the name.
    void OnButtonClickWithButtonName(const std::string& name) override {
        Calls().push_back("name " + name);
        game::GameGenericSceneBase::OnButtonClickWithButtonName(name);
    }
};

class TestStartModule : public studio::MirraStartModule {
    // SetUp writes this same quoted text to startModuleType, so the two must change together.
    HF_COMPONENT(TestStartModule, "scenebasetest::TestStartModule")
    HF_INJECTABLE(TestStartModule, studio::MirraStartModule);

public:
    TestStartModule() = default;
    TestStartModule(const TestStartModule&) = default;

protected:
    void InitDatas() override {
        // The base runs first, and the bindings below add the game's types to what it has set up.
        studio::MirraStartModule::InitDatas();
        BindType<studio::IMirraAudioData, game::GameAudioData>();
        // One object is bound under three types, so whoever asks for the studio data, the scene
        // interface or the game data shares the same state. Separate objects would let the scene
        // id and the flags drift apart.
        auto global = studio::MirraGlobalData::Create<game::GameGlobalData>();
        BindValue<studio::MirraGlobalData>(global);
        BindValue<studio::IMirraSceneGlobalData>(global);
        BindValue<game::GameGlobalData>(global);
    }
    // These names must match kScenes, whose builders SetUp registers. The None entry uses
    // EMPTY_SCENE_NAME and has no builder there.
    void InitSceneModuleDatas() override {
        AddSceneModuleData({MirraSceneID::Map, "BaseTestMap"});
        AddSceneModuleData({MirraSceneID::None, EMPTY_SCENE_NAME});
        AddSceneModuleData({MirraSceneID::CoverPage, "BaseTestCover"});
        AddSceneModuleData({MirraSceneID::FreeRide, "BaseTestFreeRide"});
        AddSceneModuleData({MirraSceneID::Dress, "BaseTestDress"});
        AddSceneModuleData({MirraSceneID::Profile, "BaseTestProfile"});
    }
};

// SetUp registers and TearDown unregisters from this one list, so the two stay in step. A new test
// scene needs an entry here and one in InitSceneModuleDatas, plus a branch in BuildScene if it
// differs from a plain HookScene.
const char* const kScenes[] = {"BaseTestMap", "BaseTestCover", "BaseTestFreeRide", "BaseTestDress",
                               "BaseTestProfile"};

void BuildScene(const std::string& name) {
    auto* go = engine::GameObject::Create("SceneManager");
    // The map gets the game's real manager instead of a HookScene, so the map itself adds nothing
    // to Calls().
    if (name == "BaseTestMap") {
        go->AddComponent<game::MainSceneManager>();
        return;
    }
    // A scene without a branch below keeps the defaults of the base: the profile has no next
    // button, and Complete takes it to the map.
    auto* scene = go->AddComponent<HookScene>();
    if (name == "BaseTestDress") {
        // The dress scene goes back to the profile and completes into free ride.
        scene->BackSceneID = MirraSceneID::Profile;
        scene->nextSceneId = MirraSceneID::FreeRide;
        auto* next = engine::GameObject::Create("NextButton", go->transform());
        // Hidden from the start, so the first SetNextButtonStatus(true) is a real change from
        // hidden to shown.
        next->SetActive(false);
        scene->nextButton = engine::Ref<engine::GameObject>(next);
        // Tips live under the persistent popup root, so leaving the scene alone does not end them.
        auto* tip = engine::GameObject::Create("TipBubble");
        engine::Object::DontDestroyOnLoad(tip);
        // This component is what the clean-up test expects CommonPopView::Current() to find while
        // the dress scene is open.
        tip->AddComponent<game::CommonPopView>();
    }
}

class GameGenericSceneBaseTest : public fw::testdata::GameDbTest {
protected:
    // The order matters: the base opens the database that is bound below, the scenes are
    // registered before one is loaded, and the context is complete before the controller is
    // created and starts to use it.
    void SetUp() override {
        fw::testdata::GameDbTest::SetUp();
        Calls().clear();
        game::GameAssetsControl::ResetForTests();
        for (const char* name : kScenes) {
            // The lambda keeps a copy of the pointer, not a reference to the loop variable. It
            // points to a string literal, so it stays valid when a scene is loaded long after this
            // loop.
            engine::SceneRegistry::Register(name, -1, [name](engine::Scene) { BuildScene(name); });
        }
        contextRoot_ = engine::GameObject::Create("ContextRoot");
        // The context is built on this object and has to last through the scene changes of a test,
        // so the object must not go with the first scene.
        engine::Object::DontDestroyOnLoad(contextRoot_);
        context_ = std::make_unique<inject::Context>(contextRoot_);
        auto& binder = context_->injectionBinder();
        binder.Bind<fw::StartSignal>().ToSingleton();
        binder.Bind<fw::StartSceneSignal>().ToSingleton();
        binder.Bind<fw::GameStateModel>().ToSingleton();
        // The fixture's db keeps the ownership. The binder gets a non-owning pointer, so dropping
        // the context does not delete the database that the base fixture still has to close.
        binder.Bind<fw::IGameDB>().ToValue(inject::NonOwning<fw::IGameDB>(db.get()));
        binder.Bind<fw::SyncStatesSignal>().ToSingleton();
        binder.Bind<fw::SyncConfigsSignal>().ToSingleton();
        binder.Bind<studio::MirraGlobalRecordModel>().ToSingleton();
        binder.Bind<fw::SoundManagerReadySignal>().ToSingleton();
        binder.Bind<fw::PauseGameMusicSignal>().ToSingleton();
        binder.Bind<fw::SoundManager>().ToSingleton();
        binder.Bind<game::GameRecordStateModel>().ToSingleton();
        binder.Bind<game::UpdateRvStatusSignal>().ToSingleton();
        binder.Bind<fw::RewardedAdClosedSignal>().ToSingleton();
        binder.Bind<fw::LocationClosedSignal>().ToSingleton();
        binder.Bind<studio::MirraStoreUpdateStateSignal>().ToSingleton();
        binder.Bind<game::GameBuySpecialOfferSignal>().ToSingleton();
        binder.Bind<game::GameBuyClothesSignal>().ToSingleton();
        // The root is given a raw pointer while context_ stays the owner, which is why TearDown
        // clears the root before it resets the context.
        studio::MirraRoot::set_Context(context_.get());

        auto* go = engine::GameObject::Create("MirraMainController");
        engine::Object::DontDestroyOnLoad(go);
        controller_ = go->AddComponent<studio::MirraMainController>();
        controller_->startModuleType = "scenebasetest::TestStartModule";
        controller_->startModuleAssetPath.clear();
        // The controller gets a frame to create its start module from the type name. The assertion
        // below ends the set-up early if the name was not resolved.
        StepFrames(1);
        ASSERT_NE(controller_->StartModule(), nullptr);
        // The map keeps its music silent before the first-time flow has started.
        binder.GetInstance<game::GameRecordStateModel>()->set_FlowStep(1);
        // Loaded straight through the engine, while Enter goes through the main controller. This
        // gives the tests a first scene that no switch has led to.
        engine::SceneManager::LoadScene("BaseTestMap");
        StepFrames(3);
        ASSERT_EQ(Global().CurSceneID(), MirraSceneID::Map);
        // Start-up leaves entries behind. Dropping them lets a test compare Calls() as a whole and
        // look for log lines that it caused itself.
        Calls().clear();
        ClearLog();
    }
    void TearDown() override {
        // The root lets go of the context before it is destroyed, so no lookup reaches a dead
        // pointer. The base's TearDown comes after that, once the context's models are released.
        studio::MirraRoot::set_Context(nullptr);
        context_.reset();
        game::GameAssetsControl::ResetForTests();
        fw::testdata::GameDbTest::TearDown();
        for (const char* name : kScenes) {
            engine::SceneRegistry::Unregister(name);
        }
    }

    // Looks the type up again on each call, so after a rebind it returns the new instance and not
    // the one a test fetched earlier.
    template <class T> std::shared_ptr<T> Get() { return studio::MirraRoot::GetInstance<T>(); }
    // The temporary shared pointer ends with this statement; the reference stays valid because the
    // context's binding still holds the object.
    game::GameGlobalData& Global() { return *Get<game::GameGlobalData>(); }
    // The three seconds let the whole switch finish before the id is checked. A failed ASSERT here
    // returns from Enter only: the calling test is marked as failed but carries on.
    void Enter(MirraSceneID id) {
        studio::MirraMainController::EnterScene(id);
        StepSeconds(3.0f);
        ASSERT_EQ(Global().CurSceneID(), id);
    }
    // The current scene's manager.
    game::GameGenericSceneBase* Scene() {
        // The module is fetched on each call because a switch changes the current scene. The
        // result is null without a module or when the manager is not on the game base, and the
        // tests use it without a check, so call this only after a successful Enter.
        auto module = Get<studio::MirraSceneModuleBase>();
        return module ? dynamic_cast<game::GameGenericSceneBase*>(module->SceneManager()) : nullptr;
    }
    // The clips playing on the music layer.
    Strings Music() {
        Strings playing;
        for (const auto& r : fw::SoundManager::Player()->Records(fw::SoundLayer::Music)) {
            // Records without a source or with a stopped one are skipped. Two clips playing at
            // once would give two entries, so comparing the list with a single clip also proves
            // that the old music has stopped.
            if (r->source() != nullptr && r->source()->isPlaying()) {
                playing.push_back(r->_audioClipPath);
            }
        }
        return playing;
    }
    // How often the clip was started on the layer (a replay restarts the same pooled source).
    int TimesPlayed(const std::string& clip, fw::SoundLayer layer) {
        // Several records can share one pooled source, and each source lists its own calls. With
        // two records on a source that was played twice, adding up per record would give 4; the
        // set visits the source once and gives 2.
        std::set<const engine::AudioSource*> sources;
        for (const auto& r : fw::SoundManager::Player()->Records(layer)) {
            // The clip is passed without its folder, such as "BtnEnable", whereas Music() returns
            // the full path.
            if (r->_audioClipPath == "Sounds/" + clip && r->source() != nullptr) {
                sources.insert(r->source());
            }
        }
        int plays = 0;
        for (const engine::AudioSource* source : sources) {
            for (const engine::AudioSourceCall& call : source->calls()) {
                plays += call.method == "Play" ? 1 : 0;
            }
        }
        return plays;
    }
    // What the next start reads of the record.
    std::string Stored() {
        // Reads the row from the database file and goes round the model. The tests here use the
        // text only in failure messages.
        return fw::testdata::QueryText(dbFile,
                                       "SELECT state_data FROM state WHERE state_id = 'GameRecordState'");
    }

    engine::GameObject* contextRoot_ = nullptr;
    std::unique_ptr<inject::Context> context_;
    studio::MirraMainController* controller_ = nullptr;
};

TEST_F(GameGenericSceneBaseTest, EachSceneStopsTheOldMusicAndPlaysItsOwn) {
    // The map was the first scene, opened without a switch: it plays its own music too.
    EXPECT_EQ(Music(), Strings{"Sounds/horse_map_music"});
    struct Case {
        MirraSceneID scene;
        const char* music;
    };
    const Case cases[] = {
        {MirraSceneID::FreeRide, "Sounds/ambiance_loop_freeride"},
        {MirraSceneID::CoverPage, "Sounds/horse_map_music"},
        {MirraSceneID::Dress, "Sounds/horse_dressup_music"},
        {MirraSceneID::Profile, "Sounds/horse_dressup_music"},
        {MirraSceneID::Map, "Sounds/horse_map_music"},
    };
    // The steps build on each other. Dress and Profile share a clip, so that step checks that a
    // second start still leaves one playing entry, and the last step returns to the map's first
    // clip.
    for (const Case& c : cases) {
        Enter(c.scene);
        EXPECT_EQ(Music(), Strings{c.music}) << studio::SceneName(c.scene);
    }
}

TEST_F(GameGenericSceneBaseTest, PlayStartAllowsInterstitialsAndTheTimeScaleComesFromTheGlobalData) {
    // Switched off beforehand, so the true found after Enter can only come from entering the
    // scene.
    Global().showInterstitial = false;
    Global().timeScale = 0.5f;
    Enter(MirraSceneID::Profile);
    EXPECT_TRUE(Global().showInterstitial);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // The second round shows that the scale is taken over at each entry and does not stay at the
    // 0.5 of the first one.
    Global().timeScale = 1.0f;
    Enter(MirraSceneID::Map);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameGenericSceneBaseTest, CompleteEntersTheNextSceneBackTheBackSceneAndTheBubbleNothing) {
    struct Case {
        MirraSceneID from;
        studio::MirraUIButtonID button;
        MirraSceneID to;
    };
    const Case cases[] = {
        {MirraSceneID::Profile, studio::MirraUIButtonID::Common_Complete, MirraSceneID::Map}, // default
        {MirraSceneID::Dress, studio::MirraUIButtonID::Common_Complete, MirraSceneID::FreeRide},
        {MirraSceneID::Dress, studio::MirraUIButtonID::Common_Back, MirraSceneID::Profile},
    };
    // Each row enters its own start scene first, so the result does not depend on where the row
    // before it ended.
    for (const Case& c : cases) {
        Enter(c.from);
        // The id goes straight to the scene's handler without a click on a view. The switch then
        // gets the same three seconds as in Enter.
        Scene()->OnButtonClickWithButtonId(static_cast<int>(c.button));
        StepSeconds(3.0f);
        EXPECT_EQ(Global().CurSceneID(), c.to)
            << studio::SceneName(c.from) << " button " << static_cast<int>(c.button);
    }
    ExpectLogContains("Common_Back");

    Enter(MirraSceneID::Dress);
    Calls().clear();
    // After the time a switch would need, the dress scene must still be current, and the single
    // noted entry shows that no other hook was called on the way.
    Scene()->OnButtonClickWithButtonName("BubbleButton");
    StepSeconds(3.0f);
    EXPECT_EQ(Global().CurSceneID(), MirraSceneID::Dress);
    EXPECT_EQ(Calls(), Strings{"name BubbleButton"});
}

TEST_F(GameGenericSceneBaseTest, TheScenesHearPopupStoreOfferAndClothesSignalsUntilTheyAreLeft) {
    Enter(MirraSceneID::Dress);
    // The same dispatches run before and after the scene is left, so the second result differs
    // only because of the listeners.
    auto dispatchAll = [this] {
        Get<studio::MirraPopupClosedSignal>()->Dispatch("ComGainPopup");
        Get<studio::MirraStoreUpdateStateSignal>()->Dispatch();
        Get<game::GameBuySpecialOfferSignal>()->Dispatch("christmas");
        Get<game::GameBuyClothesSignal>()->Dispatch(std::vector<game::ClothesData>(2));
    };
    dispatchAll();
    EXPECT_EQ(Calls(),
              (Strings{"popup closed ComGainPopup", "store update", "redress christmas", "bought 2"}));

    Enter(MirraSceneID::Map);
    Calls().clear();
    // The map is not a HookScene, so an entry in Calls() now could only come from a listener of
    // the dress scene that was not removed.
    dispatchAll();
    EXPECT_EQ(Calls(), Strings{}) << "the dress scene's listeners went with it";
    // The advertisement and location signals were not dispatched above, so the count is their only
    // check here. The raw pointers stay valid after the temporary shared pointers are gone because
    // the binder keeps the singletons.
    for (auto* signal : std::initializer_list<inject::SignalBase*>{
             Get<studio::MirraStoreUpdateStateSignal>().get(), Get<game::GameBuySpecialOfferSignal>().get(),
             Get<game::GameBuyClothesSignal>().get(), Get<fw::RewardedAdClosedSignal>().get(),
             Get<fw::LocationClosedSignal>().get()}) {
        EXPECT_EQ(signal->listenerCount(), 1u) << "only the map listens";
    }
}

TEST_F(GameGenericSceneBaseTest, PauseStoresTheActiveTimeAndResumeRefreshesRewardedVideosTwoFramesLater) {
    int refreshes = 0;
    Get<game::UpdateRvStatusSignal>()->AddListener([&refreshes] { ++refreshes; });
    const base::DateTime before = Get<game::GameRecordStateModel>()->LastActiveTime();

    wallClock().Set(base::DateTime(2026, 3, 14, 9, 26, 53, base::DateTimeKind::Local));
    engine().SetApplicationPaused(true);
    // Read with no frame stepped since the pause, so the test can ask for the exact time and not a
    // range.
    const base::DateTime paused = base::DateTime::Now();
    EXPECT_EQ(Get<game::GameRecordStateModel>()->LastActiveTime(), paused);
    // Guards the check above, which would prove nothing if the record had already held this time.
    EXPECT_NE(paused, before);
    // The next start reads it from the stored record.
    context_->injectionBinder().Unbind<game::GameRecordStateModel>();
    // Rebinding drops the cached model, so the next Get builds one that has to read the database.
    // The old instance would only show that the value was set in memory.
    context_->injectionBinder().Bind<game::GameRecordStateModel>().ToSingleton();
    EXPECT_EQ(Get<game::GameRecordStateModel>()->LastActiveTime(), paused) << Stored();
    // More frames than the two of the resume delay, so a refresh queued by the pause would have
    // shown up by now.
    StepFrames(3);
    EXPECT_EQ(refreshes, 0) << "pausing refreshes nothing";

    // Moves the clock away from the pause time. Otherwise the last check could not tell whether
    // resuming had stored the time again.
    wallClock().Advance(base::TimeSpan::FromHours(2));
    engine().SetApplicationPaused(false);
    EXPECT_EQ(refreshes, 0);
    // The count stays at 0 after the first frame, becomes 1 on the second and does not grow in the
    // three that follow.
    StepFrames(1);
    EXPECT_EQ(refreshes, 0);
    StepFrames(1);
    EXPECT_EQ(refreshes, 1);
    StepFrames(3);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Get<game::GameRecordStateModel>()->LastActiveTime(), paused) << "resuming stores nothing";
}

TEST_F(GameGenericSceneBaseTest, QuittingStoresTheActiveTime) {
    wallClock().Set(base::DateTime(2026, 7, 1, 18, 0, 0, base::DateTimeKind::Local));
    const base::DateTime quit = base::DateTime::Now();
    // No pause comes before this, so the stored time must come from quitting itself.
    engine().Quit();
    context_->injectionBinder().Unbind<game::GameRecordStateModel>();
    context_->injectionBinder().Bind<game::GameRecordStateModel>().ToSingleton();
    EXPECT_EQ(Get<game::GameRecordStateModel>()->LastActiveTime(), quit) << Stored();
}

TEST_F(GameGenericSceneBaseTest, AClosedAdOrLocationRestoresTheRecordsMutesOneFrameLater) {
    auto record = Get<game::GameRecordStateModel>();
    record->SetLayerMuted(fw::SoundLayer::Music, true);
    record->SetLayerMuted(fw::SoundLayer::Main, false);
    // While the advertisement played the SDK side muted everything for the game.
    studio::MirraAudio::MuteAllSoundLayers(studio::MirraAudio::MUTE_CALLER_GAME);
    // The layers are now the reverse of the record: Music is audible where the record has it
    // muted, and Main is muted where the record has it audible. Both must flip, so the test fails
    // if only mutes or only unmutes are restored.
    studio::MirraAudio::UnMuteSoundLayer(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music);

    Get<fw::RewardedAdClosedSignal>()->Dispatch(true);
    ExpectLogContains("MirraAudio.IsOn is : Trueresult is : ");
    // Main is still muted right after the dispatch, which proves that the restore waits for the
    // next frame.
    EXPECT_TRUE(studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Main));
    StepFrames(1);
    EXPECT_TRUE(studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music));
    EXPECT_FALSE(studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Main));

    // Only the Music flag changes for the second round, so its mute must now be lifted by the
    // location signal.
    record->SetLayerMuted(fw::SoundLayer::Music, false);
    fw::LocationResult result;
    // This signal carries a result object in place of a bool. With this field set, the expected
    // log line ends in True.
    result.sourceAssigned = true;
    Get<fw::LocationClosedSignal>()->Dispatch(result);
    ExpectLogContains("MirraAudio.IsOn is : Trueresult is : True");
    EXPECT_TRUE(studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music));
    StepFrames(1);
    EXPECT_FALSE(studio::MirraAudio::IsMutedBy(studio::MirraAudio::MUTE_CALLER_GAME, fw::SoundLayer::Music));
}

TEST_F(GameGenericSceneBaseTest, TheNextButtonPopsInOnceAndPulsesUntilHidden) {
    Enter(MirraSceneID::Dress);
    // The raw pointer is kept for the whole test, which works because the test does not leave the
    // dress scene.
    engine::GameObject* button = Scene()->nextButton.get();
    ASSERT_NE(button, nullptr);

    Scene()->SetNextButtonStatus(true);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->transform()->localScale(), engine::Vector3::zero());
    // A few frames only, so the next call lands in the middle of the pop-in, when the scale is
    // above zero and still growing.
    StepFrames(6);
    const float growing = button->transform()->localScale().x;
    EXPECT_GT(growing, 0.0f);
    Scene()->SetNextButtonStatus(true);
    // No frame runs between the two reads, so the scale must match exactly; a restart would have
    // put it back to zero.
    EXPECT_EQ(button->transform()->localScale().x, growing) << "the pop-in does not start again";
    EXPECT_EQ(TimesPlayed("BtnEnable", fw::SoundLayer::Main), 1);
    StepSeconds(1.1f);
    // The pop-in ended at full size; the pulse then swells towards 1.1 and back.
    float largest = 0.0f;
    // Starts above any scale expected here, so the first sample replaces it, as the zero of
    // largest is replaced.
    float smallest = 2.0f;
    // The samples must span the pulse: a peak above 1.05 and a low below 1.05 show that the scale
    // moves, while the margins around 1.0 and 1.1 allow for float rounding.
    for (int i = 0; i < 150; ++i) {
        StepFrames(1);
        largest = std::max(largest, button->transform()->localScale().x);
        smallest = std::min(smallest, button->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.05f);
    EXPECT_LE(largest, 1.1001f);
    EXPECT_LT(smallest, 1.05f);
    EXPECT_GE(smallest, 0.999f);

    Scene()->SetNextButtonStatus(false);
    EXPECT_FALSE(button->activeSelf());
    // Hiding a hidden button is allowed and leaves it hidden.
    Scene()->SetNextButtonStatus(false);
    EXPECT_FALSE(button->activeSelf());

    // Shown again, it pops in anew; the earlier pulse does not keep pulling at the scale.
    Scene()->SetNextButtonStatus(true);
    // The count runs from the start of the test: one sound for the first pop-in and one for this
    // one.
    EXPECT_EQ(TimesPlayed("BtnEnable", fw::SoundLayer::Main), 2);
    StepSeconds(1.1f);
    // One tween is left, the new pulse. If hiding had not ended the earlier pulse, there would be
    // two working on the same scale.
    EXPECT_EQ(tween::Tween::TweensByTarget(button).size(), 1u);
}

TEST_F(GameGenericSceneBaseTest, LeavingASceneRemovesItsPopupsAndTipAndNextButtonDoesNothingWithoutOne) {
    Enter(MirraSceneID::Profile);
    Scene()->SetNextButtonStatus(true); // the profile has no next button
    // The button sound shows how far the call got: without a button it must return before playing
    // it.
    EXPECT_EQ(TimesPlayed("BtnEnable", fw::SoundLayer::Main), 0);

    Enter(MirraSceneID::Dress);
    // Checked first, because the null expected at the end would mean nothing if the tip had never
    // been there.
    ASSERT_NE(game::CommonPopView::Current(), nullptr);
    int removals = 0;
    // Added once the dress scene is open, so only the switch to the map is counted.
    Get<studio::MirraRemovePopupSignal>()->AddListener([&removals] { ++removals; });
    Enter(MirraSceneID::Map);
    EXPECT_EQ(removals, 1);
    EXPECT_EQ(game::CommonPopView::Current(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("TipBubble"), nullptr);
}

// The cloud save is not initialised here, so every update answers "not sent" and the map's start-up
// flow must not run again, whatever the consent and the scene.
TEST_F(GameGenericSceneBaseTest, AConsentChangeTheCloudSaveDidNotTakeRelaunchesNothing) {
    auto& native = sdk::NativeSdk::Current();
    auto& consent = sdk::PrivacyConsentSdk::Current();
    game::GameModuleManager::Instance()->PreInit();
    consent.ReportReady(1);
    // Counts anew at each call, so every row sees only what was recorded since the last
    // ClearCalls.
    auto launches = [&native] {
        return std::count(native.Calls().begin(), native.Calls().end(),
                          "BaaSSaveBridge.LaunchBaaSStartUpFlow(false)");
    };
    struct Case {
        MirraSceneID current;
        int consentType; // 1: no consent, 2: consent
        bool serverAccepts;
        long launched;
    };
    // Each row after the first changes one thing against it: the consent, the server's answer or
    // the scene.
    const Case cases[] = {
        {MirraSceneID::Map, 2, true, 0},
        {MirraSceneID::Map, 1, true, 0},
        {MirraSceneID::Map, 2, false, 0},
        {MirraSceneID::Dress, 2, true, 0},
    };
    for (const Case& c : cases) {
        // The first three rows share the map, so it is not entered again between them.
        if (Global().CurSceneID() != c.current) {
            Enter(c.current);
        }
        // A change is reported only when the type differs from the stored one.
        native.SetAnswer("BaaSSaveBridge.UpdatePrivacyConsentAsync", true);
        // Sets the stored type to the opposite, for example 1 before a row that reports 2, so the
        // report below is a real change. It is answered with true, and the row's own answer is set
        // afterwards.
        consent.ReportConsent(c.consentType == 2 ? 1 : 2);
        native.SetAnswer("BaaSSaveBridge.UpdatePrivacyConsentAsync", c.serverAccepts);
        // Drops the calls of the preparing report, so the checks below see the row's own report
        // only.
        native.ClearCalls();
        consent.ReportConsent(c.consentType);
        // The update must have reached the bridge with the right flag, true for type 2 and false
        // for type 1. Without this, zero launches could simply mean that nothing was reported.
        ASSERT_NE(std::find(native.Calls().begin(), native.Calls().end(),
                            std::string("BaaSSaveBridge.UpdatePrivacyConsentAsync(") +
                                (c.consentType == 2 ? "true)" : "false)")),
                  native.Calls().end());
        EXPECT_EQ(launches(), c.launched) << studio::SceneName(c.current) << " consent " << c.consentType
                                          << (c.serverAccepts ? " accepted" : " refused");
    }
}

} // namespace scenebasetest

// Placed outside the namespace with full names. The start module is requested by its name as text,
// so it has to be registered under it.
HF_REGISTER_COMPONENT(scenebasetest::HookScene)
HF_REGISTER_COMPONENT(scenebasetest::TestStartModule)
