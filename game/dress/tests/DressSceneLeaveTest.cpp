// The dress-up scene's leave: every pay-popup answer for a trial item and what the player then
// has (the wallet, the owned items, the rider's saved look, whether the scene was left); the
// horse's mane with its tail; the level's skill requirements shown from the competition.

#include "game/competition/LevelInfoManager.h"
#include "game/competition/tests/CompetitionCoreSupport.h"
#include "game/dress/DressCategoryBtn.h"
#include "game/dress/tests/DressSceneSupport.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dressscenetest {
namespace {

// Plays the way out of the dress-up scene and checks what is left in memory and in the save. A
// test starts the scene for the rider or the horse, taps item buttons to put clothes on, then
// presses a leave button. Unpaid trial items bring up the pay popup, whose answer decides the
// wallet, the owned items, the look and whether lastLeave gets the button's name. The tests share
// the fixture's save, which starts with 1000 coins and 50 gems. Further tests cover the mane with
// its tail, a level's style need, camera poses and the style readout.
class DressSceneLeaveTest : public DressSceneWorldTest {};

// Remove takes the trial items off, Buy pays for them, and Close dismisses the popup without
// settling anything.
enum class DressLeaveAnswer { Remove, Buy, Close };
struct DressLeaveCase {
    const char* name;
    const char* button;
    DressLeaveAnswer answer;
    // When false, lastLeave must still be empty after the answer.
    bool left;
    // Coins first, then gems, as read back from the save.
    std::pair<int, int> wallet;
    // Also decides whether the item is expected in the saved look, since a trial is saved as worn
    // once it is bought.
    bool owned;
    // Separate from owned because closing the popup keeps the trial on the turntable although it
    // is neither owned nor saved.
    bool trialWorn;
};

class DressSceneLeaveAnswerTest : public DressSceneWorldTest, public ::testing::WithParamInterface<DressLeaveCase> {};

TEST_P(DressSceneLeaveAnswerTest, ThePayAnswerLeavesTheWalletLookAndSceneAsThePlayerChose) {
    const DressLeaveCase& c = GetParam();
    StartDress(game::ActivityType::DressGirl);
    game::DressItemBtn* top = DressButton(game::ClothesType::Tops, "top_coin");
    ASSERT_NE(top, nullptr);
    top->OnClick();
    EXPECT_EQ(top->itemStatus, game::DressItemStatus::NeedPurchase);
    // The argument picks whose look is read: false for the rider, true for the horse.
    EXPECT_EQ(DressStoredLook(false), (std::vector<std::string>{"girl_body_001", "girl_default_top", "pants_free"}))
        << "a trial item is not saved as worn";
    scene_->OnButtonClickWithButtonName(c.button);
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalPrice, 200);
    switch (c.answer) {
    case DressLeaveAnswer::Remove: popup->ClickChildBtn("RemoveBtn"); break;
    case DressLeaveAnswer::Buy: popup->ClickChildBtn("BuyBtn"); break;
    case DressLeaveAnswer::Close: popup->CloseBtnClick(); break;
    }
    // The answer takes effect over several frames, so the results are read after the scene has run
    // on for a while.
    StepSeconds(1.5f);
    EXPECT_EQ(scene_->lastLeave, c.left ? c.button : "");
    EXPECT_EQ(DressStoredWallet(), c.wallet);
    EXPECT_EQ(dress().IsItemPurchased("top_coin"), c.owned);
    const std::vector<std::string> worn = DressWorn();
    EXPECT_EQ(std::count(worn.begin(), worn.end(), "top_coin"), c.trialWorn ? 1 : 0);
    const std::vector<std::string> saved = DressStoredLook(false);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), "top_coin"), c.owned ? 1 : 0);
    if (c.answer == DressLeaveAnswer::Remove) {
        EXPECT_EQ(std::count(worn.begin(), worn.end(), "girl_default_top"), 1) << "the default top is back";
    }
}

// The trial top costs 200 coins, so a purchase leaves 1000 - 200 = 800. Removing the trial leaves
// the scene when Back was pressed but stays in it when Complete was pressed; buying on Complete
// goes through with the leave.
INSTANTIATE_TEST_SUITE_P(
    DressLeave, DressSceneLeaveAnswerTest,
    ::testing::Values(DressLeaveCase{"RemoveOnBackLeaves", "BackBtn", DressLeaveAnswer::Remove, true, {1000, 50}, false, false},
                      DressLeaveCase{"RemoveOnCompleteStays", "CompleteBtn", DressLeaveAnswer::Remove, false, {1000, 50}, false, false},
                      DressLeaveCase{"BuyOnCompleteLeaves", "CompleteBtn", DressLeaveAnswer::Buy, true, {800, 50}, true, true},
                      DressLeaveCase{"CloseStaysWithTheTrial", "BackBtn", DressLeaveAnswer::Close, false, {1000, 50}, false, true}),
    [](const ::testing::TestParamInfo<DressLeaveCase>& info) { return std::string(info.param.name); });

TEST_F(DressSceneLeaveTest, AGemTrialIsSettledAndNothingToPayLeavesAtOnce) {
    StartDress(game::ActivityType::DressGirl);
    // Nothing is on trial yet, so no popup comes up and the scene is left at once.
    scene_->OnButtonClickWithButtonName("BackBtn");
    EXPECT_EQ(engine::Object::FindObjectOfType<game::DressNeedPayPopup>(), nullptr);
    EXPECT_EQ(scene_->lastLeave, "BackBtn");
    ExpectLogContains("EnterScene is Map");

    // Cleared so that the last check cannot pass on the name left by the first press.
    scene_->lastLeave.clear();
    game::DressItemBtn* hat = DressButton(game::ClothesType::Tops, "top_gem");
    ASSERT_NE(hat, nullptr);
    hat->OnClick();
    EXPECT_TRUE(scene_->OnBackButtonPress()) << "the back key runs the same check";
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->totalGem, 18);
    popup->ClickChildBtn("BuyBtn");
    StepSeconds(1.5f);
    // The gem price is 18: 50 - 18 = 32, and the coins are untouched.
    EXPECT_EQ(DressStoredWallet(), std::make_pair(1000, 32));
    EXPECT_TRUE(dress().IsItemPurchased("top_gem"));
    EXPECT_EQ(scene_->lastLeave, "BackBtn");
}

// A gem saddle bought on the way out, with the process killed after each commit from the tap on
// Buy on (-1: never): the next start reads the gems paid only with the saddle owned and worn.
class DressSceneBuyKillTest : public DressSceneWorldTest, public ::testing::WithParamInterface<int> {};

TEST_P(DressSceneBuyKillTest, TheGemsArePaidOnlyWithTheSaddleOwnedAndWorn) {
    // The journal is set up before the scene starts, so that the commits of the whole visit go
    // through it and can be counted.
    moneytest::MoneyJournalDB& journal = JournalDressSaves();
    StartDress(game::ActivityType::DressHorse);
    DressButton(game::ClothesType::Saddle, "horse_saddle_gem")->OnClick();
    scene_->OnButtonClickWithButtonName("CompleteBtn");
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->totalGem, 12);
    if (GetParam() >= 0) {
        // Counted from the commits already made, so saves during the scene's start do not shift
        // the kill point. With 0 no commit after the tap reaches the file; with 1 the first one
        // does.
        journal.set_killAfterSaves(journal.commits() + GetParam());
    }
    TapPayButton(*popup, "BuyBtn");
    // Long enough for saves that follow the purchase, so that the later kill points are reached
    // too.
    StepSeconds(3.0f);

    // What the next start reads.
    const std::vector<std::string> owned = DressStoredOwned();
    const bool ownedSaddle = std::count(owned.begin(), owned.end(), "horse_saddle_gem") == 1;
    const std::vector<std::string> look = DressStoredLook(true);
    const bool wornSaddle = std::count(look.begin(), look.end(), "horse_saddle_gem") == 1;
    const int gems = DressStoredWallet().second;
    // The saddle costs 12 gems: 50 - 12 = 38 once the first commit is stored. The two checks below
    // tie ownership and look to that same number, so a split into separate commits would fail at
    // kill point 1.
    EXPECT_EQ(gems, GetParam() == 0 ? 50 : 38) << "the buy is the first commit after the tap";
    EXPECT_EQ(ownedSaddle, gems == 38) << "paid and owned together";
    EXPECT_EQ(wornSaddle, gems == 38) << "the look is saved with the purchase";
}

INSTANTIATE_TEST_SUITE_P(KillPoints, DressSceneBuyKillTest, ::testing::Values(0, 1, 2, -1),
                         [](const auto& info) {
                             // A test name may not contain a minus sign, so -1 needs a word.
                             return info.param < 0 ? std::string("Never")
                                                   : "After" + std::to_string(info.param);
                         });

// A commit that fails (a full disk) pays nothing, owns nothing and reports no purchase: the popup
// stays, and the player still holds the gems in memory and in the file.
TEST_F(DressSceneLeaveTest, ABuyWhoseCommitFailsLeavesTheWalletAndTheItemAsTheyWere) {
    moneytest::MoneyJournalDB& journal = JournalDressSaves();
    StartDress(game::ActivityType::DressHorse);
    DressButton(game::ClothesType::Saddle, "horse_saddle_gem")->OnClick();
    scene_->OnButtonClickWithButtonName("CompleteBtn");
    game::DressNeedPayPopup* popup = DressPayPopup();
    ASSERT_NE(popup, nullptr);
    // A closed popup may be destroyed while the frames run; the Ref can still be tested then, a
    // raw pointer could not.
    engine::Ref<game::DressNeedPayPopup> held(popup);
    // Set after the scene has started and the popup is up, so that the purchase is what fails.
    journal.set_diskFull(true);
    TapPayButton(*popup, "BuyBtn");
    StepSeconds(1.5f);
    EXPECT_TRUE(held && !held->isClosed()) << "no purchase is reported";
    EXPECT_EQ(scene_->lastLeave, "");
    EXPECT_EQ(record().diamond(), 50);
    EXPECT_FALSE(dress().IsItemPurchased("horse_saddle_gem"));
    journal.set_diskFull(false);
    // The save is read once the disk has room again, and it must agree with the 50 gems held in
    // memory.
    EXPECT_EQ(DressStoredWallet(), std::make_pair(1000, 50));
    const std::vector<std::string> owned = DressStoredOwned();
    EXPECT_EQ(std::count(owned.begin(), owned.end(), "horse_saddle_gem"), 0);
}

TEST_F(DressSceneLeaveTest, RemovingATrialOfATypeWithoutADefaultPutsTheSavedItemBack) {
    StartDress(game::ActivityType::DressGirl);
    DressButton(game::ClothesType::Pants, "pants_coin")->OnClick();
    scene_->OnButtonClickWithButtonName("BackBtn");
    DressPayPopup()->ClickChildBtn("RemoveBtn");
    StepSeconds(0.5f);
    EXPECT_EQ(scene_->lastLeave, "BackBtn");
    EXPECT_EQ(DressWorn(), (std::vector<std::string>{"girl_body_001", "girl_default_top", "pants_free"}))
        << "the rider has no default trousers: the saved ones come back, not an empty slot";
    EXPECT_EQ(DressStoredLook(false), (std::vector<std::string>{"girl_body_001", "girl_default_top", "pants_free"}));
}

TEST_F(DressSceneLeaveTest, AManeBringsItsTailAndTakingItOffBringsBothDefaultsBack) {
    // Set before StartDress, so that the scene starts with the hair category open.
    record().set_OpenHorseHairCategory(true);
    StartDress(game::ActivityType::DressHorse);
    EXPECT_EQ(scene_->roleKey, "horse");
    game::DressItemBtn* mane = DressButton(game::ClothesType::Hair, "horse_hair_001_002");
    ASSERT_NE(mane, nullptr);
    mane->OnClick();
    EXPECT_EQ(DressWorn(), (std::vector<std::string>{"horse_hair_001_002", "horse_saddle_001", "horse_tail_001_002"}));
    EXPECT_EQ(DressStoredLook(true), DressWorn()) << "a free mane is saved with its tail";

    mane->OnClick(); // the worn, free mane: off
    EXPECT_EQ(DressWorn(), (std::vector<std::string>{"horse_hair_001_001", "horse_saddle_001", "horse_tail_001_001"}));
    ASSERT_TRUE(scene_->curItemBtn);
    EXPECT_EQ(scene_->curItemBtn->selfData->id, "horse_hair_001_001") << "the default mane's button is selected";

    // This mane has no matching tail. The default tail that came back in the step before stays on.
    game::DressItemBtn* lone = DressButton(game::ClothesType::Hair, "horse_hair_009");
    ASSERT_NE(lone, nullptr);
    lone->OnClick();
    EXPECT_EQ(DressWorn(), (std::vector<std::string>{"horse_hair_009", "horse_saddle_001", "horse_tail_001_001"}))
        << "a mane without a tail changes the mane only";
}

TEST_F(DressSceneLeaveTest, FromTheCompetitionTheLevelsStyleNeedShowsStartOnceMet) {
    auto* levels = engine::GameObject::Create("Levels")->AddComponent<game::LevelInfoManager>();
    // Three heading rows come before the data. The level has id 1, a style need of 6 and a start
    // cost of 5.
    levels->LoadLevelDatas(comptest::Rows("h\nh\nh\n1,Spring Cup,L1,6,2,,,5,3\n"));
    binder().Bind<game::LevelInfoManager>().ToValue(levels);
    // The chosen level and the scene the player came from must be set before StartDress, as the
    // scene takes up the skill check from them when it starts.
    levels->SetEnterDress(1);
    global_->SetSceneIDs(studio::MirraSceneID::Dress, studio::MirraSceneID::Competition);
    StartDress(game::ActivityType::DressGirl);
    ASSERT_TRUE(scene_->needCheckSkill);
    using Pairs = std::vector<std::pair<game::RoleSkillType, int>>;
    EXPECT_EQ(scene_->curSkillList, (Pairs{{game::RoleSkillType::Style, 6}})) << "the rider's needs only";
    EXPECT_EQ(scene_->levelNameText->text(), "Spring Cup");
    EXPECT_EQ(scene_->startCostText->text(), "Start -5");
    // The need counts the rider's own 1 + 2; the horse saddle's 1, which the style readout adds,
    // is left out.
    EXPECT_FALSE(scene_->startShown) << "style 3 of 6";
    DressButton(game::ClothesType::Shoes, "shoes_free")->OnClick();
    EXPECT_FALSE(scene_->startShown) << "style 4 of 6";
    DressButton(game::ClothesType::HeadGear, "hat_free")->OnClick();
    // A trial counts towards the need before it is paid for. This top raises the style by 5, as
    // the readout test shows with 4 going to 9, so the 6 is passed.
    DressButton(game::ClothesType::Tops, "top_gem")->OnClick();
    EXPECT_TRUE(scene_->startShown);
    EXPECT_TRUE(scene_->startCostText->gameObject()->activeSelf());
    // Back: the trial top is removed and the level choice is reset.
    scene_->OnButtonClickWithButtonName("BackBtn");
    DressPayPopup()->ClickChildBtn("RemoveBtn");
    StepSeconds(0.5f);
    EXPECT_EQ(scene_->lastLeave, "BackBtn");
    EXPECT_EQ(levels->SelectIndex, 0);
    EXPECT_FALSE(levels->EnterDressScene);
    EXPECT_TRUE(scene_->startShown) << "once shown the start stays";
}

TEST(DressSceneRules, CameraPosesPosesAndStyleReadout) {
    // The second argument is true for the horse and false for the rider; Hair exists for both and
    // turns each to a different yaw.
    EXPECT_EQ(game::DressSceneManager::PoseFor(game::ClothesType::Saddle, true).startPercent, 1.0f);
    EXPECT_EQ(game::DressSceneManager::PoseFor(game::ClothesType::Bridle, true).startPercent, 0.0f);
    EXPECT_EQ(game::DressSceneManager::PoseFor(game::ClothesType::Hair, true).roleYaw, -135.0f);
    EXPECT_EQ(game::DressSceneManager::PoseFor(game::ClothesType::Hair, false).roleYaw, -63.0f);
    EXPECT_EQ(game::DressSceneManager::PoseFor(game::ClothesType::Tops, false).startPercent, 1.0f);
    // -1 stands for no previous pose. The random value runs from 0 to just below 1, and 0.9999
    // checks that the top end still gives at most 3 while the previous pose is skipped.
    for (int previous = -1; previous <= 3; ++previous) {
        for (float r : {0.0f, 0.33f, 0.5f, 0.74f, 0.9999f}) {
            const int pose = game::DressSceneManager::NextPose(previous, r);
            EXPECT_NE(pose, previous);
            EXPECT_GE(pose, 0);
            EXPECT_LE(pose, 3);
        }
    }
}

TEST_F(DressSceneLeaveTest, TheStyleReadoutComparesTheSavedLooksWithTheOneOnTheTurntable) {
    StartDress(game::ActivityType::DressGirl);
    // Saved: rider 1 + 2, horse saddle 1.
    EXPECT_EQ(scene_->style.saved, 4);
    EXPECT_EQ(scene_->styleText->text(), "4");
    EXPECT_EQ(scene_->styleAddText->text(), "") << "equal values: no add text";
    EXPECT_FALSE(scene_->styleText->transform()->GetChild(0)->gameObject()->activeSelf());
    const float widths = scene_->styleText->preferredWidth();
    // The background follows the text: 130 and 8 are fixed, and the width of "4" comes between
    // them, with no add text to make room for.
    EXPECT_FLOAT_EQ(scene_->styleBg->sizeDelta().x, 130.0f + widths + 8.0f);
    DressButton(game::ClothesType::Tops, "top_gem")->OnClick();
    StepFrames(3);
    // The saved 4 plus the 5 that the trial top gains over the default one. The saved value does
    // not move, so the add text and the mark beside it appear.
    EXPECT_EQ(scene_->style.current, 9);
    EXPECT_EQ(scene_->styleAddText->text(), "9");
    EXPECT_TRUE(scene_->styleText->transform()->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(scene_->style.lower);
    // A pinch far beyond the range ends exactly at 1 or 0, so the percent is held within these
    // limits.
    scene_->ProcessPinch(-100.0f, 1.0f);
    EXPECT_EQ(scene_->curPercent, 1.0f);
    scene_->ProcessPinch(100.0f, 1.0f);
    EXPECT_EQ(scene_->curPercent, 0.0f);
}

} // namespace
} // namespace dressscenetest
