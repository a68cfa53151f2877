// Scene switching end to end on the headless engine: the main controller, a start module with a
// small scene table, scene managers and scene modules, the transition, the readiness wait, the
// interstitial rule and the touch block.
#include "runtime/engine/ui/EventData.h"
#include "studio/core/scenes/tests/SceneFixture.h"
#include "studio/ui/MirraUINormalButton.h"
#include "testing/engine/EscapedExceptions.h"

namespace scenetest {

TEST_F(StudioSceneSwitchTest, TheFirstSceneRegistersInItsModuleAndHearsItsLoadingFinishedOnce) {
    // Set-up ran before the test body: the first scene took its id from the module.
    EXPECT_EQ(Global()->cur, MirraSceneID::Map);
    EXPECT_EQ(Global()->front, MirraSceneID::None);
    auto* module = controller_->StartModule()->CurrSceneModule();
    ASSERT_NE(module, nullptr);
    ASSERT_NE(module->SceneManager(), nullptr);
    EXPECT_EQ(module->SceneManager()->SceneID(), MirraSceneID::Map);
    EXPECT_EQ(SceneModules(), 1);
}

TEST_F(StudioSceneSwitchTest, ASwitchRunsItsStepsInOrderWithTouchBlockedUntilTheEnd) {
    // Created by hand rather than through EnterScene, so that the switch is given the fixture's
    // recording transition.
    studio::MirraMainController::set_sceneSwitchControl(
        studio::MirraSceneSwitchControl::Create(MirraSceneID::Dress, "SceneTest/Transition"));
    std::vector<std::string> loaded;
    // Declared after loaded, so the subscription ends before the list its lambda refers to is
    // destroyed.
    auto sub = engine::SceneManager::sceneLoaded().SubscribeScoped(
        [&](engine::Scene s, engine::LoadSceneMode) { loaded.push_back(s.name()); });
    bool touchSeenOff = false;
    // Touch is sampled once a frame. The cap of 240 frames turns a switch that hangs into a failed
    // check instead of an endless loop.
    for (int i = 0; i < 240 && studio::MirraMainController::sceneSwitchControl() != nullptr; ++i) {
        StepFrames(1);
        touchSeenOff |= !controller_->TouchEnable();
    }
    ASSERT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr) << "the switch did not end";
    // Objects are destroyed with a delay, so a few frames pass before the search for what is left
    // over.
    StepFrames(3);

    // Other lines may stand between these; the loop below asks only that they come in this
    // relative order. The start signal is left out and checked on its own, against the transition
    // alone, so its place beside the first two lines is open.
    const std::vector<std::string> order = {
        "mark start Dress",
        "Map OnLoadingStart Dress",
        "transition in start",
        "transition in end",
        "Map PlayEnd",
        "Map cleanUI",
        "Map cleanCharacter",
        "Map cleanScene",
        "module Clean SwitchTestMap",
        "module Init",
        "Dress initScene",
        "mark end",
        "transition out",
        "signal finish, touch on",
        "Dress OnLoadingFinished",
        "Dress PlayStart",
    };
    std::size_t last = 0;
    for (const auto& call : order) {
        // Index gives the first match in a log emptied in set-up. A missing call ranks after the
        // whole log, so the recorded calls after it fail too.
        const std::size_t at = Index(call);
        EXPECT_GE(at, last) << call;
        last = at;
    }
    EXPECT_LT(Index("signal start Dress"), Index("transition in start"));
    EXPECT_FALSE(Has("Map OnLoadingFinished")) << "the old scene hears only the start";
    EXPECT_TRUE(touchSeenOff);
    EXPECT_TRUE(controller_->TouchEnable());
    // The old scene went through the empty scene; the two were never loaded together.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Empty", "SwitchTestDress"}));
    EXPECT_EQ(ActiveScene(), "SwitchTestDress");
    EXPECT_EQ(Global()->cur, MirraSceneID::Dress);
    EXPECT_EQ(Global()->front, MirraSceneID::Map);
    EXPECT_EQ(Global()->enter, MirraSceneID::Dress);
    EXPECT_EQ(SceneModules(), 1);
    EXPECT_EQ(controller_->StartModule()->CurrSceneModule()->Data().sceneId, MirraSceneID::Dress);
    // The switch's object is gone and the transition's visuals were hidden before.
    EXPECT_EQ(engine::GameObject::Find("Switch(Clone)"), nullptr);
    ExpectLogContains("MirraSceneSwitchControl->LoadScene: start Map -> Dress");
    ExpectLogContains("MirraSceneSwitchControl->LoadScene: end Map -> Dress");
    const auto& crumbs = game::GameDDNAManager::Instance()->Breadcrumbs();
    // Stops the test when size() - 2 would wrap round; the last two entries are looked at,
    // whatever set-up left before them.
    ASSERT_GE(crumbs.size(), 2u);
    EXPECT_EQ(crumbs[crumbs.size() - 2], "EnterScene_Start_Map_To_Dress_lv[1]");
    EXPECT_EQ(crumbs.back(), "EnterScene_End_Map_To_Dress_lv[1]");
}

TEST_F(StudioSceneSwitchTest, OneSwitchAtATimeAndRequestsDuringItAreLoggedAndDropped) {
    studio::MirraMainController::EnterScene(MirraSceneID::Dress);
    // Asked for in the same frame, while the first switch holds sceneSwitchControl. The request is
    // still logged before it is dropped, so both messages appear.
    studio::MirraMainController::EnterScene(MirraSceneID::Profile);
    ExpectLogContains("EnterScene is Profile");
    ExpectLogContains("MirraMainController->EnterScene: a scene switch is running; Profile dropped");
    // A request from the finish signal's handler is dropped too: the switch ends after it.
    Signal<studio::MirraSceneLoadingFinishSignal>()->AddOnce(
        [] { studio::MirraMainController::EnterScene(MirraSceneID::Profile); });
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestDress");
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    // Still Dress after 3 s: the two dropped requests were not queued for later.
    EXPECT_EQ(Global()->cur, MirraSceneID::Dress);

    // A request in a later frame is accepted.
    studio::MirraMainController::EnterScene(MirraSceneID::Profile);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestPlain");
    EXPECT_EQ(Global()->front, MirraSceneID::Dress);
    EXPECT_TRUE(Has("module Clean SwitchTestDress"));
    EXPECT_EQ(SceneModules(), 1);
}

TEST_F(StudioSceneSwitchTest, AnIdWithoutASceneIsRefusedAndThePlayerStays) {
    for (MirraSceneID id : {MirraSceneID::Vet, MirraSceneID::Activity, MirraSceneID::GOD}) {
        ClearLog();
        studio::MirraMainController::EnterScene(id);
        EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
        ExpectLogContains("MirraMainController->EnterScene: no scene for [" + studio::SceneName(id) + "]");
    }
    StepSeconds(2.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestMap");
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_EQ(Global()->cur, MirraSceneID::Map);
}

TEST_F(StudioSceneSwitchTest, AClickOnACommonBackButtonInTheSceneReachesTheScene) {
    auto* scene = engine::Object::FindObjectOfType<RecordingScene>();
    ASSERT_NE(scene, nullptr);
    // The button stands on its own object, not under the scene's manager, and its click takes the
    // whole way from pointer event to scene.
    auto* button = engine::GameObject::Create("BackButton")->AddComponent<studio::MirraUINormalButton>();
    button->set_ButtonID(studio::MirraUIButtonID::Common_Back);
    StepFrames(1);
    ClearLog();
    engine::PointerEventData click;
    button->OnPointerClick(click);
    ExpectLogContains("has no back scene; staying");
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);

    // The same click now starts a switch, so the refusal hung on BackSceneID alone.
    scene->BackSceneID = MirraSceneID::Dress;
    button->OnPointerClick(click);
    EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestDress");
}

TEST_F(StudioSceneSwitchTest, TheCommonBackButtonEntersTheBackSceneAndNoneIsRefused) {
    auto* scene = engine::Object::FindObjectOfType<RecordingScene>();
    ASSERT_NE(scene, nullptr);
    ClearLog();
    // Calls the handler directly, leaving the button out. The first argument chooses between the
    // id and the name; the id without a back scene is refused.
    scene->OnUIButtonClick(true, studio::MirraGenericSceneBase::kCommonBackButtonId, "");
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    ExpectLogContains("has no back scene; staying");

    scene->BackSceneID = MirraSceneID::Dress;
    // BackSceneID is set by now, so it is the call by name that keeps a switch from starting.
    scene->OnUIButtonClick(false, 0, "Common_Back"); // by name: nothing
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    scene->OnUIButtonClick(true, studio::MirraGenericSceneBase::kCommonBackButtonId, "");
    EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr);
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestDress");
}

TEST_F(StudioSceneSwitchTest, TheBackKeyIsSwallowedWhileTouchIsBlocked) {
    auto* scene = engine::Object::FindObjectOfType<RecordingScene>();
    scene->BackSceneID = MirraSceneID::Dress;
    controller_->set_TouchEnable(false);
    // True means that the key was taken, not that a switch began: the return value is the same
    // with touch on and off, and sceneSwitchControl tells the two apart.
    EXPECT_TRUE(scene->HandleBackButtonPress());
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    controller_->set_TouchEnable(true);
    EXPECT_TRUE(scene->HandleBackButtonPress());
    EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr);
    StepSeconds(3.0f);
}

TEST_F(StudioSceneSwitchTest, AWaitingSceneHoldsTheEndUntilItReportsReadyWithTrue) {
    studio::MirraMainController::EnterScene(MirraSceneID::Competition);
    // Without the wait 3 s are enough for a whole switch, as in the tests with Dress; here the
    // scene is already active but touch stays off.
    StepSeconds(3.0f);
    EXPECT_EQ(ActiveScene(), "SwitchTestWait");
    EXPECT_FALSE(controller_->TouchEnable());
    EXPECT_FALSE(Has("signal finish, touch on"));
    ExpectLogContains("MirraSceneSwitchControl->LoadScene: wait for new scene init, finished False");

    // A report of false does not end the wait; touch is still off a second later.
    Signal<studio::MirraSceneInitFinishSignal>()->Dispatch(false);
    StepSeconds(1.0f);
    EXPECT_FALSE(controller_->TouchEnable());
    Signal<studio::MirraSceneInitFinishSignal>()->Dispatch(true);
    StepFrames(3);
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_TRUE(Has("signal finish, touch on"));
    // About 4 s have passed, well short of the 30 s limit, so it was the report that ended the
    // wait.
    EXPECT_FALSE(LogContains("did not report its initialisation"));
}

TEST_F(StudioSceneSwitchTest, AWaitingSceneThatNeverReportsIsGivenUpAfterTheTimeOutAndTouchComesBack) {
    studio::MirraMainController::EnterScene(MirraSceneID::Competition);
    // 25 s is below the 30 s limit and touch is still off. The next 10 s make 35 s, which leaves 5
    // s for the steps that come before the wait begins.
    StepSeconds(25.0f, 0.1f);
    EXPECT_FALSE(controller_->TouchEnable());
    StepSeconds(10.0f, 0.1f);
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    ExpectLogContains("scene Competition did not report its initialisation within 30 s; going on");
    EXPECT_TRUE(Has("signal finish, touch on"));
}

TEST_F(StudioSceneSwitchTest, AnInterstitialDelaysTheEndUntilItIsDoneAndLeavesBreadcrumbsInOrder) {
    auto ads = std::make_shared<FakeAds>();
    controller_->set_AdsControl(ads);
    Global()->allowInterstitial = true;
    // Entries are compared from this count on, so what was recorded earlier does not matter.
    const std::size_t crumbsBefore = game::GameDDNAManager::Instance()->Breadcrumbs().size();
    studio::MirraMainController::EnterScene(MirraSceneID::Dress);
    StepSeconds(3.0f);
    EXPECT_EQ(ads->shows, 1);
    // The finish signal must wait for onDone, which the fake calls on frame 60; onShown on frame 2
    // is not enough.
    EXPECT_LT(Index("ad shown"), Index("ad done"));
    EXPECT_LT(Index("ad done"), Index("signal finish, touch on"));
    ExpectLogContains("show interstitial end: shown True, done False");
    const auto& all = game::GameDDNAManager::Instance()->Breadcrumbs();
    const std::vector<std::string> crumbs(all.begin() + static_cast<long>(crumbsBefore), all.end());
    EXPECT_EQ(crumbs, (std::vector<std::string>{"EnterScene_Start_Map_To_Dress_lv[1]",
                                                "EnterScene_PageAds_Start_Map_To_Dress_lv[1]",
                                                "EnterScene_PageAds_End_Map_To_Dress_lv[1]",
                                                "EnterScene_End_Map_To_Dress_lv[1]"}));
}

TEST_F(StudioSceneSwitchTest, NoInterstitialWhenNoAdsIsBoughtOrTheRuleSaysNo) {
    struct Case {
        bool noAds;
        bool allow;
    };
    // One condition at a time stands in the way: first the purchase with the rule allowing, then
    // the rule with no purchase.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        // A new fake for each round, so shows counts that round's switch alone.
        auto ads = std::make_shared<FakeAds>();
        ads->noAds = c.noAds;
        controller_->set_AdsControl(ads);
        Global()->allowInterstitial = c.allow;
        // The target depends on where the player is: Map to Dress in the first round, Dress back
        // to Map in the second, so both rounds run a real switch.
        studio::MirraMainController::EnterScene(Global()->cur == MirraSceneID::Map ? MirraSceneID::Dress
                                                                                   : MirraSceneID::Map);
        StepSeconds(3.0f);
        EXPECT_EQ(ads->shows, 0);
        EXPECT_TRUE(controller_->TouchEnable());
    }
    for (const auto& crumb : game::GameDDNAManager::Instance()->Breadcrumbs()) {
        EXPECT_EQ(crumb.find("PageAds"), std::string::npos) << crumb;
    }
}

TEST_F(StudioSceneSwitchTest, AnAdvertisementThatNeverCallsBackIsGivenUpAfterTheTimeOut) {
    auto ads = std::make_shared<FakeAds>();
    // With both counts at -1 the fake keeps yielding and calls nothing, so the switch must end the
    // wait itself.
    ads->shownAfter = -1;
    ads->doneAfter = -1;
    controller_->set_AdsControl(ads);
    Global()->allowInterstitial = true;
    studio::MirraMainController::EnterScene(MirraSceneID::Dress);
    // 50 s is below the 60 s limit; the 15 s after it reach 65 s, past the limit with room for the
    // steps before the advertisement.
    StepSeconds(50.0f, 0.1f);
    EXPECT_FALSE(controller_->TouchEnable());
    StepSeconds(15.0f, 0.1f);
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    ExpectLogContains("the interstitial did not call back within 60 s; going on");
}

TEST_F(StudioSceneSwitchTest, ASwitchDestroyedBeforeItsEndGivesTouchBack) {
    studio::MirraMainController::EnterScene(MirraSceneID::Dress);
    // Three frames in, touch is already off and the switch is still running.
    StepFrames(3);
    EXPECT_FALSE(controller_->TouchEnable());
    // The switch goes without reaching its normal end, so giving touch back and clearing
    // sceneSwitchControl has to come with its destruction.
    engine::Object::Destroy(studio::MirraMainController::sceneSwitchControl()->gameObject());
    StepFrames(1);
    EXPECT_TRUE(controller_->TouchEnable());
    EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
    // Accepted because sceneSwitchControl is null again; a switch still held there would have this
    // request dropped.
    studio::MirraMainController::EnterScene(MirraSceneID::Profile);
    EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr);
    StepSeconds(3.0f);
}

TEST_F(StudioSceneSwitchTest, AHookThatThrowsEndsTheSwitchWithTouchOnAndTheNextSwitchIsAccepted) {
    hftest::ExpectEscapedExceptions(); // a hook that throws, on purpose
    struct Case {
        const char* name;
        MirraSceneID target;
        std::function<void()> arm;
        std::string scene;     // where the player is after the failed switch
        MirraSceneID next;     // the switch asked for afterwards
        std::string nextScene; // where that one leads
    };
    // The rounds build on each other, so their order matters. The first fails while Map is being
    // cleaned, before it is left, and goes on to Dress. The second fails on the way out, when Map
    // is already loaded, so the player is in Map and then goes to Dress. The third fails at the
    // start signal, so the player stays in Dress and then goes to Profile.
    const std::vector<Case> cases = {
        {"a scene's clean hook", MirraSceneID::Dress, [] { ThrowAt() = "Map cleanScene"; }, "SwitchTestMap",
         MirraSceneID::Dress, "SwitchTestDress"},
        {"the transition", MirraSceneID::Map, [] { ThrowAt() = "transition out"; }, "SwitchTestMap",
         MirraSceneID::Dress, "SwitchTestDress"},
        {"a loading-start handler", MirraSceneID::Profile,
         [this] {
             // Added for one dispatch, so the follow-up switch to Profile does not meet the
             // throwing handler.
             Signal<studio::MirraSceneLoadingStartSignal>()->AddOnce(
                 [](const MirraSceneID&) { throw std::runtime_error("loading-start handler failed"); });
         },
         "SwitchTestDress", MirraSceneID::Profile, "SwitchTestPlain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        ClearLog();
        c.arm();
        studio::MirraMainController::set_sceneSwitchControl(
            studio::MirraSceneSwitchControl::Create(c.target, "SceneTest/Transition"));
        for (int i = 0; i < 240 && studio::MirraMainController::sceneSwitchControl() != nullptr; ++i) {
            StepFrames(1);
        }
        StepFrames(3);
        EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr) << "the switch kept";
        EXPECT_TRUE(controller_->TouchEnable());
        EXPECT_TRUE(Has("signal finish, touch on")) << "the switch's end ran";
        EXPECT_EQ(engine::GameObject::Find("Switch(Clone)"), nullptr);
        EXPECT_TRUE(LogContains("stopped by an exception"));
        EXPECT_EQ(ActiveScene(), c.scene);

        studio::MirraMainController::EnterScene(c.next);
        EXPECT_NE(studio::MirraMainController::sceneSwitchControl(), nullptr) << "the next switch dropped";
        StepSeconds(3.0f);
        EXPECT_EQ(studio::MirraMainController::sceneSwitchControl(), nullptr);
        EXPECT_EQ(ActiveScene(), c.nextScene);
        EXPECT_TRUE(controller_->TouchEnable());
    }
}

TEST_F(StudioSceneSwitchTest, TheStartModuleAnswersForIdsWithoutARowAndUnloadsItsModuleOnce) {
    auto* start = controller_->StartModule();
    EXPECT_FALSE(start->GetSceneWaitInit(MirraSceneID::Vet));
    EXPECT_TRUE(start->GetSceneWaitInit(MirraSceneID::Competition));
    ClearLog();
    EXPECT_FALSE(start->LoadSceneModule(MirraSceneID::Vet));
    ExpectLogContains("TestStartModule->AddSceneModule: can NOT found scene module for scene [Vet]!");
    // One scene module at a time; a refused one leaves the current one known.
    EXPECT_FALSE(start->LoadSceneModule(MirraSceneID::Dress));
    EXPECT_EQ(start->CurrSceneModule()->Data().sceneId, MirraSceneID::Map);
    EXPECT_TRUE(start->UnloadCurrSceneModule());
    // The second call finds no module to unload and says so with false.
    EXPECT_FALSE(start->UnloadCurrSceneModule());
    StepFrames(1);
    EXPECT_EQ(SceneModules(), 0);
}

} // namespace scenetest
