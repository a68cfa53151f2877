// The level selection: node states by the saved newest level, the tip each state opens, starting
// a level (its energy spent and stored, the choice handed to the visit, the popup closed), the
// refusals (requirements, a level not open, too little energy) with the wallet untouched, the
// first-visit guide, the mission's auto-open, and the scene: its "NC8" story step, a run chosen
// through the popup, and a close without a level leading to the map.

#include "game/competition/CloudItem.h"
#include "game/competition/NeedItem.h"
#include "game/competition/NormalSelectTip.h"
#include "game/competition/SkillUpgradePopup.h"
#include "game/ui/ComDialogPopup.h"
#include "game/competition/tests/LevelSelectSupport.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/core/TaskData.h"
#include "game/ui/ComPopupManager.h"
#include "game/ui/ScreenTouch.h"
#include "game/ui/StoryStepData.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <cmath>

namespace levelselecttest {

// Adds nothing to the shared world. Its tests start with 20 energy unless they set another amount,
// so an expected wallet is 20 less the level's cost.
class LevelSelectPopupTest : public LevelSelectWorldTest {};

// The functions checked here are static and take all they need as arguments, so this test runs
// without the level selection world.
TEST(LevelSelectNodeStateTest, StatesAndPicturesFollowTheNewestLevelAndTheLimit) {
    struct Case {
        int index, curProgress;
        game::LevelState state;
        const char* picture;
    };
    // A level below the progress is over, the one equal to it can be started and a later one is
    // not ready. The limit of 28 comes first: level 29 stays Ready at progress 29, and level 30
    // even at progress 31.
    const Case cases[] = {
        {1, 3, game::LevelState::Over, "Complete"},   {3, 3, game::LevelState::Start, "Starting"},
        {4, 3, game::LevelState::Ready, "Prepare"},   {28, 28, game::LevelState::Start, "Starting"},
        {28, 29, game::LevelState::Over, "Complete"}, {29, 29, game::LevelState::Ready, "Prepare"},
        {30, 31, game::LevelState::Ready, "Prepare"},
    };
    for (const Case& c : cases) {
        const game::LevelState state = game::LevelItem::StateFor(c.index, c.curProgress, 28);
        EXPECT_EQ(state, c.state) << "level " << c.index << " at progress " << c.curProgress;
        EXPECT_STREQ(game::LevelItem::PictureFor(state), c.picture);
    }
    EXPECT_EQ(game::LevelItem::LevelOfKey("LevelItem_12"), 12);
    // A key without a usable number gives 0, which is no level because levels count from 1.
    EXPECT_EQ(game::LevelItem::LevelOfKey("LevelItem_x"), 0);
    EXPECT_EQ(game::LevelItem::LevelOfKey("CloseBtn"), 0);
    // The map centres the node within the content's reach.
    EXPECT_FLOAT_EQ(game::LevelSelectPopup::CenterOffset(3000.0f, 1000.0f, 1500.0f), 0.0f);
    // With content 3000 wide in a view of 1000, the map can shift by (3000 - 1000) / 2 = 1000
    // either way. A node at 100 would need 1500 - 100 = 1400 and is held at 1000; one at 2900
    // would need -1400 and is held at -1000.
    EXPECT_FLOAT_EQ(game::LevelSelectPopup::CenterOffset(3000.0f, 1000.0f, 100.0f), 1000.0f);
    EXPECT_FLOAT_EQ(game::LevelSelectPopup::CenterOffset(3000.0f, 1000.0f, 2900.0f), -1000.0f);
}

TEST_F(LevelSelectPopupTest, TheMapShowsTwentyEightNodesWithTheNewestOneCurrent) {
    // The newest level is saved before the popup opens, since the nodes take their states from it.
    SetNewestLevel(3);
    game::LevelSelectPopup* popup = OpenSelect();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->levelItemCount(), 28u) << "thirty levels in the table, twenty-eight played";
    ASSERT_NE(popup->curNewestItem(), nullptr);
    EXPECT_EQ(popup->curNewestItem()->index(), 3);
    EXPECT_EQ(popup->levelItem(2)->state(), game::LevelState::Over);
    EXPECT_EQ(popup->levelItem(5)->state(), game::LevelState::Ready);
    // The number of clouds may vary from one opening to the next, so only its range is checked.
    EXPECT_GE(popup->cloudCount(), 2);
    EXPECT_LE(popup->cloudCount(), 3);
}

TEST_F(LevelSelectPopupTest, ACloudTurnsAtTheMapsEdgeAndComesBackOnIt) {
    auto* parent = engine::GameObject::Create("LevelSelectClouds");
    game::CloudItem* cloud = game::CloudItem::Create(parent->transform(), 1000.0f);
    ASSERT_NE(cloud, nullptr);
    // The border is half the width passed to Create, measured from the middle of the map.
    EXPECT_FLOAT_EQ(cloud->_border, 500.0f);
    EXPECT_GE(std::fabs(cloud->_moveDir), 0.5f);
    EXPECT_LE(std::fabs(cloud->_moveDir), 1.0f);
    // The starting direction may have either sign, so it is remembered and the turn is checked
    // against it instead of a fixed value.
    const float dir = cloud->_moveDir;
    // Far enough in its direction to pass the border by more than half its width.
    for (int i = 0; i < 2000 && cloud->_moveDir == dir; ++i) {
        // The loop ends at the first change of direction, and its cap of 2000 steps lets the test
        // fail below instead of hanging if the cloud never turns.
        cloud->Move(1.0f);
    }
    // Only the sign changes, so the cloud keeps its speed across the turn. Its size and height
    // must then lie within the ranges checked below.
    EXPECT_FLOAT_EQ(cloud->_moveDir, -dir) << "it turns back";
    EXPECT_GE(cloud->_size, 0.5f);
    EXPECT_LE(cloud->_size, 1.1f);
    const float y = cloud->transform()->localPosition().y;
    EXPECT_GE(y, -256.0f);
    EXPECT_LE(y, 256.0f);
}

// The map opens on the newest level: its node and the ones beside it are on the screen, covered
// while the map grows in, and a tap at a node's centre opens that level's tip.
TEST_F(LevelSelectPopupTest, ANodeNearTheNewestLevelIsOnTheScreenAndATapAtItsCentreOpensItsTip) {
    struct Case {
        int newest, tapped;
        const char* tip;
    };
    // The cases cover each kind of tip: the newest level itself, one after it and one before it.
    // Levels 1 and 28 are the two ends of the played range.
    const Case cases[] = {
        {1, 1, game::LevelSelectPopup::NORMAL},
        {1, 2, game::LevelSelectPopup::READY},
        {6, 5, game::LevelSelectPopup::COMPLETE},
        {28, 28, game::LevelSelectPopup::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("newest " + std::to_string(c.newest) + ", tapped " + std::to_string(c.tapped));
        SetNewestLevel(c.newest);
        // The popup is created directly and stepped only two frames, so that it is caught while
        // the map is still growing in and its nodes cannot be pressed.
        engine::Ref<game::LevelSelectPopup> popup(game::LevelSelectPopup::CreateSlectLevelPopup());
        ASSERT_TRUE(popup);
        StepFrames(2);
        ASSERT_NE(popup->levelItem(c.tapped), nullptr);
        engine::GameObject* node = popup->levelItem(c.tapped)->gameObject();
        std::string why;
        EXPECT_FALSE(game::ScreenTouch::Pressable(node, &why)) << "the map is still growing in";
        // handleBackEvent turns true once the popup has finished opening. The test for a missing
        // popup comes first, so the wait ends without touching one that has been destroyed, and
        // the assertion after it reports that.
        StepUntil([&] { return !popup || popup->handleBackEvent; }, 5);
        ASSERT_TRUE(popup);
        const auto rect = game::ScreenTouch::ScreenRect(node);
        ASSERT_TRUE(rect.has_value());
        EXPECT_TRUE(game::ScreenTouch::OnScreen(*rect)) << rect->ToString();
        // The tap goes through the screen position, unlike ClickLevel in the other tests, so a
        // covered or off-screen node fails here and the reason is printed.
        ASSERT_TRUE(game::ScreenTouch::Tap(node, &why)) << why;
        StepFrames(3);
        EXPECT_EQ(popup->curSelectID(), c.tapped);
        // Checked for null first, because the comparison below would also hold if no tip were
        // showing and none of that kind existed.
        ASSERT_NE(popup->showingTip(), nullptr);
        EXPECT_EQ(popup->showingTip(), popup->tip(c.tip));
        // All the cases share one world, so each popup is closed and given two frames to go before
        // the next newest level is saved.
        popup->CloseWithoutAnimation();
        StepFrames(2);
    }
}

TEST_F(LevelSelectPopupTest, StartingTheNewestLevelSpendsItsEnergyAndHandsTheChoiceOn) {
    SetNewestLevel(2);
    // The popup is destroyed before the test ends. The Ref then reads as false, where a plain
    // pointer would dangle.
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(2);
    game::SelectTip* tip = popup->tip(game::LevelSelectPopup::NORMAL);
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShowing());
    EXPECT_EQ(popup->levelNeedEnergy(), 6) << "level 2's first-run cost";

    // One click does the whole start: it takes 6 from the 20 energy, stores the chosen level and
    // marks the popup as chosen.
    tip->OnStartClick();
    EXPECT_EQ(data_->SelectedLevelIndex, 2);
    EXPECT_EQ(StoredEnergy(), 14) << "the cost is taken and saved";
    EXPECT_TRUE(popup->levelChosen());
    tip->OnStartClick();
    // The mark set by the first click must hold for both ways in, the tip's button and a direct
    // OnSelectLevel. Otherwise the popup, still open for about a second, could charge again or
    // switch to level 5.
    popup->OnSelectLevel(5);
    EXPECT_EQ(StoredEnergy(), 14) << "a second tap pays nothing";
    EXPECT_EQ(data_->SelectedLevelIndex, 2);
    StepSeconds(1.5f);
    EXPECT_FALSE(popup) << "the popup closes a second after the choice";
}

TEST_F(LevelSelectPopupTest, APassedLevelIsReplayedForItsReplayCostWithoutItsRequirements) {
    // With level 5 the newest, level 3 counts as passed. It costs 5 as a replay instead of its
    // first-run 7, leaving 20 - 5 = 15.
    SetNewestLevel(5);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(3);
    game::SelectTip* tip = popup->tip(game::LevelSelectPopup::COMPLETE);
    ASSERT_NE(tip, nullptr) << "a passed level shows its record";
    EXPECT_EQ(popup->levelNeedEnergy(), 5);
    tip->OnStartClick();
    // On its first run level 3 asks for style 6, so a style of 0 would refuse the start if passed
    // levels were checked as well.
    EXPECT_EQ(data_->SelectedLevelIndex, 3) << "style 0 does not keep a passed level";
    EXPECT_EQ(StoredEnergy(), 15);
}

TEST_F(LevelSelectPopupTest, RefusedStartsLeaveTheWalletAndTheChoiceAlone) {
    struct Case {
        const char* name;
        int newest, level, energy, style;
        const char* tipKind;
    };
    // Each case breaks one rule: style 5 where level 3 asks for 6, level 4 while level 2 is the
    // newest, and 5 energy where level 2 costs 6.
    const Case cases[] = {
        {"requirements not met", 3, 3, 20, 5, game::LevelSelectPopup::NORMAL},
        {"a level not open yet", 2, 4, 20, 0, game::LevelSelectPopup::READY},
        {"too little energy", 2, 2, 5, 0, game::LevelSelectPopup::NORMAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNewestLevel(c.newest);
        SetEnergy(c.energy);
        points_[game::RoleSkillType::Style] = c.style;
        // The choice is put back to -1, meaning no level, in each pass, so a value left by an
        // earlier start cannot be mistaken for this one's.
        data_->SelectedLevelIndex = -1;
        engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
        ASSERT_TRUE(popup);
        popup->ClickLevel(c.level);
        game::SelectTip* tip = popup->tip(c.tipKind);
        ASSERT_NE(tip, nullptr);
        tip->OnStartClick();
        EXPECT_TRUE(tip->IsShowing()) << "the tip stays open";
        EXPECT_FALSE(popup->levelChosen());
        EXPECT_EQ(data_->SelectedLevelIndex, -1);
        EXPECT_EQ(StoredEnergy(), c.energy);
        popup->CloseWithoutAnimation();
        StepFrames(1);
    }
    // With the points the level asks for, the same start goes through.
    SetNewestLevel(3);
    // The counterpart to the first refusal: one more style point, 6 instead of 5, lets the same
    // level start, and 20 - 7 leaves 13.
    SetEnergy(20);
    points_[game::RoleSkillType::Style] = 6;
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(3);
    popup->tip(game::LevelSelectPopup::NORMAL)->OnStartClick();
    EXPECT_EQ(data_->SelectedLevelIndex, 3);
    EXPECT_EQ(StoredEnergy(), 13);
}

TEST_F(LevelSelectPopupTest, TheEnergyBarAsksForMissingEnergyAndPaysOnlyWhenItIsThere) {
    auto* hud = engine::GameObject::Create("LevelSelectHud");
    // With an energy bar in the scene the start pays through it; the other tests create no bar and
    // pay from the stored record. The two frames let the component start, so that instance() finds
    // it.
    hud->AddComponent<game::UiEnergyControl>();
    StepFrames(2);
    ASSERT_NE(game::UiEnergyControl::instance(), nullptr);
    SetNewestLevel(2);
    SetEnergy(3);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(2);
    game::SelectTip* tip = popup->tip(game::LevelSelectPopup::NORMAL);
    ASSERT_NE(tip, nullptr);
    tip->OnStartClick();
    EXPECT_FALSE(popup->levelChosen());
    EXPECT_EQ(StoredEnergy(), 3);

    // The same tip is clicked again, so a refusal must leave it usable. The wallet reads 3 both
    // after the refusal and after paying 6 out of 9, which is why levelChosen is checked as well.
    SetEnergy(9);
    tip->OnStartClick();
    EXPECT_TRUE(popup->levelChosen());
    EXPECT_EQ(data_->SelectedLevelIndex, 2);
    EXPECT_EQ(StoredEnergy(), 3) << "9 less level 2's 6, through the bar";
}

TEST_F(LevelSelectPopupTest, TheFirstVisitGuideMovesToTheStartButtonAndShowsOnce) {
    SetNewestLevel(2);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->needGuide());
    EXPECT_TRUE(popup->handShown());
    // The record is marked as soon as the guide appears, not when a level is started, so closing
    // the popup early still uses up the guide.
    EXPECT_TRUE(record().GetBool(game::LevelSelectPopup::GuideKey)) << "the guide is shown once";
    popup->ClickLevel(2);
    auto* tip = dynamic_cast<game::NormalSelectTip*>(popup->tip(game::LevelSelectPopup::NORMAL));
    ASSERT_NE(tip, nullptr);
    // The hand is still shown once the tip is open, now for the tip's start button instead of the
    // node.
    EXPECT_TRUE(popup->handShown());
    EXPECT_TRUE(engine::Object::FindObjectOfType<game::LevelSelectPopup>() != nullptr);
    popup->CloseWithoutAnimation();
    StepFrames(1);

    // A second popup on the same record finds the mark and shows neither guide nor hand.
    engine::Ref<game::LevelSelectPopup> again(OpenSelect());
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->needGuide());
    EXPECT_FALSE(again->handShown());
}

TEST_F(LevelSelectPopupTest, TheMissionsCompetitionLevelIsOpenedAndOtherTasksClearTheRequest) {
    SetNewestLevel(4);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    game::TaskData task;
    task.missionType = game::MissionType::Competition;
    task.competitionLevel = 2;
    record().set_curTask(task);
    // AutoOpenSelect reads the current task when it is called, so the task has to be stored first.
    // Level 2 lies below the newest level 4, so its Complete tip opens.
    popup->AutoOpenSelect();
    EXPECT_EQ(popup->curSelectID(), 2);
    ASSERT_NE(popup->showingTip(), nullptr);
    EXPECT_EQ(popup->showingTip(), popup->tip(game::LevelSelectPopup::COMPLETE));

    // A task of another kind must reset the requested level to -1, or the level from the earlier
    // mission would stay requested.
    task.missionType = game::MissionType::EnterScene;
    record().set_curTask(task);
    popup->AutoOpenSelect();
    EXPECT_EQ(popup->autoOpenIndex(), -1);
    // The back key is reported as handled although the popup stays open: the first press only
    // takes the tip away.
    EXPECT_TRUE(popup->OnBackButtonPress());
    EXPECT_TRUE(popup->handleBackEvent) << "the back key closes the tip first";
}

TEST_F(LevelSelectPopupTest, TheSceneOpensTheSelectionAndRunsTheChosenLevel) {
    SetNewestLevel(2);
    game::CompetitionSceneManager& scene = StartScene(10);
    engine::Ref<game::LevelSelectPopup> popup(scene._levelSelectPopup);
    ASSERT_TRUE(popup) << "the scene opens the selection";
    // The click waits until the popup has finished opening, as in play.
    StepUntil([&] { return popup->handleBackEvent; }, 5);
    popup->ClickLevel(1);
    popup->tip(game::LevelSelectPopup::COMPLETE)->OnStartClick();
    // Level 1 is below the newest level 2, so its replay cost of 3 is taken from 20.
    EXPECT_EQ(StoredEnergy(), 17) << "level 1's replay cost";
    StepSeconds(1.5f);
    EXPECT_FALSE(popup);
    // The scene's own reference must read as empty too, since the scene goes on to prepare the run
    // after the popup has gone.
    EXPECT_FALSE(scene._levelSelectPopup);
    EXPECT_EQ(SavedLevels().CompetitionCount, 1) << "the run is prepared";
    ASSERT_TRUE(StepUntilPlay());
    // Checked again once play has begun, to show that the choice survives the steps from the popup
    // to the run.
    EXPECT_EQ(data_->SelectedLevelIndex, 1);
}

TEST_F(LevelSelectPopupTest, ClosingWithoutALevelLeadsToTheMap) {
    game::CompetitionSceneManager& scene = StartScene(10);
    engine::Ref<game::LevelSelectPopup> popup(scene._levelSelectPopup);
    ASSERT_TRUE(popup);
    StepUntil([&] { return popup->handleBackEvent; }, 5);
    // Closed with no level chosen, so the scene has no run to prepare and leaves for the map
    // instead.
    popup->CloseBtnClick();
    StepSeconds(1.0f);
    EXPECT_FALSE(popup);
    // The log line is the trace this test relies on to see which scene was asked for.
    EXPECT_TRUE(LogContains("EnterScene is Map"));
}

TEST_F(LevelSelectPopupTest, TheNC8StepOpensLevelThreesTipWithItsGuideOff) {
    SetNewestLevel(3);
    // The step is put into the saved story before the scene starts, so the scene finds it when the
    // selection opens.
    game::StoryStepData step;
    step.SetDay(8);
    record().curStory()["NC8"] = step;
    game::CompetitionSceneManager& scene = StartScene(10);
    engine::Ref<game::LevelSelectPopup> popup(scene._levelSelectPopup);
    ASSERT_TRUE(popup);
    // The step clicks a level once the selection has its levels (its first frame).
    ASSERT_TRUE(StepUntil([&] { return popup->initialised(); }, 2));
    // True means that the step was carried out: it selects level 3 by itself, with no click from
    // the test.
    EXPECT_TRUE(scene.ProcessSelectLevelStory());
    EXPECT_EQ(popup->curSelectID(), 3);
    auto* tip = dynamic_cast<game::NormalSelectTip*>(popup->tip(game::LevelSelectPopup::NORMAL));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->IsShowing());
    EXPECT_FALSE(tip->guideShown()) << "the story step switches the guide off";

    // A status of 1 marks the step as finished. The call must then return false, or the story
    // would open the tip again.
    record().curStory()["NC8"].curStatus = 1;
    EXPECT_FALSE(scene.ProcessSelectLevelStory()) << "a finished step does nothing";
}


// Another popup over the map fades the level's tip out (the skill-upgrade popup also takes the
// requirement hand away) and its close fades the tip in again; the dialog popup leaves the tip be.
TEST_F(LevelSelectPopupTest, AnotherPopupFadesTheTipOutUntilItClosesButADialogDoesNot) {
    // A plain popup under the dialog popup's key (popups are keyed by their template path).
    const bool hadDialog = engine::Templates::Has(game::ComDialogPopup::kTemplatePath);
    // The template is registered only if there is none yet, and the answer is kept so that the end
    // of the test removes just what was added here. The registry outlives the test.
    if (!hadDialog) {
        engine::Templates::Register(game::ComDialogPopup::kTemplatePath,
                                    [] { return engine::GameObject::Create(game::ComDialogPopup::kTemplatePath); });
    }
    SetNewestLevel(2);
    engine::Ref<game::LevelSelectPopup> popup(OpenSelect());
    ASSERT_TRUE(popup);
    popup->ClickLevel(2);
    auto* tip = dynamic_cast<game::NormalSelectTip*>(popup->tip(game::LevelSelectPopup::NORMAL));
    ASSERT_NE(tip, nullptr);
    // The tip's own fade-in has to finish first, or the alpha values below would be read halfway
    // through it.
    StepSeconds(1.0f);
    engine::CanvasGroup* fade = tip->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(fade, nullptr);
    // Counts the requirement items whose hand is active. The search includes inactive children,
    // and an item without a hand counts as 0.
    auto handsShown = [tip] {
        int shown = 0;
        for (auto* item : tip->gameObject()->GetComponentsInChildren<game::NeedItem>(true)) {
            shown += item->_tipHandObj && item->_tipHandObj->activeSelf() ? 1 : 0;
        }
        return shown;
    };
    // A jump of 999 cannot be met, so ShowGuide has exactly one item to point at, whatever level 2
    // itself asks for.
    tip->SetData({{game::RoleSkillType::Jump, 999}}, {}); // out of reach
    tip->ShowGuide();
    ASSERT_EQ(handsShown(), 1) << "the unmet requirement is pointed at";
    struct Case {
        const char* key;
        float alphaWhileOpen;
        int handsWhileOpen;
    };
    // The dialog comes first, while the hand from ShowGuide is still up; the skill-upgrade popup
    // after it takes the hand away.
    for (const Case& c : {Case{"dialog", 1.0f, 1}, Case{"skill upgrade", 0.0f, 0}}) {
        // The expected alpha also picks the popup to open: 1.0 opens the dialog, 0.0 the skill
        // upgrade. A new case has to fit that rule.
        game::ComPopupBase* other =
            c.alphaWhileOpen > 0.5f
                ? game::ComPopupManager::Instance()->ShowPopupWithBase(game::ComDialogPopup::kTemplatePath,
                                                                       game::PrePopHideType::NotHide, nullptr)
                : game::SkillUpgradePopup::Create(game::RoleSkillType::Jump, 999, 0);
        ASSERT_NE(other, nullptr) << c.key;
        // One second lets the fade run to its end, so the alpha can be compared with an exact 0 or
        // 1.
        StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(fade->alpha(), c.alphaWhileOpen) << c.key;
        EXPECT_EQ(handsShown(), c.handsWhileOpen) << c.key;
        other->ClosePopup();
        StepSeconds(1.0f);
        // Only the alpha is checked after the close; nothing is claimed here about the hand coming
        // back.
        EXPECT_FLOAT_EQ(fade->alpha(), 1.0f) << c.key << " closed";
    }
    if (!hadDialog) {
        engine::Templates::Unregister(game::ComDialogPopup::kTemplatePath);
    }
}

} // namespace levelselecttest
