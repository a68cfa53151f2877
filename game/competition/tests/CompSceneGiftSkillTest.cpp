// The competition's gift and skill popup: the run's gift reaches the wallet and is reported as the
// competition gift box of the level, a prepared run and a podium place refresh the online profile,
// and the scene's clothes button opens the skill popup over the scene with the visit's role.

#include "game/core/analytics/GameDDNAManager.h"
#include "game/core/analytics/GameDDNATransactionData.h"
#include "analytics/MirraFlurry.h"
#include "game/competition/tests/CompSceneSupport.h"
#include "game/core/GameAssetsControl.h"
#include "game/progress/profile/ComSkillPopup.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "runtime/engine/ui/Text.h"
#include "studio/ui/MirraUISignals.h"
#include "studio/ui/MirraUINormalButton.h"

#include <gtest/gtest.h>

#include <any>

namespace compscenetest {

namespace {
// Every podium box is a small one holding 50 coins.
const char* kCompGiftBoxes = "Competition chance to get gift box,Medal 1,Medal 2,Medal 3\n"
                             "Small,100%,100%,100%\n"
                             "Middle,0%,0%,0%\n"
                             "Big,0%,0%,0%\n"
                             "\n"
                             "Chance to get a currency in a competition gift box\n"
                             "Race level,Small,Middle,Big\n"
                             "1,\"Coin,50,100\",\"Coin,50,100\",\"Coin,50,100\"\n";
} // namespace

// Checks what a finished run pays out and reports, and what the clothes button opens. The fixture
// listens to the analytics events and keeps the button name of each transaction, so a test can ask
// how a gift was reported. The run tests count profile uploads from before the scene starts and
// compare the wallet with the gift box the run left in the shared competition data. The popup test
// sends the button's signal itself and follows the role from that same data into the popup and
// back.
class CompSceneGiftSkillTest : public CompSceneWorldTest {
protected:
    void SetUp() override {
        CompSceneWorldTest::SetUp();
        binder().Bind<studio::MirraUIButtonClickSignal>().ToSingleton();
        // The listener is static and captures this fixture, so TearDown has to clear it; otherwise
        // a later event would call into a destroyed test.
        analytics::MirraFlurry::set_EventListener(
            [this](const std::string& name, const analytics::MirraFlurry::Parameters& p) {
                if (name != "transaction") {
                    return;
                }
                const auto it = p.find("buttonID");
                // The pointer form of any_cast gives null for a value that is not a string, so a
                // missing or differently typed button is kept as "-" instead of throwing.
                const auto* text = it != p.end() ? std::any_cast<std::string>(&it->second) : nullptr;
                buttons_.push_back(text ? *text : std::string("-"));
            });
    }
    void TearDown() override {
        analytics::MirraFlurry::set_EventListener(nullptr);
        CompSceneWorldTest::TearDown();
    }

    // Dispatches the click signal directly with a fresh button that carries the key, so no touch
    // has to be simulated.
    void Click(const std::string& key) {
        auto* button = engine::GameObject::Create(key)->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonKey(key);
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    }

    std::vector<std::string> buttons_;
};

TEST_F(CompSceneGiftSkillTest, APodiumGiftIsGrantedReportedAsTheGiftBoxAndTheProfileIsUploaded) {
    // A finished run scores at least the base 1000, above the top reference of 400, so it takes
    // place 1 without a single jump.
    SetReferenceScores({400, 300, 200, 100, 90, 80, 70, 60});
    game::GameAssetsControl::InitGLD("giftboxes", kCompGiftBoxes, "");
    // A marker value: the grant reports under its own button name, and the marker must be back in
    // this shared field afterwards.
    game::GameDDNATransactionData::shopButtonID() = "before";
    const int xpBefore = record().xp();
    const int coinsBefore = record().coinNum();
    const int uploadsBefore = online::FCPlayerDataControl::UploadCount();
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploadsBefore + 1) << "a prepared run uploads";
    ASSERT_TRUE(StepUntilPlay());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    ASSERT_EQ(data_->CurLevelRanking, 1);

    const int xp = data_->BoxGift.GetRewardCount("XP");
    ASSERT_GT(xp, 0);
    EXPECT_EQ(record().xp(), xpBefore + xp);
    EXPECT_EQ(data_->BoxGift.GetRewardCount("Coin"), 50);
    EXPECT_EQ(record().coinNum(), coinsBefore + 50);
    EXPECT_EQ(std::count(buttons_.begin(), buttons_.end(), "competition_gift_box"), 1);
    EXPECT_EQ(game::GameDDNATransactionData::shopButtonID(), "before") << "the button is restored";
    ASSERT_NE(game::GameDDNAManager::Instance(), nullptr);
    const game::TaskData* task = game::GameDDNAManager::Instance()->curTask();
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->missionType, game::MissionType::Competition);
    EXPECT_EQ(task->competitionLevel, 1);
    // The run's preparation, each granted entry and the podium place refresh the profile.
    const int entries = static_cast<int>(data_->BoxGift.rewardDic.size());
    // With just XP and Coin in the box this is 1 + 2 + 1 = 4 uploads.
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploadsBefore + 1 + entries + 1);
}

TEST_F(CompSceneGiftSkillTest, ARunOffThePodiumGrantsItsExperienceWithoutAPodiumUpload) {
    const int xpBefore = record().xp();
    const int uploadsBefore = online::FCPlayerDataControl::UploadCount();
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    ASSERT_TRUE(StepUntilPlay());
    ASSERT_TRUE(StepWhile([&] { return scene._curGameStatus == game::GameStatus::Play; }, 60.0f));
    // The fixture's fourth reference is 2500, while a full bar of 101 gives at most 1000 + 1010 =
    // 2010, so a finish here stays off the podium.
    ASSERT_GE(data_->CurLevelRanking, 4);
    const int entries = static_cast<int>(data_->BoxGift.rewardDic.size());
    EXPECT_EQ(online::FCPlayerDataControl::UploadCount(), uploadsBefore + 1 + entries) << "no podium upload";
    EXPECT_EQ(record().xp(), xpBefore + data_->BoxGift.GetRewardCount("XP")) << "experience off the podium too";
}

TEST_F(CompSceneGiftSkillTest, TheClothesButtonOpensTheSkillPopupOverTheSceneWithTheVisitsRole) {
    game::CompetitionSceneManager& scene = StartScene(10);
    ChooseLevel(1);
    game::RoleData girl = record().girl0() ? *record().girl0() : game::RoleData{};
    girl.curCloths = {"girl_top_a"};
    record().set_girl0(girl);
    // Opened first so that there is something on screen the skill popup could wrongly hide.
    game::ComPopupBase* probe =
        game::ComPopupManager::Instance()->ShowPopupWithBase("CompScenePopupProbe", game::PrePopHideType::NotHide);
    ASSERT_NE(probe, nullptr);
    StepFrames(2);
    // Has to be set before the click, because the popup takes its starting role from here.
    data_->RecordRoleType = 0;

    Click("DressListBtn");
    StepSeconds(1.0f);
    const auto popups = engine::Object::FindObjectsOfType<game::ComSkillPopup>();
    ASSERT_EQ(popups.size(), 1u);
    game::ComSkillPopup* popup = popups[0];
    EXPECT_TRUE(probe->gameObject()->activeSelf()) << "nothing is hidden";
    EXPECT_EQ(popup->curRoleType(), 0) << "the role kept in the visit's data";
    EXPECT_EQ(popup->girlClothesList, std::vector<std::string>{"girl_top_a"});
    ASSERT_TRUE(popup->styleText);
    EXPECT_EQ(popup->styleText->text(), "0") << "clothes missing from the catalogue count nothing";

    // A role picked in the popup is written through to the visit's data and to the scene, not just
    // shown.
    popup->SelectRoleType(200);
    EXPECT_EQ(data_->RecordRoleType, 200);
    EXPECT_EQ(scene.InitType(), 200);
}

} // namespace compscenetest
