// The horse ring's and the riding centre's training scenes end to end: a running training from
// the choice to its rewards, left and resumed on the ring's timer; the rewards of a won game are
// the training's in progress; a ring level without a requirement row flies nothing; a rider
// training rushed while the rider still mounts, and a riding-centre level without a requirement row;
// the trick-drawing game played from the ring's choice screen: prompts, judged strokes, hearts, the
// progress bar, its rewards, its failure and retry, and normal time at every way out; the taming
// game played the same way with the scene's own arrow board.
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameSignals.h"
#include "game/map/BuildingCountDownControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/tests/BuildingTestSupport.h"
#include "game/progress/hud/UiSkillBarBase.h"
#include "game/training/GameUISelectButton.h"
#include "game/core/SkillState.h"
#include "game/training/TrainingGameControl.h"
#include "game/training/TrainingGirlMiniGame.h"
#include "game/training/TrainingGirlSceneContent.h"
#include "game/training/TrainingGirlSceneManager.h"
#include "game/training/TrainingGirlUIControl.h"
#include "game/training/TrainingPlayerControl.h"
#include "game/training/TrainingRequirement.h"
#include "game/training/TrainingRouteControl.h"
#include "game/training/TrainingSceneContent.h"
#include "game/training/TrainingSceneManager.h"
#include "game/training/TrainningStateControl.h"
#include "game/world/GameRoleControl.h"
#include "runtime/engine/anim/Animator.h"
#include "runtime/engine/anim/AnimatorOverrideController.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Object.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/CanvasGroup.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/data/MirraGlobalData.h"
#include "studio/core/scenes/IMirraSceneGlobalData.h"

#include "framework/kernel/boot/BuildSettings.h"
#include "game/training/DanceControl.h"
#include "game/training/DrawTip.h"
#include "game/training/TamingGameControl.h"
#include "game/training/TamingItemControl.h"
#include "game/training/TrainingData.h"
#include "game/training/TrainingProcessView.h"
#include "game/ui/ComPopupManager.h"
#include "runtime/engine/time/Time.h"
#include "runtime/gestures/DrawnShapeRecognizer.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"
#include "studio/ui/MirraUISignals.h"

#include "game/training/TrainingSkillPopup.h"
#include "game/ui/ScreenTouch.h"
#include "testing/money/MoneyJournalDB.h"
#include <gtest/gtest.h>

#include <algorithm>

#include <string>

namespace {

using game::ActivityType;
using game::BuildingType;
using Status = game::BuildingState::Status;

// Ring and centre rows at level 1: running 30 min, 7 stamina, 40 XP; jump 45 min, 9 jump, 50 XP;
// rider 20 min, 5 speed, 30 XP.
const char* kTrainingSceneActivities = "Horse Jump Activity\n"
                                       "Building level,Minutes,Skill,XP,Power\n"
                                       "1,45,9,50,6\n"
                                       "\n"
                                       "Horse Stamina Activity (running)\n"
                                       "Building level,Minutes,Skill,XP,Power\n"
                                       "1,30,7,40,5\n"
                                       "\n"
                                       "Horse Run Activity (rider)\n"
                                       "Building level,Minutes,Skill,XP,Power\n"
                                       "1,20,5,30,4\n";

// No scene switch brought the scene: it starts playing by itself.
class TrainingSceneIds : public studio::IMirraSceneGlobalData {
public:
    studio::MirraSceneID CurSceneID() const override { return cur; }
    void set_CurSceneID(studio::MirraSceneID id) override { cur = id; }
    studio::MirraSceneID FrontSceneID() const override { return studio::MirraSceneID::None; }
    void SetSceneIDs(studio::MirraSceneID c, studio::MirraSceneID) override { cur = c; }
    void set_EnterSceneID(studio::MirraSceneID) override {}
    bool CanShowInterstitialBetweenScene(studio::MirraSceneID, studio::MirraSceneID) override {
        return false;
    }
    studio::MirraSceneID cur = studio::MirraSceneID::None;
};

class TrainingSceneTest : public buildingtest::BuildingWorldTest {
protected:
    void SetUp() override {
        BuildingWorldTest::SetUp();
        LoadTables(buildingtest::kResource, kTrainingSceneActivities);
        scenes_ = std::make_shared<TrainingSceneIds>();
        binder().Bind<studio::IMirraSceneGlobalData>().ToValue(scenes_);
        global_ = studio::MirraGlobalData::Create<game::GameGlobalData>();
        binder().Bind<game::GameGlobalData>().ToValue(global_);
        record().set_horse0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Horse_0));
        record().set_girl0(game::GameRoleControl::GetRandomRoleData(game::RoleType::Girl_0));
        record().set_diamond(500);
        record().SaveState();
        for (BuildingType type : {BuildingType::HorseRing, BuildingType::RidingCenter}) {
            game::BuildingStateStruct state;
            state.Type_ = type;
            state.Level = 1;
            buildings_->SetBuildingStateStruct(state);
        }
    }

    game::TrainingSceneManager* EnterRing() {
        sceneObjects_ = {engine::GameObject::Create("SceneManager"), nullptr};
        auto* manager = sceneObjects_[0]->AddComponent<game::TrainingSceneManager>();
        sceneObjects_[1] = engine::GameObject::Create("Training");
        sceneObjects_[1]->AddComponent<game::TrainingSceneContent>();
        StepFrames(3);
        return manager;
    }
    game::TrainingGirlSceneManager* EnterCentre() {
        sceneObjects_ = {engine::GameObject::Create("SceneManager"), nullptr};
        auto* manager = sceneObjects_[0]->AddComponent<game::TrainingGirlSceneManager>();
        sceneObjects_[1] = engine::GameObject::Create("TrainingGirl");
        sceneObjects_[1]->AddComponent<game::TrainingGirlSceneContent>();
        StepFrames(3);
        return manager;
    }
    // Leaving the scene: everything it made goes (the avatars with it).
    void LeaveScene() {
        for (auto* role : engine::Object::FindObjectsOfType<game::GameRoleControl>()) {
            engine::Object::Destroy(role->gameObject());
        }
        for (engine::GameObject* go : sceneObjects_) {
            engine::Object::Destroy(go);
        }
        sceneObjects_.clear();
        StepFrames(2);
        scenes_->cur = studio::MirraSceneID::None;
    }
    std::optional<game::BuildingStateStruct> Stored(BuildingType type) { return Find(StoredRecord(), type); }
    static int SkillXp(const json::Tree& skill) {
        const game::SkillState state = game::UiSkillBarBase::ReadSkill(skill);
        return state.level * 1000 + state.curXp;
    }

    std::shared_ptr<TrainingSceneIds> scenes_;
    std::shared_ptr<game::GameGlobalData> global_;
    std::vector<engine::GameObject*> sceneObjects_;
};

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
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Progress) << "the timer is saved";
    StepSeconds(3.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training);
    EXPECT_EQ(ring->gameType, ActivityType::TrainRunning);
    EXPECT_TRUE(ring->_trainingGameControl->_trainingStart);
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_GT(ring->_trainingGameControl->_curPercent, 0.0f) << "the horse laps the ring";

    LeaveScene();
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Progress)
        << "leaving keeps the timer";
    const int xpBefore = record().xp();
    const int staminaBefore = SkillXp(record().staminaSkill());

    ring = EnterRing();
    StepFrames(2);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training) << "resumed without a count-down";
    EXPECT_TRUE(ring->_trainingGameControl->_trainingStart);
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_FALSE(ring->trainingButton->gameObject()->activeSelf()) << "no choice buttons while working";
    EXPECT_TRUE(ring->_buildingCountDownControl->acceptsInput()) << "the timer panel shows at once";

    ASSERT_TRUE(ring->_buildingCountDownControl->OnRushClick());
    StepSeconds(6.0f);
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Idle);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle) << "collected and saved";
    EXPECT_EQ(Reloaded().xp, xpBefore + 40);
    EXPECT_GT(SkillXp(Reloaded().staminaSkill), staminaBefore) << "stamina experience is stored";
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_TRUE(ring->selectUI->activeSelf()) << "back to the choice screen";
    EXPECT_TRUE(ring->trainingButton->gameObject()->activeSelf());
    StepSeconds(6.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore + 40) << "paid once";
    LeaveScene();
}

// A player starts the run by taps: the running training's button opens the skill popup, whose start
// button pays the horse's power and starts the laps; the timer panel's rush button pays gems and
// ends the ring's work.
TEST_F(TrainingSceneTest, TapsStartTheRunThroughTheSkillPopupAndTheRushButtonEndsIt) {
    binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
    ASSERT_NE(game::ComPopupManager::Instance(), nullptr);
    record().set_horsePower(50);
    record().SaveState();
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    const auto tap = [this](engine::GameObject* control) {
        std::string why;
        EXPECT_TRUE(game::ScreenTouch::Tap(control, &why)) << why;
        StepFrames(3);
    };
    tap(game::ScreenTouch::FindInScenes("Training", "TrainingCanvas/SelectUI/training"));
    auto* skill = engine::Object::FindObjectOfType<game::TrainingSkillPopup>();
    ASSERT_NE(skill, nullptr) << "the running training asks through the skill popup";
    const int power = skill->_powerCostInt;
    StepSeconds(1.0f);
    tap(skill->_trainingButton.get());
    StepSeconds(4.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training);
    EXPECT_EQ(Reloaded().horsePower, 50 - power);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Progress);

    const int gems = record().diamond();
    tap(game::ScreenTouch::FindInScenes("Training", "TrainingCanvas/BuildingCountDown/RushBtn"));
    StepSeconds(6.0f);
    EXPECT_LT(Reloaded().diamond, gems) << "the rush is paid in gems";
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    LeaveScene();
}

TEST_F(TrainingSceneTest, TheHorsePlaysTheTrickOfTheIndexOrAYawpThenLetsTheDrawingGameGoOn) {
    game::TrainingSceneManager* ring = EnterRing();
    game::TrainingPlayerControl* player = ring->playerControl.get();
    ASSERT_NE(player, nullptr);
    struct Case {
        int index;
        const char* state;
        float seconds;
    };
    for (const Case& c : {Case{1, "walk_stop 0", 3.1f}, Case{3, "walk_stop 2", 5.033f},
                          Case{4, "training_jump", 4.266f}, Case{7, "walk_stop", 3.797f},
                          Case{8, "training_doublejump", 6.466f}, Case{0, "", 0.0f}, Case{9, "", 0.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(player->GetAnimationName(c.index), c.state);
        EXPECT_NEAR(game::TrainingPlayerControl::AnimationSeconds(c.index), c.seconds, 1e-4f);
    }
    auto* dance = engine::GameObject::Create("Dance")->AddComponent<game::DanceControl>();
    player->danceControl = engine::Ref<game::DanceControl>(dance);
    auto play = [dance](int index) {
        dance->animationIndex = index;
        dance->isPlayAnimation = true;
    };

    play(4);
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), false);
    StepSeconds(7.0f);
    EXPECT_TRUE(dance->isPlayAnimation) << "an unfinished gesture plays nothing";
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), true);
    StepSeconds(4.1f);
    EXPECT_TRUE(dance->isPlayAnimation);
    StepSeconds(0.3f);
    EXPECT_FALSE(dance->isPlayAnimation) << "the jump's 4.266 s have passed";
    play(9);
    game::GameSignals::DrawSuccessSignal().Dispatch(engine::Vector3::zero(), true);
    StepSeconds(7.0f);
    EXPECT_TRUE(dance->isPlayAnimation) << "an index outside the table plays nothing";
    game::GameSignals::DrawMissSignal().Dispatch();
    StepSeconds(2.4f);
    EXPECT_TRUE(dance->isPlayAnimation);
    StepSeconds(0.3f);
    EXPECT_FALSE(dance->isPlayAnimation) << "the yawp lasts 2.533 s";
    player->danceControl = nullptr;
    engine::Object::DestroyImmediate(dance->gameObject());
    LeaveScene();
}

TEST_F(TrainingSceneTest, ARetryPaysEnergyOnceAndRunsAgainAndAShortBarStopsIt) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("training");
    StepSeconds(3.0f);
    const int cost = 10;
    ring->trainingButton->consumeGold = cost;

    record().set_energy(cost - 1);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    StepSeconds(2.0f);
    EXPECT_FALSE(ring->isTryAgain) << "too little energy: no retry";
    EXPECT_EQ(Reloaded().energy, cost - 1);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);

    record().set_energy(cost + 5);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    ring->OnButtonClickWithButtonName("TryAgain");
    EXPECT_TRUE(ring->isTryAgain);
    StepSeconds(0.5f);
    EXPECT_EQ(Reloaded().energy, 5) << "two quick presses pay once";
    StepSeconds(3.0f);
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Training) << "the run starts again";
    EXPECT_FALSE(ring->isTryAgain);
    LeaveScene();
}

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
    const int jumpAfter = SkillXp(Reloaded().jumpSkill);
    EXPECT_NE(goodstest::GoodsWorldTest::StoredRecord().find("RingWinPaidEndTime"), std::string::npos)
        << "the paid run is in the stored record, so the next start knows it too";

    // Another win in the same run of the ring's timer, also after leaving and entering again.
    game::GameSignals::ProcessBarFinish().Dispatch();
    StepSeconds(4.0f);
    LeaveScene();
    ring = EnterRing();
    StepFrames(2);
    ASSERT_EQ(ring->gameState, game::TrainingGameState::Training);
    record().Load(); // the record as the next start reads it
    game::GameSignals::ProcessBarFinish().Dispatch();
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore + 50) << "a run pays a won game once";
    EXPECT_EQ(SkillXp(Reloaded().jumpSkill), jumpAfter);
    ExpectLogContains("has paid a won game already");
    LeaveScene();
}

// The ring's timer ending while the run is still starting (during the start's wait; a rush on the
// timer panel during the count-down): the training ends and pays once, and no late step of the
// start sets the horse lapping again.
TEST_F(TrainingSceneTest, ATimerEndingWhileTheRunStartsEndsItForGood) {
    for (const bool rushOnPanel : {false, true}) {
        SCOPED_TRACE(rushOnPanel ? "rush during the count-down" : "timer end during the start's wait");
        game::TrainingSceneManager* ring = EnterRing();
        StepSeconds(1.0f);
        const int xpBefore = record().xp();
        ring->OnButtonClickWithButtonName("training");
        if (rushOnPanel) {
            for (int frame = 0; frame < 120 && !ring->_buildingCountDownControl->acceptsInput(); ++frame) {
                StepFrames(1);
            }
            ASSERT_NE(ring->gameState, game::TrainingGameState::Training) << "still counting down";
            ASSERT_TRUE(ring->_buildingCountDownControl->OnRushClick());
        } else {
            StepSeconds(0.3f);
            State(BuildingType::HorseRing).NormalState.CountDownEndTime = record().nowTime();
            buildings_->DoCheckBuildingState();
        }
        StepSeconds(6.0f);
        EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
        EXPECT_EQ(Reloaded().xp, xpBefore + 40);
        StepSeconds(3.0f);
        EXPECT_EQ(ring->gameState, game::TrainingGameState::Start) << "back on the choice screen";
        EXPECT_FALSE(ring->_trainingGameControl->_trainingStart) << "the horse does not lap";
        EXPECT_TRUE(ring->selectUI->activeSelf());
        EXPECT_EQ(Reloaded().xp, xpBefore + 40) << "paid once";
        LeaveScene();
    }
}

TEST_F(TrainingSceneTest, HomeDuringAJumpRunDismountsButTheLapsRunOnUntilTheRingCompletes) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("taming");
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
    EXPECT_EQ(State(BuildingType::HorseRing).NormalState.State, Status::Progress);
    LeaveScene();
}

TEST_F(TrainingSceneTest, ARingLevelWithoutARequirementRowFliesNothingAndCollects) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName("training");
    StepSeconds(3.0f);
    State(BuildingType::HorseRing).Level = 4; // no row for level 4
    const int xpBefore = record().xp();
    ClearLog();
    buildings_->DoMiniGameComplete(BuildingType::HorseRing);
    StepSeconds(5.0f);
    EXPECT_TRUE(LogContains("no requirement row"));
    EXPECT_EQ(Reloaded().xp, xpBefore);
    EXPECT_EQ(Stored(BuildingType::HorseRing)->NormalState.State, Status::Idle);
    EXPECT_TRUE(ring->selectUI->activeSelf());
    LeaveScene();
}

TEST_F(TrainingSceneTest, TheRingOnTheMapShowsAWorkingTrainingUntilItIsCollected) {
    buildings_->DoStartMiniGame(ActivityType::TrainRunning);
    auto* ringObject = engine::GameObject::Create("MapRing");
    auto* route = engine::GameObject::Create("MapRingRoute", ringObject->transform());
    route->SetActive(false);
    auto* marks = engine::GameObject::Create("Marks", route->transform());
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
    buildings_->DoMiniGameRecover(BuildingType::HorseRing, ActivityType::TrainRunning);
    StepFrames(2);
    EXPECT_FALSE(display->horse0Control) << "collected: the horse and the boy go";
    EXPECT_FALSE(display->boyControl);
    engine::Object::Destroy(ringObject);
    StepFrames(1);
}

TEST_F(TrainingSceneTest, ARiderTrainingRushedWhileMountingStopsTheStartAndStillPays) {
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->_mainRoleControl) << "the rider is made from the record";
    game::TrainingGirlUIControl* ui = centre->_trainingGirlUIControl.get();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->_selectUI->activeSelf());
    const int xpBefore = record().xp();
    const int speedBefore = SkillXp(record().speedSkill());

    centre->OnButtonClickWithButtonName("training");
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Progress);
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->starting()) << "still mounting";
    ASSERT_TRUE(ui->_buildingCountDownControl->OnRushClick());
    StepFrames(1);
    EXPECT_FALSE(centre->starting()) << "the start routine is stopped";
    StepSeconds(6.0f);
    EXPECT_FALSE(centre->_minigame->playTraining()) << "the training loop never starts after the end";
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Idle);
    EXPECT_EQ(Reloaded().xp, xpBefore + 30);
    EXPECT_GT(SkillXp(Reloaded().speedSkill), speedBefore);
    EXPECT_TRUE(ui->_selectUI->activeSelf());

    // Entering while the centre works resumes the training at once.
    centre->OnButtonClickWithButtonName("training");
    StepSeconds(5.0f);
    LeaveScene();
    centre = EnterCentre();
    StepFrames(2);
    EXPECT_TRUE(centre->_minigame->playTraining());
    EXPECT_FALSE(centre->_trainingGirlUIControl->_selectUI->activeSelf());
    EXPECT_TRUE(centre->_trainingGirlUIControl->_buildingCountDownControl->acceptsInput());
    LeaveScene();
}

TEST_F(TrainingSceneTest, TheRiderTrainsThroughHerOverrideOfTheCentresStateMachine) {
    // The shipped controllers; the earlier root comes back after the test.
    struct RootGuard {
        std::string previous = engine::Resources::root();
        ~RootGuard() { engine::Resources::set_root(previous); }
    } guard;
    engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    ASSERT_TRUE(centre->_mainRoleControl);
    engine::Animator* rider = centre->_mainRoleControl->roleAnim.get();
    ASSERT_NE(rider, nullptr);
    auto* overrides = dynamic_cast<engine::AnimatorOverrideController*>(rider->runtimeAnimatorController());
    ASSERT_NE(overrides, nullptr);
    EXPECT_NE(overrides->runtimeAnimatorController(), nullptr);
    EXPECT_TRUE(rider->GetCurrentAnimatorStateInfo(0).IsName("mh_standby"));
    LeaveScene();
}

TEST_F(TrainingSceneTest, ARiderTrainingAtALevelWithoutARequirementRowFliesNothingAndCollects) {
    game::TrainingGirlSceneManager* centre = EnterCentre();
    StepSeconds(1.0f);
    centre->OnButtonClickWithButtonName("training");
    StepSeconds(4.0f);
    State(BuildingType::RidingCenter).Level = 4; // no row for level 4
    const int xpBefore = record().xp();
    const int speedBefore = SkillXp(record().speedSkill());
    ClearLog();
    buildings_->DoMiniGameComplete(BuildingType::RidingCenter);
    StepSeconds(5.0f);
    EXPECT_TRUE(LogContains("no requirement row"));
    EXPECT_EQ(Reloaded().xp, xpBefore);
    EXPECT_EQ(SkillXp(Reloaded().speedSkill), speedBefore);
    EXPECT_EQ(Stored(BuildingType::RidingCenter)->NormalState.State, Status::Idle) << "still collected";
    EXPECT_TRUE(centre->_trainingGirlUIControl->_selectUI->activeSelf());
    LeaveScene();
}

// The ring with its trick game: the run state the scene module binds, the prompts counted.
// The end of a training killed after any commit: the next start reads the building still owing
// its reward, or idle with the experience and the skill experience stored; never idle and unpaid.
TEST_F(TrainingSceneTest, ATrainingEndKilledAfterAnyCommitStoresTheIdleBuildingWithItsReward) {
    struct Case {
        BuildingType building;
        int xp;
        json::Tree game::GameRecordData::*skill;
    };
    auto route = [&](fw::IGameDB* to) {
        auto shared = inject::NonOwning<fw::IGameDB>(to);
        record()._gameDB = shared;
        binder().GetInstance<game::BuildingRecordStateModel>()->_gameDB = shared;
    };
    for (const Case& c : {Case{BuildingType::HorseRing, 40, &game::GameRecordData::staminaSkill},
                          Case{BuildingType::RidingCenter, 30, &game::GameRecordData::speedSkill}}) {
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
            buildings_->SaveData();
            const game::GameRecordData before = Reloaded();
            ASSERT_EQ(Stored(c.building)->NormalState.State, Status::Progress);

            moneytest::MoneyJournalDB journal(*db);
            journal.set_killAfterSaves(kill);
            route(&journal);
            buildings_->DoMiniGameComplete(c.building);
            StepSeconds(6.0f);
            route(db.get());
            const game::GameRecordData after = Reloaded();
            const bool idle = Stored(c.building)->NormalState.State == Status::Idle;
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
        fw::BuildSettings::set_DevelopmentBuild(c.development);
        ring->OnButtonClickWithButtonName(c.button);
        StepFrames(1);
        std::vector<std::string> open;
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            open.push_back(popup->popupName());
        }
        for (const char* editor : {"TrainingEditorPopup", "TamingEditorPopup"}) {
            const bool shown = std::find(open.begin(), open.end(), editor) != open.end();
            EXPECT_EQ(shown, c.opened != nullptr && std::string(editor) == c.opened)
                << c.button << (c.development ? " in a development build" : " in a release build");
        }
        for (game::ComPopupBase* popup : game::ComPopupManager::Instance()->OpenPopups()) {
            if (c.opened != nullptr && popup->popupName() == c.opened) {
                popup->CloseWithoutAnimation();
            }
        }
        StepFrames(1);
    }
    fw::BuildSettings::Reset();
    LeaveScene();
}

class TrickGameSceneTest : public TrainingSceneTest {
protected:
    void SetUp() override {
        TrainingSceneTest::SetUp();
        game::TrainingData::ResetSettings();
        run_ = std::make_shared<game::TrainingData>();
        binder().Bind<game::TrainingData>().ToValue(run_);
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        prompts_ = game::GameSignals::PlayDrawSingal().AddListener([this](int index) { shown_.push_back(index); });
    }
    void TearDown() override {
        game::GameSignals::PlayDrawSingal().RemoveListener(prompts_);
        engine::Time::set_timeScale(1.0f);
        TrainingSceneTest::TearDown();
    }
    game::DanceControl* Dance(game::TrainingSceneManager* ring) { return ring->playerControl->danceControl.get(); }
    game::DrawTip* Tip(game::TrainingSceneManager* ring) {
        game::DanceControl* dance = Dance(ring);
        return dance != nullptr ? dance->m_DrawTip.get() : nullptr;
    }
    // Steps until the next prompt shows (at most 20 s of game time).
    bool NextPrompt() {
        const std::size_t before = shown_.size();
        for (int i = 0; i < 400 && shown_.size() == before; ++i) {
            StepSeconds(0.05f);
        }
        StepFrames(2);
        return shown_.size() > before;
    }
    // The recognizer of the scene reports a finished stroke with this score.
    static void Stroke(game::TrainingSceneManager* ring, float score) {
        gestures::ShapeRecognitionResult result;
        result.score = score;
        ring->playerControl->danceControl->recognizer->OnRecognized.Invoke(result);
    }
    static int AliveHearts(game::DrawTip* tip) {
        if (tip == nullptr) {
            return -1;
        }
        int alive = 0;
        for (const auto& heart : tip->hearts) {
            alive += heart && heart->color().a >= 1.0f ? 1 : 0;
        }
        return alive;
    }
    static float Bar(game::TrainingSceneManager* ring) {
        auto* bar = engine::Object::FindObjectOfType<game::TrainingProcessView>();
        return bar != nullptr ? bar->value : -1.0f;
    }

    std::shared_ptr<game::TrainingData> run_;
    inject::ListenerId prompts_ = 0;
    std::vector<int> shown_;
};

TEST_F(TrickGameSceneTest, TheTrickGamePlaysFromTheChoiceScreenAndAFullBarWithTheRingIdlePaysNothing) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ASSERT_TRUE(Dance(ring)) << "the scene's horse knows its trick game";
    const int xpBefore = record().xp();
    const int staminaBefore = SkillXp(record().staminaSkill());

    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kDanceButton);
    EXPECT_TRUE(ring->dancePlaying());
    EXPECT_FALSE(ring->selectUI->activeSelf());
    EXPECT_TRUE(ring->trainingBackbtn->activeSelf());
    ASSERT_TRUE(Tip(ring)) << "the game's prompts, hearts and results are made";
    EXPECT_EQ(AliveHearts(Tip(ring)), 3);
    EXPECT_FLOAT_EQ(Bar(ring), 0.0f);

    // The first prompt ever waits, time stopped, with the hand shown, for the first stroke.
    ASSERT_TRUE(NextPrompt());
    EXPECT_EQ(Dance(ring)->animationIndex, shown_.back());
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Dance(ring)->handTip->activeSelf());
    EXPECT_TRUE(record().HasKey(game::DanceControl::kGuideKey));
    Stroke(ring, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "a drawn trick ends the slow motion";
    EXPECT_FALSE(Dance(ring)->handTip->activeSelf());
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Bar(ring), 25.0f) << "a perfect stroke adds 25";

    // Later prompts run in slow motion without the hand.
    for (int prompt = 2; prompt <= 4; ++prompt) {
        SCOPED_TRACE(prompt);
        ASSERT_TRUE(NextPrompt());
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
        Stroke(ring, 0.95f);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        StepSeconds(0.5f);
    }
    EXPECT_FLOAT_EQ(Bar(ring), 25.0f + 3 * 23.0f);
    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 1.0f);
    StepSeconds(2.0f);
    EXPECT_FLOAT_EQ(Bar(ring), 100.0f);
    EXPECT_TRUE(Dance(ring)->complete) << "the full bar ends the game";
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_EQ(game::ComPopupManager::Instance()->PopupCount(), 0) << "no failure for the fifth move";
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore) << "no reward without the ring's timer running";
    EXPECT_EQ(SkillXp(Reloaded().staminaSkill), staminaBefore);
    ExpectLogContains("the ring's work timer does not run; the won game pays nothing");
    EXPECT_FALSE(ring->dancePlaying());
    EXPECT_TRUE(ring->selectUI->activeSelf()) << "back to the choice screen";
    EXPECT_EQ(ring->gameState, game::TrainingGameState::Start);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const std::size_t prompts = shown_.size();
    StepSeconds(10.0f);
    EXPECT_EQ(shown_.size(), prompts) << "no prompt after the end";
    LeaveScene();
}

TEST_F(TrickGameSceneTest, ThreeMissesFailTheTrickGameARetryPlaysItAgainAndHomeMidPromptRestoresTime) {
    record().SetData(game::DanceControl::kGuideKey, false);
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kDanceButton);

    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 0.70f); // wrong
    EXPECT_EQ(AliveHearts(Tip(ring)), 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(NextPrompt());
    StepSeconds(2.2f); // too late: the limit is 2 s of real time
    EXPECT_EQ(AliveHearts(Tip(ring)), 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(NextPrompt());
    Stroke(ring, 0.0f); // nothing recognised: the last heart
    StepSeconds(1.0f);
    EXPECT_GT(game::ComPopupManager::Instance()->PopupCount(), 0) << "the fail popup";
    EXPECT_TRUE(Dance(ring)->complete);
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Bar(ring), 17.0f) << "only the wrong stroke's 0.70 counted";

    const int cost = 10;
    ring->trainingButton->consumeGold = cost;
    record().set_energy(cost + 5);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    StepSeconds(2.0f);
    EXPECT_EQ(Reloaded().energy, 5) << "the retry is paid";
    EXPECT_TRUE(ring->dancePlaying()) << "the trick game plays again";
    EXPECT_NE(ring->gameState, game::TrainingGameState::Training) << "no run without the ring's timer";
    ASSERT_TRUE(Tip(ring));
    EXPECT_EQ(AliveHearts(Tip(ring)), 3);

    ASSERT_TRUE(NextPrompt());
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), game::DanceControl::kSlowTimeScale);
    ring->OnButtonClickWithButtonName("homeBtn");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "home mid-prompt";
    EXPECT_FLOAT_EQ(run_->trainingTimeScale, 1.0f);
    StepSeconds(1.0f);
    EXPECT_FALSE(ring->dancePlaying());
    EXPECT_FALSE(Dance(ring)->m_UIRoot);
    EXPECT_TRUE(ring->selectUI->activeSelf());
    const std::size_t prompts = shown_.size();
    StepSeconds(10.0f);
    EXPECT_EQ(shown_.size(), prompts);
    LeaveScene();
}

// The arrow the taming game asks now, once it asks one within the limit.
game::TamingItemControl* AskedArrow(game::TamingGameControl* taming) {
    if (taming->tipItemList.empty() || taming->currentIndex >= static_cast<int>(taming->tipItemList.size())) {
        return nullptr;
    }
    game::TamingItemControl* arrow = taming->tipItemList[static_cast<std::size_t>(taming->currentIndex)].get();
    return arrow != nullptr && !arrow->isFinish ? arrow : nullptr;
}

TEST_F(TrickGameSceneTest, TheTamingGamePlaysOnTheScenesBoardPaysNothingWithTheRingIdleAndIsRetriedAfterAFailure) {
    game::TrainingSceneManager* ring = EnterRing();
    StepSeconds(1.0f);
    game::TamingGameControl* taming = ring->m_TamingControl.get();
    ASSERT_NE(taming, nullptr);
    auto clicks = studio::MirraRoot::TryGetInstance<studio::MirraUIButtonClickSignal>();
    ASSERT_TRUE(clicks);
    const auto press = [&](int way) {
        for (const auto& button : taming->directionBtn) {
            if (button->GetComponent<game::TamingItemControl>()->direction == way) {
                clicks->Dispatch(button->GetComponent<studio::MirraUINormalButton>());
            }
        }
    };
    const int xpBefore = record().xp();
    const int jumpBefore = SkillXp(record().jumpSkill());

    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kTamingButton);
    EXPECT_TRUE(ring->tamingPlaying());
    EXPECT_TRUE(taming->TamingUI->activeSelf());
    EXPECT_FALSE(ring->selectUI->activeSelf());
    int correct = 0;
    for (int frame = 0; frame < 60 * 60 && ring->tamingPlaying() && taming->isTamingGame; ++frame) {
        if (game::TamingItemControl* arrow = AskedArrow(taming)) {
            press(arrow->direction);
            ++correct;
        }
        StepFrames(1);
    }
    EXPECT_EQ(correct, 20) << "a perfect game fills the bar after 20 presses";
    EXPECT_TRUE(taming->isComplete);
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    StepSeconds(4.0f);
    EXPECT_EQ(Reloaded().xp, xpBefore) << "no reward without the ring's timer running";
    EXPECT_EQ(SkillXp(Reloaded().jumpSkill), jumpBefore);
    EXPECT_FALSE(ring->tamingPlaying());
    EXPECT_TRUE(ring->selectUI->activeSelf());

    // Three arrows left to time out lose the game; the retry plays it again.
    ring->OnButtonClickWithButtonName(game::TrainingSceneManager::kTamingButton);
    ASSERT_TRUE(ring->tamingPlaying());
    StepSeconds(8.0f);
    EXPECT_EQ(taming->heartCount, 0);
    EXPECT_GT(game::ComPopupManager::Instance()->PopupCount(), 0) << "the fail popup";
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    const int cost = 10;
    ring->tamingButton->consumeGold = cost;
    record().set_energy(cost);
    record().SaveState();
    ring->OnButtonClickWithButtonName("TryAgain");
    StepSeconds(2.0f);
    EXPECT_EQ(Reloaded().energy, 0);
    EXPECT_TRUE(ring->tamingPlaying());
    EXPECT_TRUE(taming->isTamingGame) << "the taming game again";
    EXPECT_EQ(taming->heartCount, 3);
    EXPECT_NE(ring->gameState, game::TrainingGameState::Training) << "no run without the ring's timer";
    ring->OnButtonClickWithButtonName("homeBtn");
    StepSeconds(1.0f);
    EXPECT_FALSE(ring->tamingPlaying());
    EXPECT_FALSE(taming->TamingUI->activeSelf());
    EXPECT_TRUE(ring->selectUI->activeSelf());
    LeaveScene();
}

} // namespace
