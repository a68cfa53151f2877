// The horse ring's training scene end to end: a running training from the choice to its rewards,
// left and resumed on the ring's timer; the rewards of a won game are the training's in progress;
// a ring level without a requirement row flies nothing; the end of a training killed after any
// commit, in the ring and the riding centre; the editor buttons.
#include "game/training/tests/TrainingSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace trainingscenetest;

// Goes through one training in two visits: the first starts it and leaves, the second finds it
// still working, rushes it and collects. Presses are made by calling the handlers directly, so
// neither the skill popup nor a screen tap takes part.
TEST_F(TrainingSceneTest, ARunningTrainingRunsOnTheRingsTimerIsResumedAndPaysOnceWhenRushed) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ASSERT_TRUE(ring->playerControl && ring->playerControl->horse0Control)
        << "the horse is made from the record";
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_TRUE(ring->selectUI->activeSelf());
    EXPECT_TRUE(ring->trainingButton->gameObject()->activeSelf());
    EXPECT_TRUE(record().HasKey(game::TrainingSceneManager::key)) << "the first-visit hint is noted";
    EXPECT_TRUE(ring->_guideRoot->activeSelf());
    ASSERT_TRUE(ring->trainingButton->OnButtonClick);
    ring->trainingButton->OnButtonClick();
    EXPECT_FALSE(ring->_guideRoot->activeSelf()) << "pressing the running button hides the hint";

    ring->OnButtonClickWithButtonName("training");
    ASSERT_TRUE(Stored(BuildingType::HorseRing));
    // Checked before any time is stepped: the timer has to be in the stored record as soon as the
    // training is chosen, not when the horse starts to run.
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Progress) << "the timer is saved";
    // Three seconds cover the start's wait and the count-down, after which the laps have begun.
    StepSeconds(3.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training);
    EXPECT_EQ(ring->gameType, ActivityType::TrainRunning);
    EXPECT_TRUE(ring->_trainingGameControl->_trainingStart);
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_GT(ring->_trainingGameControl->_curPercent, 0.0f) << "the horse laps the ring";

    LeaveScene();
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Progress)
        << "leaving keeps the timer";
    // Taken between the two visits, so a reward wrongly paid on entering the second time would
    // show up in the sums below as well.
    const int xpBefore = record().xp();
    const int staminaBefore = SkillXp(record().staminaSkill());

    ring = EnterRing();
    // With the frames stepped in EnterRing this makes five, far fewer than the three seconds the
    // first start was given; only a resume that skips the count-down can be in Training by now.
    StepFrames(2);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training) << "resumed without a count-down";
    EXPECT_TRUE(ring->_trainingGameControl->_trainingStart);
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_FALSE(ring->trainingButton->gameObject()->activeSelf()) << "no choice buttons while working";
    EXPECT_TRUE(ring->_buildingCountDownControl->acceptsInput()) << "the timer panel shows at once";

    ASSERT_TRUE(ring->_buildingCountDownControl->OnRushClick());
    // Leaves time for the whole end of the training: the rush, the rewards and the return to the
    // choice screen.
    StepSeconds(6.0f);
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Idle);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle) << "collected and saved";
    // The 40 is the XP of the running row at level 1. Skill experience is only checked to have
    // grown.
    EXPECT_EQ(Reloaded().xp, xpBefore + 40);
    EXPECT_GT(SkillXp(Reloaded().staminaSkill), staminaBefore) << "stamina experience is stored";
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_TRUE(ring->selectUI->activeSelf()) << "back to the choice screen";
    EXPECT_TRUE(ring->trainingButton->gameObject()->activeSelf());
    // A second wait of the same length, so that a reward step still pending or repeated would have
    // time to pay again.
    StepSeconds(6.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore + 40) << "paid once";
    LeaveScene();
}

// A player starts the run by taps: the running training's button opens the skill popup, whose start
// button pays the horse's power and starts the laps; the timer panel's rush button pays gems and
// ends the ring's work.
TEST_F(TrainingSceneTest, TapsStartTheRunThroughTheSkillPopupAndTheRushButtonEndsIt) {
    // Bound before the scene is entered, as a singleton, so that whoever asks the binder for the
    // click signal gets the same one.
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    // Gives the horse enough power for the popup's cost, and saves it so that the reload further
    // down starts from 50.
    record().set_horsePower(50);
    record().SaveState();
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    // Taps a control through the screen and then steps three frames for the click to be handled. A
    // tap that fails reports its reason and the test goes on, so the first failure message is the
    // one to read.
    const auto tap = [this](engine::GameObject* control) {
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
        StepFrames(3);
    };
    tap(game::ScreenTouch::FindInScenes("Training", "TrainingCanvas/SelectUI/training"));
    auto* skill = engine::Object::FindObjectOfType<game::TrainingSkillPopup>();
    ASSERT_NE(skill, nullptr) << "the running training asks through the skill popup";
    // Read before the start button is tapped, while the popup is certainly there. A cost of 10,
    // for example, must leave 40 in the stored record.
    const int power = skill->_powerCostInt;
    StepSeconds(1.0f);
    tap(skill->_trainingButton.get());
    StepSeconds(4.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training);
    EXPECT_EQ(Reloaded().horsePower, 50 - power);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Progress);

    // Taken after the run has started, so that only what the rush costs lies between this value
    // and the later one. The exact price is left open; it just has to be more than nothing.
    const int gems = record().diamond();
    tap(game::ScreenTouch::FindInScenes("Training", "TrainingCanvas/BuildingCountDown/RushBtn"));
    StepSeconds(6.0f);
    EXPECT_LT(Reloaded().diamond, gems) << "the rush is paid in gems";
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    LeaveScene();
}

// Checks the animation table first, then the waiting built on it: isPlayAnimation stays set while
// a trick runs and is cleared once its seconds have passed. Each wait is split in two, one ending
// just before the expected moment and one just after.
TEST_F(TrainingSceneTest, TheHorsePlaysTheTrickOfTheIndexOrAYawpThenLetsTheDrawingGameGoOn) {
    game::TrainingSceneManager* ring = EnterRing();
    game::TrainingPlayerControl* player = ring->playerControl.get();
    ASSERT_NE(player, nullptr);
    struct Case {
        int index;
        const char* state;
        float seconds;
    };
    // The indices 0 and 9 lie outside the table and must give an empty name and zero seconds. The
    // name's number does not equal the index: 1 gives "walk_stop 0" and 3 gives "walk_stop 2".
    for (const Case& c : {Case{1, "walk_stop 0", 3.1f}, Case{3, "walk_stop 2", 5.033f},
                          Case{4, "training_jump", 4.266f}, Case{7, "walk_stop", 3.797f},
                          Case{8, "training_doublejump", 6.466f}, Case{0, "", 0.0f}, Case{9, "", 0.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(player->GetAnimationName(c.index), c.state);
        EXPECT_NEAR(game::TrainingPlayerControl::AnimationSeconds(c.index), c.seconds, 1e-4f);
    }
    // A dance control made by hand stands in the player's field, so the test alone sets the index
    // and the flag.
    auto* dance = engine::GameObject::Create("Dance")->AddComponent<game::DanceControl>();
    player->danceControl = engine::Ref<game::DanceControl>(dance);
    // Only sets up the state of a drawing game waiting for its trick; nothing plays until a draw
    // signal is dispatched.
    auto play = [dance](int index) {
        dance->animationIndex = index;
        dance->isPlayAnimation = true;
    };

    play(4);
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), false);
    // Longer than the longest trick in the table, 6.466 s, so a trick started by mistake would
    // have ended and cleared the flag.
    StepSeconds(7.0f);
    EXPECT_TRUE(dance->isPlayAnimation) << "an unfinished gesture plays nothing";
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), true);
    // 4.1 s is short of the jump's 4.266 s and the next 0.3 s brings it to 4.4 s, so the flag must
    // fall between the two checks.
    StepSeconds(4.1f);
    EXPECT_TRUE(dance->isPlayAnimation);
    StepSeconds(0.3f);
    EXPECT_FALSE(dance->isPlayAnimation) << "the jump's 4.266 s have passed";
    play(9);
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), true);
    StepSeconds(7.0f);
    EXPECT_TRUE(dance->isPlayAnimation) << "an index outside the table plays nothing";
    // The index is still 9 here, which shows that a miss plays the yawp whatever the index says.
    // The waits end at 2.4 s and 2.7 s, on either side of its 2.533 s.
    game::GameSignals::DrawMissSignal().Dispatch();
    StepSeconds(2.4f);
    EXPECT_TRUE(dance->isPlayAnimation);
    StepSeconds(0.3f);
    EXPECT_FALSE(dance->isPlayAnimation) << "the yawp lasts 2.533 s";
    // The reference is dropped before the object is destroyed, so the player does not hold a dead
    // control while the scene is left.
    player->danceControl = nullptr;
    engine::Object::DestroyImmediate(dance->gameObject());
    LeaveScene();
}

// Tries the retry on both sides of its price, first with one energy too few and then with enough,
// the second time pressing twice.
TEST_F(TrainingSceneTest, ARetryPaysEnergyOnceAndRunsAgainAndAShortBarStopsIt) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("training");
    StepSeconds(3.0f);
    const int cost = 10;
    // The price of a retry is read from this field of the running button, and it is taken from the
    // energy, as the sums below show.
    ring->trainingButton->consumeGold = cost;

    // One below the price, 9 against 10: the closest value that must still be refused.
    record().set_energy(cost - 1);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    StepSeconds(2.0f);
    EXPECT_FALSE(ring->isTryAgain) << "too little energy: no retry";
    EXPECT_EQ(Reloaded().energy, cost - 1);
    // A refused retry does not leave the run going; the ring is back in Start and the energy is
    // untouched.
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);

    // 15 energy less one payment of 10 leaves the 5 expected below.
    record().set_energy(cost + 5);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    // Pressed again with no frame in between, so the second press comes before any step of the
    // first retry that waits for a frame.
    ring->OnButtonClickWithButtonName("TryAgain");
    EXPECT_TRUE(ring->isTryAgain);
    StepSeconds(0.5f);
    EXPECT_EQ(Reloaded().energy, 5) << "two quick presses pay once";
    StepSeconds(3.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training) << "the run starts again";
    // The flag holds only while the retry is under way and is cleared by the time the run is going
    // again, which lets a later retry start.
    EXPECT_FALSE(ring->isTryAgain);
    LeaveScene();
}

// A win is announced by ProcessBarFinish, which carries no activity; the reward therefore has to
// come from the training the ring is working on. The jump and running rows differ in XP, 50
// against 40, so a mix-up shows in the XP as well as in the skill.
TEST_F(TrainingSceneTest, AWonJumpGamePaysJumpExperienceNotStamina) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("taming");
    StepSeconds(3.0f);
    ASSERT_EQ(ring->gameType, ActivityType::TrainObstacle);
    const int jumpBefore = SkillXp(record().jumpSkill());
    const int staminaBefore = SkillXp(record().staminaSkill());
    const int xpBefore = record().xp();
    game::GameSignals::ProcessBarFinish().Dispatch();
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore + 50) << "the jump training's row";
    EXPECT_GT(SkillXp(Reloaded().jumpSkill), jumpBefore);
    EXPECT_EQ(SkillXp(Reloaded().staminaSkill), staminaBefore);
    // Becomes the new baseline: from here on neither the XP nor the jump skill may move, however
    // many wins are signalled.
    const int jumpAfter = SkillXp(Reloaded().jumpSkill);
    EXPECT_NE(goodstest::GoodsWorldTest::StoredRecord().find("RingWinPaidEndTime"), std::string::npos)
        << "the paid run is in the stored record, so the next start knows it too";

    // Another win in the same run of the ring's timer, also after leaving and entering again.
    game::GameSignals::ProcessBarFinish().Dispatch();
    // The second win comes while the ring's timer is still running, as a won game does not end the
    // ring's work.
    StepSeconds(4.0f);
    LeaveScene();
    ring = EnterRing();
    StepFrames(2);
    // The re-entered scene must have resumed the same run; otherwise the next win would belong to
    // a new one and could rightly be paid.
    ASSERT_EQ(ring->gameState, game::TrainingGameState::Training);
    record().Load(); // the record as the next start reads it
    game::GameSignals::ProcessBarFinish().Dispatch();
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore + 50) << "a run pays a won game once";
    EXPECT_EQ(SkillXp(Reloaded().jumpSkill), jumpAfter);
    // Shows that the win was seen and turned down, not merely lost on the way.
    ExpectLogContains("has paid a won game already");
    LeaveScene();
}

// The ring's timer ending while the run is still starting (during the start's wait; a rush on the
// timer panel during the count-down): the training ends and pays once, and no late step of the
// start sets the horse lapping again.
TEST_F(TrainingSceneTest, ATimerEndingWhileTheRunStartsEndsItForGood) {
    // Both cases use the same world in turn, so the XP baseline is read anew in each pass; the
    // first pass has already added its 40.
    for (const bool rushOnPanel : {false, true}) {
        SCOPED_TRACE(rushOnPanel ? "rush during the count-down" : "timer end during the start's wait");
        game::TrainingSceneManager* ring = EnterRing();
        StepSeconds(1.0f);
        const int xpBefore = record().xp();
        ring->OnButtonClickWithButtonName("training");
        if (rushOnPanel) {
            // Steps one frame at a time to catch the panel as soon as it takes input. The limit of
            // 120 frames keeps a panel that never opens from hanging the test.
            for (int frame = 0; frame < 120 && !ring->_buildingCountDownControl->acceptsInput(); ++frame) {
                StepFrames(1);
            }
            // Guards the case itself: had the run already begun, the rush would no longer fall
            // into the count-down.
            ASSERT_NE(ring->gameState, game::TrainingGameState::Training) << "still counting down";
            ASSERT_TRUE(ring->_buildingCountDownControl->OnRushClick());
        } else {
            StepSeconds(0.3f);
            // Moves the end of the timer to the present and has the building states checked at
            // once, which ends the work in the ordinary way without waiting out the 30 minutes.
            State(BuildingType::HorseRing).NormalState.CountDownEndTime = record().nowTime();
            buildings_->DoCheckBuildingState();
        }
        StepSeconds(6.0f);
        EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
        EXPECT_EQ(Reloaded().xp, xpBefore + 40);
        // The additional seconds are for steps of the start that were still waiting when the timer
        // ended. If one of them ran on, the state would turn to Training or the horse would lap
        // again.
        StepSeconds(3.0f);
        EXPECT_EQ(ring->gameState, game::TrainingGameState::Start) << "back on the choice screen";
        EXPECT_FALSE(ring->_trainingGameControl->_trainingStart) << "the horse does not lap";
        EXPECT_TRUE(ring->selectUI->activeSelf());
        EXPECT_EQ(Reloaded().xp, xpBefore + 40) << "paid once";
        LeaveScene();
    }
}

// Covers two things that must not end the ring's work: the completion of another building, and
// leaving the jump game by the home button. The second changes the screen and the rider, while the
// timer and the route go on.
TEST_F(TrainingSceneTest, HomeDuringAJumpRunDismountsButTheLapsRunOnUntilTheRingCompletes) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("taming");
    // Puts the riding centre to work as well, so that the completion sent below belongs to a
    // building that really has a training running.
    buildings_->DoStartMiniGame(ActivityType::TrainRiding);
    StepSeconds(3.0f);
    buildings_->DoMiniGameComplete(BuildingType::RidingCenter);
    StepSeconds(1.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training)
        << "another building's completion is ignored";
    EXPECT_FALSE(ring->_trainingGameControl->needOver);

    ring->OnButtonClickWithButtonName("homeBtn");
    StepSeconds(1.0f);
    EXPECT_TRUE(ring->isHorseDown) << "the taming return path dismounts";
    EXPECT_TRUE(ring->selectUI->activeSelf());
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_TRUE(ring->_trainingGameControl->_trainingStart) << "the route runs on until the ring completes";
    // Home is not a cancel: the building goes on working and its reward is still to come.
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Progress);
    LeaveScene();
}

// A missing row must not leave the building stuck in its finished work: the ring still becomes
// idle and the choice screen returns, only without any experience.
TEST_F(TrainingSceneTest, ARingLevelWithoutARequirementRowFliesNothingAndCollects) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("training");
    StepSeconds(3.0f);
    // Raised after the start, because the start itself needs the row of level 1. The change is
    // made directly in the state held in memory.
    State(BuildingType::HorseRing).Level = 4; // no row for level 4
    const int xpBefore = record().xp();
    // Empties the log so that the message looked for below can only come from the completion.
    ClearLog();
    buildings_->DoMiniGameComplete(BuildingType::HorseRing);
    StepSeconds(5.0f);
    EXPECT_TRUE(LogContains("no requirement row"));
    EXPECT_EQ(Reloaded().xp, xpBefore);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
    EXPECT_TRUE(ring->selectUI->activeSelf());
    LeaveScene();
}

// Follows the map's display of the ring through its stages: working, completed but not collected,
// and collected. Completion only slows the horse; it takes the recover step to remove the horse
// and the boy.
TEST_F(TrainingSceneTest, TheRingOnTheMapShowsAWorkingTrainingUntilItIsCollected) {
    // Started before the display exists, so the display has to learn of the running work from the
    // building's state and not from a start event.
    buildings_->DoStartMiniGame(ActivityType::TrainRunning);
    auto* ringObject = engine::GameObject::Create("MapRing");
    auto* route = engine::GameObject::Create("MapRingRoute", ringObject->transform());
    // Kept inactive while its components are added and linked, then switched on, so that they
    // first become active with the path and the route already set.
    route->SetActive(false);
    auto* marks = engine::GameObject::Create("Marks", route->transform());
    // Places four marks on a circle of radius 5, a quarter turn apart: (5, 0, 0), (0, 0, 5), (-5,
    // 0, 0) and (0, 0, -5). The even indices lie on the x axis, the odd ones on the z axis.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject::Create("Mark", marks->transform())
            ->transform()
            ->set_position({i % 2 == 0 ? 5.0f * (1 - i) : 0.0f, 0.0f, i % 2 == 1 ? 5.0f * (2 - i) : 0.0f});
    }
    route->AddComponent<game::TrainingRouteControl>()->curPathParent =
        engine::Ref<engine::Transform>(marks->transform());
    auto* game = route->AddComponent<game::TrainingGameControl>();
    game->_trainingRouteControl =
        engine::Ref<game::TrainingRouteControl>(route->GetComponent<game::TrainingRouteControl>());
    route->SetActive(true);
    // The ring object is already active here, so the three references are set before the next
    // frame is stepped and the display begins its work.
    auto* display = ringObject->AddComponent<game::TrainningStateControl>();
    display->_animRoot = engine::Ref<engine::Transform>(
        engine::GameObject::Create("AnimRoot", ringObject->transform())->transform());
    display->_mainRoleInfo = engine::Ref<engine::Transform>(
        engine::GameObject::Create("BoyPose", ringObject->transform())->transform());
    display->_trainingGameControl = engine::Ref<game::TrainingGameControl>(game);
    StepFrames(3);
    ASSERT_TRUE(display->horse0Control);
    ASSERT_TRUE(display->boyControl);
    EXPECT_TRUE(game->_trainingStart) << "the horse laps the ring while it works";

    buildings_->DoMiniGameComplete(BuildingType::RidingCenter);
    StepFrames(1);
    EXPECT_FALSE(game->needOver) << "another building's completion is not the ring's";
    buildings_->DoMiniGameComplete(BuildingType::HorseRing);
    StepFrames(1);
    EXPECT_TRUE(game->needOver) << "the horse slows to stand-by";
    EXPECT_TRUE(display->horse0Control);
    // The recover step names the activity as well as the building, matching the training started
    // at the top.
    buildings_->DoMiniGameRecover(BuildingType::HorseRing, ActivityType::TrainRunning);
    StepFrames(2);
    EXPECT_FALSE(display->horse0Control) << "collected: the horse and the boy go";
    EXPECT_FALSE(display->boyControl);
    engine::Object::Destroy(ringObject);
    StepFrames(1);
}

// The end of a training killed after any commit: the next start reads the building still owing
// its reward, or idle with the experience and the skill experience stored; never idle and unpaid.
TEST_F(TrainingSceneTest, ATrainingEndKilledAfterAnyCommitStoresTheIdleBuildingWithItsReward) {
    // What differs between the two buildings: the XP of the level 1 row and the skill that grows.
    // The pointer to member lets the same checks read the stamina skill for the ring and the speed
    // skill for the centre.
    struct Case {
        BuildingType building;
        int xp;
        json::Tree game::GameRecordData::*skill;
    };
    // Sends the saves of both the record and the building model to one database. Both have to be
    // switched together, or the commits of one would pass the journal by and escape the kill. The
    // pointer does not own its target, so the journal must be routed away before it goes out of
    // scope.
    auto route = [&](fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    };
    for (const Case& c : {Case{BuildingType::HorseRing, 40, &game::GameRecordData::staminaSkill},
                          Case{BuildingType::RidingCenter, 30, &game::GameRecordData::speedSkill}}) {
        // Moves the kill one commit later in each pass. A pass whose limit is not reached is not
        // killed at all, and must then end idle and paid.
        for (int kill = 0; kill <= 3; ++kill) {
            SCOPED_TRACE(std::string(c.building == BuildingType::HorseRing ? "ring" : "centre") +
                         ", killed after commit " + std::to_string(kill));
            route(db.get());
            if (c.building == BuildingType::HorseRing) {
                EnterRing()->OnButtonClickWithButtonName("training");
            } else {
                EnterCentre()->OnButtonClickWithButtonName("training");
            }
            StepSeconds(4.0f);
            // The file is what memory holds, whatever an earlier kill dropped.
            record().SaveState();
            // The buildings are saved beside the record, so that the baseline read next is
            // complete for both.
            buildings_->SaveData();
            const game::GameRecordData before = Reloaded();
            ASSERT_EQ(Stored(c.building)->NormalState.State, Status::Progress);

            moneytest::MoneyJournalDB journal(*db);
            // Armed only now, after the training was started and saved, so the count covers the
            // commits of the ending alone.
            journal.set_killAfterSaves(kill);
            route(&journal);
            buildings_->DoMiniGameComplete(c.building);
            StepSeconds(6.0f);
            // Back to the real database before anything is read or saved again, and while the
            // journal is still alive.
            route(db.get());
            const game::GameRecordData after = Reloaded();
            // Taken from the stored record, as the next start would find it; after a kill the
            // building in memory may be further on than the stored one.
            const bool idle = Stored(c.building)->NormalState.State == Status::Idle;
            // Either outcome is allowed after a kill, but each has to be consistent: for the ring,
            // idle goes with 40 more XP and a grown skill, and still working goes with both
            // unchanged.
            if (idle) {
                EXPECT_EQ(after.xp, before.xp + c.xp) << "an idle building has paid its experience";
                EXPECT_GT(SkillXp(after.*c.skill), SkillXp(before.*c.skill)) << "and its skill experience";
            } else {
                EXPECT_EQ(after.xp, before.xp) << "a building owing its reward has paid nothing";
                EXPECT_EQ(SkillXp(after.*c.skill), SkillXp(before.*c.skill));
            }
            if (!journal.killed()) {
                EXPECT_TRUE(idle) << "not killed: collected and paid";
            }
            LeaveScene();
            // Memory went on past the kill and no longer matches the file. Loading the record and
            // putting in a fresh level 1 building brings both back to a known start for the next
            // pass.
            if (journal.killed()) {
                // The killed run's memory goes; the next case starts from an idle building again.
                record().Load();
                game::BuildingStateStruct fresh;
                fresh.Type_ = c.building;
                fresh.Level = 1;
                buildings_->SetBuildingStateStruct(fresh);
            }
        }
    }
}

// Presses each editor button under both build settings and compares the names of the open popups
// with the one expected, or with none.
TEST_F(TrainingSceneTest, TheEditorButtonsOpenTheSettingsEditorsInDevelopmentBuildsOnly) {
    game::TrainingSceneManager* ring = EnterRing();
    struct Case {
        bool development;
        const char* button;
        const char* opened; // null: nothing opens
    };
    for (const Case& c : {Case{false, "TrainingEditor", nullptr}, Case{false, "TamingEditor", nullptr},
                          Case{true, "TrainingEditor", "TrainingEditorPopup"},
                          Case{true, "TamingEditor", "TamingEditorPopup"}}) {
        // Set anew for each case just before the press, so the button has to look at the setting
        // when it is pressed; the scene itself is entered only once.
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        ring->OnButtonClickWithButtonName(c.button);
        StepFrames(1);
        std::vector<std::string> open;
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            open.push_back(popup->popupName());
        }
        // Both editors are looked for in every case, so a button that opens the wrong one fails
        // too: "TamingEditor" in a development build must show TamingEditorPopup and not
        // TrainingEditorPopup.
        for (const char* editor : {"TrainingEditorPopup", "TamingEditorPopup"}) {
            const bool shown = std::find(open.begin(), open.end(), editor) != open.end();
            EXPECT_EQ(shown, c.opened != nullptr && std::string(editor) == c.opened)
                << c.button << (c.development ? " in a development build" : " in a release build");
        }
        // Closes what this case opened, so that it is not counted as open in the next one. Without
        // the animation, one frame is given for it to go.
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (c.opened != nullptr && popup->popupName() == c.opened) {
                popup->CloseWithoutAnimation();
            }
        }
        StepFrames(1);
    }
    // The setting is shared by the whole program; left changed, it would carry over into the tests
    // that run after this one.
    fw::BuildSettings::Reset();
    LeaveScene();
}

} // namespace
