// The profile and skill popups: names, skills and pictures from the record and the picture files,
// the horse choice locked below its level, renamed horses remembered per body, and the style of
// the clothes being tried on.
#include "game/progress/profile/ComProfilePopup.h"
#include "game/progress/profile/ComSkillPopup.h"

#include "game/core/GameAssetsControl.h"
#include "game/dress/FashionContestModule.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "game/progress/profile/tests/ProfileTestSupport.h"
#include "game/world/GameRoleControl.h"
#include "online/contest/game/MPProfileBridge.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Slider.h"
#include "runtime/engine/ui/Text.h"
#include "testing/http/AvatarPictureRoutes.h"

namespace profiletest {

using game::ComProfilePopup;
using game::RoleType;

namespace {

// The RectTransform is added before the component itself, so a graphic created here has one when
// the popup sizes it.
template <class T> engine::Ref<T> ProfilePopupChild(engine::GameObject& root, const std::string& name) {
    auto* go = engine::GameObject::Create(name, root.transform());
    go->AddComponent<engine::RectTransform>();
    return engine::Ref<T>(go->AddComponent<T>());
}

// Wires the widgets both profile layouts share. The contest layout calls this first and then adds
// its score and likes texts.
void BuildProfilePopup(engine::GameObject& root, ComProfilePopup& popup) {
    for (auto* text : {&popup.levelText, &popup.competitionWinText, &popup.girlNameText, &popup.horseNameText,
                       &popup.skillJumpLvText, &popup.skillJumpXpText, &popup.skillSpeedLvText,
                       &popup.skillSpeedXpText, &popup.skillStaminaLvText, &popup.skillStaminaXpText,
                       &popup.styleValueText}) {
        *text = ProfilePopupChild<engine::Text>(root, "Text");
    }
    popup.skillJumpBar = ProfilePopupChild<engine::Image>(root, "JumpBar");
    popup.skillSpeedBar = ProfilePopupChild<engine::Image>(root, "SpeedBar");
    popup.skillStaminaBar = ProfilePopupChild<engine::Image>(root, "StaminaBar");
    popup.girlAvatar = ProfilePopupChild<engine::RawImage>(root, "GirlAvatar");
    popup.horseAvatar = ProfilePopupChild<engine::RawImage>(root, "HorseAvatar");
    auto* tip = engine::GameObject::Create("LockTip", root.transform());
    auto* limit = engine::GameObject::Create("LimitText", tip->transform());
    // The limit text must be a child of the tip, since LockTip finds the tip as the parent of this
    // text.
    popup.selectHorseLvLimitText = engine::Ref<engine::Text>(limit->AddComponent<engine::Text>());
    // The lock test needs a non-zero angle half a second into the shake, so the curve has to rise;
    // a flat curve at zero would leave the tip still.
    popup.shakeCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
}

} // namespace

// Gives every test the same player: level 2, a girl, a horse with a saddle and a body, a
// half-filled jump skill and a full stamina skill.
class ComProfilePopupTest : public ProfileWorldTest {
protected:
    void SetUp() override {
        ProfileWorldTest::SetUp();
        // The resource root is set and the old asset state dropped before InitGld loads the
        // tables. The fixture itself never states the 50 and 450 experience that the tests expect
        // as requirements.
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        game::GameAssetsControl::ResetForTests();
        assets_.InitGld();
        RegisterPopup<ComProfilePopup>(game::UiProfileControl::kProfilePopup, BuildProfilePopup);
        // A plain popup stands in for the rename popup, because these tests check that it opens
        // and raise the name event themselves.
        RegisterPopup<game::ComPopupBase>(ComProfilePopup::kChangeNamePopup);
        game::RoleData girl;
        girl.name = "Lily";
        record().set_girl0(girl);
        game::RoleData horse;
        horse.roleType = RoleType::Horse_0;
        horse.name = "Comet";
        // The saddle comes before the body, so a popup that took the first item as the body would
        // fail the check for horse_body_007.
        horse.curCloths = {"horse_saddle_002", "horse_body_007"};
        record().set_horse0(horse);
        record().jumpSkill() = json::Tree{{"level", 1}, {"curXp", 25}, {"maxLv", 15}};
        record().staminaSkill() = json::Tree{{"level", 3}, {"curXp", 450}, {"maxLv", 15}};
        record().set_level(2);
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        ProfileWorldTest::TearDown();
    }
    // The second of stepping lets the opening animation finish, so tests press buttons on a popup
    // that is fully shown.
    ComProfilePopup* Open() {
        auto* popup = game::ComPopupManager::ShowPopupOf<ComProfilePopup>(game::UiProfileControl::kProfilePopup,
                                                                          game::PrePopHideType::HideAll, "test");
        StepSeconds(1.0f);
        return popup;
    }
    engine::GameObject* LockTip(ComProfilePopup* popup) {
        return popup->selectHorseLvLimitText->transform()->parent()->gameObject();
    }

    game::GameAssetsControl assets_;
};

TEST_F(ComProfilePopupTest, ShowsTheRecordsNamesSkillsAndThePictureFiles) {
    // The file must exist before the popup opens. No horse file is written yet, which lets the
    // same test cover the missing picture.
    ASSERT_TRUE(engine::File::WriteAllText(game::UiProfileControl::girlTexPath(), hftest::AvatarPictureRoutes::Png(8, 8)));
    ComProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->girlNameText->text(), "Lily");
    EXPECT_EQ(popup->horseNameText->text(), "Comet");
    EXPECT_EQ(popup->levelText->text(), "2");
    EXPECT_EQ(popup->horseBodyId, "horse_body_007");
    EXPECT_EQ(popup->skillJumpLvText->text(), "1");
    EXPECT_EQ(popup->skillJumpXpText->text(), "25/50");
    // 25 of the 50 needed at level 1 fills half the bar.
    EXPECT_FLOAT_EQ(popup->skillJumpBar->fillAmount(), 0.5f);
    // Level 3 with 450 of 450 counts as the maximum although the record holds a maxLv of 15, so
    // that stored value does not decide.
    EXPECT_EQ(popup->skillStaminaXpText->text(), "MAX") << "a skill at its maximum shows the bar's text";
    ASSERT_NE(popup->girlTex(), nullptr);
    EXPECT_EQ(popup->girlAvatar->textureAs<engine::Texture2D>(), popup->girlTex());
    // The picture is 8 x 8, so 200 is a size set by the popup and not taken from the file.
    EXPECT_EQ(popup->girlAvatar->rectTransform()->sizeDelta().x, 200.0f);
    EXPECT_EQ(popup->horseTex(), nullptr) << "no horse file: the template look stays";

    // A rewritten horse picture is picked up while the popup is open.
    ASSERT_TRUE(engine::File::WriteAllText(game::UiProfileControl::horseTexPath(), hftest::AvatarPictureRoutes::Png(8, 8)));
    // Sent by hand after the file is written, as the profile button does. No frame is stepped
    // before the check, so the reload has to happen inside the dispatch.
    game::UpdateRoleTextureSingal::Current().Dispatch(RoleType::Horse_0);
    EXPECT_NE(popup->horseTex(), nullptr);
}

TEST_F(ComProfilePopupTest, WithTheContestOnTheLikesAreRefreshedFromTheServer) {
    RegisterPopup<ComProfilePopup>(game::UiProfileControl::kProfilePopupFashionContest, [](engine::GameObject& root,
                                                                                          ComProfilePopup& popup) {
        BuildProfilePopup(root, popup);
        popup.m_TextAchievement = ProfilePopupChild<engine::Text>(root, "Score");
        popup.m_TextAwesome = ProfilePopupChild<engine::Text>(root, "Likes");
    });
    game::FashionContestModule::set_ABTestEnable(true);
    // A score of 9001, 3 contests and 10 likes in total; the likes text shows the average, 10 / 3,
    // as 3.
    game::FashionContestModule::Standing() = game::FashionContestStanding{9001, 3, 10};
    online::MPProfileBridge::Done answer;
    // Stores the callback instead of answering, so the test can check the text before the server's
    // reply and again after it.
    online::MPProfileBridge::set_AwesomeUpdater([&](online::MPProfileBridge::Done done) { answer = std::move(done); });
    auto* popup = game::ComPopupManager::ShowPopupOf<ComProfilePopup>(
        game::UiProfileControl::kProfilePopupFashionContest, game::PrePopHideType::HideAll, "test");
    StepSeconds(1.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_TextAchievement->text(), "9001");
    EXPECT_EQ(popup->m_TextAwesome->text(), "3") << "10 likes over 3 contests";
    ASSERT_TRUE(answer);
    // The total changes before the answer arrives, so the popup has to read the standing again: 25
    // / 3 is shown as 8.
    game::FashionContestModule::Standing().total_likes = 25;
    answer(true);
    EXPECT_EQ(popup->m_TextAwesome->text(), "8");
    // The updater refers to the local answer, so it must be removed before the test returns.
    online::MPProfileBridge::set_AwesomeUpdater(nullptr);
    game::FashionContestModule::set_ABTestEnable(false);
}

TEST_F(ComProfilePopupTest, TheHorseChoiceOpensFromItsLevelOnly) {
    std::vector<RoleType> raised;
    // The scoped subscription ends with the test, as its handler writes to a local vector.
    auto sub = ComProfilePopup::clickAvatarEvent().SubscribeScoped([&](RoleType t) { raised.push_back(t); });
    ComProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(LockTip(popup)->activeSelf());
    EXPECT_EQ(popup->selectHorseLvLimitText->text(), "3");
    popup->ClickChildBtn("horseInfoBtn");
    StepSeconds(0.5f);
    EXPECT_NE(LockTip(popup)->transform()->localEulerAngles().z, 0.0f) << "the lock tip shakes";
    // A further second gives a delayed event or a closing popup time to appear before the test
    // concludes that neither happened.
    StepSeconds(1.0f);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(manager().PopupCount(), 1);
    // Closed at once and stepped a frame, so that the second Open starts without the first popup
    // and its count.
    popup->CloseWithoutAnimation();
    StepFrames(1);

    // Exactly the required level, which shows that the limit is inclusive: 2 is locked, 3 is open.
    record().set_level(3);
    popup = Open();
    EXPECT_FALSE(LockTip(popup)->activeSelf());
    popup->ClickChildBtn("horseInfoBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(raised, std::vector<RoleType>{RoleType::Horse_0});
    EXPECT_EQ(manager().PopupCount(), 0);
}

TEST_F(ComProfilePopupTest, ARenamedHorseKeepsOneNamePerBody) {
    ComProfilePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->ClickChildBtn("horseNameBtn");
    StepSeconds(1.0f);
    EXPECT_EQ(global_->curRoleType, RoleType::Horse_0);
    EXPECT_EQ(global_->curHorseName, "Comet");
    EXPECT_EQ(trace_.back(), "shown ProfileChangeNamePopup");
    // Two renames in a row for the same body: the second must replace the first in the map and not
    // add another entry.
    global_->nameChangedEvent.Invoke("Star");
    global_->nameChangedEvent.Invoke("Blaze");
    EXPECT_EQ(popup->horseNameText->text(), "Blaze");

    // Checked on the record of the next start, so the names must have been saved and not just
    // shown.
    game::GameRecordStateModel& next = NextStart();
    EXPECT_EQ(next.horse0()->name, "Blaze");
    EXPECT_EQ(next.selectHorseName().size(), 1u);
    EXPECT_EQ(next.selectHorseName()["horse_body_007"], "Blaze");
}

TEST_F(ComProfilePopupTest, TheSkillPopupSumsTheStyleOfWhatIsTriedOn) {
    // The styles are chosen so that the sum tells which items were counted: top 3, saved saddle 5,
    // tried-on saddle 11. Top and tried-on saddle give 14; counting the saved saddle instead would
    // give 8.
    game::GameAssetsControl::InitClothDatas(
        "", "type,roleList,id,model,materials,order,lockType,showStatus,coin,diamond,level,style\n"
            "Tops,girl,girl_top_a,top_a,top_a,0,Non,1,0,0,1,3\n"
            "Saddle,horse,horse_saddle_002,saddle_2,saddle_2,0,Non,1,0,0,1,5\n"
            "Saddle,horse,horse_saddle_009,saddle_9,saddle_9,0,Non,1,0,0,1,11\n");
    game::RoleData girl = *record().girl0();
    girl.curCloths = {"girl_top_a"};
    record().set_girl0(girl);
    // Sets just the three widgets the test reads; the popup has to cope with its other references
    // being empty.
    RegisterPopup<game::ComSkillPopup>(game::ComSkillPopup::kTemplatePath, [](engine::GameObject& root,
                                                                              game::ComSkillPopup& popup) {
        popup.styleText = ProfilePopupChild<engine::Text>(root, "Style");
        popup.skillStaminaXpText = ProfilePopupChild<engine::Text>(root, "StaminaXp");
        popup.skillJumpBar = ProfilePopupChild<engine::Slider>(root, "JumpBar");
    });
    auto* horse = engine::GameObject::Create("Horse")->AddComponent<game::GameRoleControl>();
    horse->selfRoleData.roleType = RoleType::Horse_0;
    // The horse wears a different saddle from the one in the record, so the test can tell tried-on
    // clothes from saved ones.
    horse->dressedClothList = {game::GameAssetsControl::getClothData("horse_saddle_009")};
    // No girl role is passed, so her style has to come from the clothes saved in the record.
    game::ComSkillPopup* popup = game::ComSkillPopup::Create({horse, nullptr});
    ASSERT_NE(popup, nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(popup->horseClothesList, std::vector<std::string>{"horse_saddle_009"});
    EXPECT_EQ(popup->styleText->text(), "14") << "the girl's saved top and the horse's tried-on saddle";
    // The same full stamina skill reads as the maximum text in the profile popup, while this popup
    // keeps the numbers.
    EXPECT_EQ(popup->skillStaminaXpText->text(), "450/450") << "no maximum text here";
    EXPECT_FLOAT_EQ(popup->skillJumpBar->value(), 0.5f);
}

} // namespace profiletest
