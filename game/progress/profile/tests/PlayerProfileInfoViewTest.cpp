// The contest profile panel: skills capped by the viewing player's buildings, likes and score, the
// player's own pictures from the local files, and other players' pictures fetched only from the
// contest image storage, within size limits, with the default picture for everything refused.
#include "game/progress/profile/PlayerProfileInfoView.h"

#include "game/core/GameAssetsControl.h"
#include "game/map/BuildingStateManager.h"
#include "game/progress/profile/AvatarPictureDownload.h"
#include "game/progress/profile/UiProfileControl.h"
#include "game/progress/profile/UpdateRoleTextureSingal.h"
#include "game/progress/profile/tests/ProfileTestSupport.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCNakamaKey.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/render/Texture2D.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RawImage.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "testing/http/AvatarPictureRoutes.h"

namespace profiletest {

using game::PlayerProfileInfoView;
using hftest::AvatarPictureRoutes;

// Builds the profile panel by hand, on the shipped skill tables and with a local HTTP server
// standing for the contest image storage. The server counts its requests, so a test can tell a
// picture that was refused before sending from one refused after its download.
class PlayerProfileInfoViewTest : public ProfileWorldTest {
protected:
    void SetUp() override {
        ProfileWorldTest::SetUp();
        engine::Resources::set_root(std::string(HF_SOURCE_DIR) + "/assets/Resources");
        // Clears what an earlier test left in the static asset state before the tables are loaded
        // from the root set above.
        game::GameAssetsControl::ResetForTests();
        assets_.InitGld();
        buildings_ = engine::GameObject::Create("Buildings")->AddComponent<game::BuildingStateManager>();
        binder().Bind<game::BuildingStateManager>().ToValue(buildings_);
        // The oversized picture is made one byte larger than the limit, so it tests the limit
        // itself and not some far larger size.
        AvatarPictureRoutes::Install(server_, AvatarPictureDownload::kMaxBytes + 1);
        // Relative picture paths are resolved against this address, and full addresses must belong
        // to it.
        online::BaasMPServerUtil::set_DownloadBaseUrl(server_.Url(""));
        // The id of the viewing player. A profile with another id counts as somebody else's.
        online::FCNakamaKey::set_UserID("me-1");
    }
    void TearDown() override {
        game::GameAssetsControl::ResetForTests();
        ProfileWorldTest::TearDown();
    }
    using AvatarPictureDownload = game::AvatarPictureDownload;

    // Creates a named child under the panel, with its RectTransform added before the component.
    // The panel sizes its pictures through that transform, which the picture test checks.
    template <class T> engine::Ref<T> Child(engine::GameObject* root, const char* name) {
        auto* go = engine::GameObject::Create(name, root->transform());
        go->AddComponent<engine::RectTransform>();
        return engine::Ref<T>(go->AddComponent<T>());
    }
    engine::Ref<engine::GameObject> Marker(engine::GameObject* root, const char* name) {
        return engine::Ref<engine::GameObject>(engine::GameObject::Create(name, root->transform()));
    }
    // Fills every field the tests read and returns the panel ready for Init. The panel belongs to
    // its game object, so a test that makes several destroys them through that object.
    PlayerProfileInfoView* NewPanel() {
        auto* root = engine::GameObject::Create("PlayerProfile");
        auto* view = root->AddComponent<PlayerProfileInfoView>();
        view->m_HeadGirl = Child<engine::RawImage>(root, "HeadGirl");
        view->m_HeadHorse = Child<engine::RawImage>(root, "HeadHorse");
        view->m_HeadGirl_loading = Marker(root, "GirlLoading");
        view->m_HeadHorse_loading = Marker(root, "HorseLoading");
        view->m_HeadGirl_Default = Marker(root, "GirlDefault");
        view->m_HeadHorse_Default = Marker(root, "HorseDefault");
        // The default pictures start hidden, so one that is active later was switched on by the
        // view.
        view->m_HeadGirl_Default->SetActive(false);
        view->m_HeadHorse_Default->SetActive(false);
        for (auto* text : {&view->m_TextGirlName, &view->m_TextHorseName, &view->m_TextLevel,
                           &view->m_TextCompetitionWin, &view->m_TextAchievement, &view->m_TextAwesome,
                           &view->m_TextJumpLv, &view->m_TextJumpXp, &view->m_TextSpeedLv, &view->m_TextSpeedXp,
                           &view->m_TextStaminaLv, &view->m_TextStaminaXp}) {
            *text = Child<engine::Text>(root, "Text");
            (*text)->set_text("template");
        }
        view->m_JumpBar = Child<engine::Image>(root, "JumpBar");
        view->m_SpeedBar = Child<engine::Image>(root, "SpeedBar");
        view->m_StaminaBar = Child<engine::Image>(root, "StaminaBar");
        // Gives the component its first frame before a test calls Init.
        StepFrames(1);
        return view;
    }
    void SetBuilding(game::BuildingType type, int level) {
        game::BuildingStateStruct state;
        state.Type_ = type;
        state.Level = level;
        buildings_->SetBuildingStateStruct(state);
    }
    // True once both loading markers are hidden, whether the pictures arrived or were refused.
    // Which of the two happened shows in the default markers.
    bool Loaded(PlayerProfileInfoView* view) {
        return !view->m_HeadGirl_loading->activeSelf() && !view->m_HeadHorse_loading->activeSelf();
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t->text(); }

    game::GameAssetsControl assets_;
    // Not owned by this pointer; the component lives on the game object made in SetUp.
    game::BuildingStateManager* buildings_ = nullptr;
    hftest::LoopbackHttpServer server_;
};

TEST_F(PlayerProfileInfoViewTest, SkillsAreCappedByTheViewersBuildingsAndLikesAverageOverContests) {
    // Ring level 2 caps jump and stamina at 6. No riding centre is set, so the cap for speed is 0.
    SetBuilding(game::BuildingType::HorseRing, 2); // the jump table allows level 6 at ring level 2
    online::MPPlayerProfileData profile;
    profile.userID = "other-7";
    profile.mainData.emplace();
    profile.mainData->roleName = "Ava";
    profile.mainData->horseName = "Comet";
    profile.mainData->roleLevel = 14;
    profile.mainData->competitionWin = 9;
    // Being above the cap is not enough for "MAX". Jump and stamina are both at level 8, which
    // needs 3200: jump has 100 and shows "100/3200", while stamina has the full 3200 and shows
    // "MAX".
    profile.mainData->jump = online::GameProfileSkillData{8, 100};     // above the cap, below its need
    profile.mainData->stamina = online::GameProfileSkillData{8, 3200}; // above the cap, need reached
    // Above its cap of 0 but short of the 450 it needs, so the numbers stay visible and the bar is
    // filled to 225 / 450 = 0.5.
    profile.mainData->speed = online::GameProfileSkillData{3, 225};    // no riding centre: cap 0
    // Three contests with ten likes give 10 / 3, shown as the whole number 3.
    profile.awesomeData = online::GameProfileAwesomeData{3, 10};
    // Larger than a 32-bit integer can hold, so a narrowing anywhere on the way to the text would
    // show.
    profile.leaderBoardData = online::GameProfileLeaderBoardData{123456789012};
    PlayerProfileInfoView* view = NewPanel();
    view->Init(profile);

    EXPECT_EQ(view->GetMaxLevel(game::BuildingType::HorseRing), 6);
    EXPECT_EQ(view->GetMaxLevel(game::BuildingType::RidingCenter), 0);
    EXPECT_EQ(Text(view->m_TextGirlName), "Ava");
    EXPECT_EQ(Text(view->m_TextHorseName), "Comet");
    EXPECT_EQ(Text(view->m_TextLevel), "14");
    EXPECT_EQ(Text(view->m_TextCompetitionWin), "9");
    EXPECT_EQ(Text(view->m_TextJumpLv), "8");
    EXPECT_EQ(Text(view->m_TextJumpXp), "100/3200");
    EXPECT_EQ(Text(view->m_TextStaminaXp), "MAX");
    EXPECT_EQ(Text(view->m_TextSpeedXp), "225/450");
    EXPECT_FLOAT_EQ(view->m_SpeedBar->fillAmount(), 0.5f);
    EXPECT_EQ(Text(view->m_TextAwesome), "3");
    EXPECT_EQ(Text(view->m_TextAchievement), "123456789012");

    // A table with level 6 alone. Level 20 is missing, so the need of the allowed level 6 is used,
    // which is 1800. With an allowed level of 0 neither level is found and the result is 0.
    const std::map<int, game::SkillLevelData> table = {{6, {6, 1800, 0, 2}}};
    EXPECT_EQ(PlayerProfileInfoView::GetMaxXp(20, 6, table), 1800) << "a missing level uses the allowed one";
    EXPECT_EQ(PlayerProfileInfoView::GetMaxXp(20, 0, table), 0);
}

TEST_F(PlayerProfileInfoViewTest, AProfileWithoutMainDataStillShowsLikesAndScore) {
    online::MPPlayerProfileData profile;
    profile.userID = "other-7";
    // Ten likes over zero contests: the average must come out as 0 and not divide by zero.
    profile.awesomeData = online::GameProfileAwesomeData{0, 10};
    profile.leaderBoardData = online::GameProfileLeaderBoardData{42};
    PlayerProfileInfoView* view = NewPanel();
    view->Init(profile);
    // Names and skills belong to the main record, so without it their fields keep the text they
    // had, while likes and score are still written.
    EXPECT_EQ(Text(view->m_TextGirlName), "template");
    EXPECT_EQ(Text(view->m_TextJumpXp), "template");
    EXPECT_EQ(Text(view->m_TextAwesome), "0") << "no contest entered";
    EXPECT_EQ(Text(view->m_TextAchievement), "42");
    EXPECT_EQ(server_.RequestCount(), 0u) << "no pictures without the main record";
}

TEST_F(PlayerProfileInfoViewTest, OtherPlayersPicturesComeOnlyFromTheContestStorageWithinLimits) {
    // This name reaches the same server as the storage address but is a different host. A picture
    // wrongly requested from it would raise the request count, so a count of 0 shows that the
    // address was refused before anything was sent.
    const std::string otherHost = "http://localhost:" + std::to_string(server_.port());
    struct Case {
        std::string what;
        std::string address;
        bool shown;
        std::size_t requests; // what reaches the storage
    };
    const std::vector<Case> cases = {
        {"a storage path", "avatars/valid.png", true, 1},
        {"a storage URL", server_.Url(AvatarPictureRoutes::kValid), true, 1},
        {"too many bytes", "avatars/oversized.png", false, 1},
        {"too many pixels", "avatars/too_wide.png", false, 1},
        {"no picture", "avatars/broken.png", false, 1},
        {"a redirect elsewhere", "avatars/redirected.png", false, 1},
        {"another host", otherHost + AvatarPictureRoutes::kValid, false, 0},
        {"https elsewhere", "https://images.example.invalid/avatars/valid.png", false, 0},
        {"credentials in the host", "http://127.0.0.1:1@" + otherHost.substr(7) + "/avatars/valid.png", false, 0},
        {"no address", "", false, 0},
    };
    for (const Case& c : cases) {
        // The server counts over the whole test, so each case measures its own difference.
        const std::size_t before = server_.RequestCount();
        online::MPPlayerProfileData profile;
        profile.userID = "other-7";
        // An empty main record is enough, but it must be there: without one the view loads no
        // pictures at all.
        profile.mainData.emplace();
        profile.workData = online::GameProfileWorkData{c.address, c.address};
        PlayerProfileInfoView* view = NewPanel();
        view->Init(profile);
        // Downloads finish over several frames, so the test steps until both loading markers are
        // gone. A refused address must end the loading state too.
        ASSERT_TRUE(StepUntil([&] { return Loaded(view); })) << c.what;
        EXPECT_EQ(view->m_HeadGirl_Default->activeSelf(), !c.shown) << c.what;
        EXPECT_EQ(view->m_HeadHorse_Default->activeSelf(), !c.shown) << c.what;
        EXPECT_EQ(view->m_HeadGirl->gameObject()->activeSelf(), c.shown) << c.what;
        // Girl and horse get the same address and are fetched separately, hence twice the number.
        // The oversized, too wide and broken pictures do reach the storage once per picture and
        // are refused afterwards.
        EXPECT_EQ(server_.RequestCount() - before, 2 * c.requests) << c.what;
        if (c.shown) {
            engine::Texture2D* girl = view->TextureGirl();
            ASSERT_NE(girl, nullptr) << c.what;
            EXPECT_EQ(girl->width(), AvatarPictureRoutes::kValidSide);
            // The image must show the very texture the view holds, not a copy.
            EXPECT_EQ(view->m_HeadGirl->textureAs<engine::Texture2D>(), girl);
            EXPECT_EQ(view->m_HeadHorse->rectTransform()->sizeDelta().x, 200.0f);
        }
        engine::Object::Destroy(view->gameObject());
        StepFrames(1);
    }
}

TEST_F(PlayerProfileInfoViewTest, TheOwnProfileShowsTheLocalPicturesAndFollowsTheirRewrites) {
    const std::string png = AvatarPictureRoutes::Png(6, 6);
    ASSERT_TRUE(engine::File::WriteAllText(game::UiProfileControl::girlTexPath(), png));
    // An empty id and the viewing player's own id both count as the own profile.
    for (const std::string id : {"", "me-1"}) {
        online::MPPlayerProfileData profile;
        profile.userID = id;
        profile.mainData.emplace();
        // Valid storage addresses are given on purpose. The own profile must ignore them, which
        // the request count of 0 after the loop confirms.
        profile.workData = online::GameProfileWorkData{"avatars/valid.png", "avatars/valid.png"};
        PlayerProfileInfoView* view = NewPanel();
        view->Init(profile);
        // No frame is stepped after Init, so the local files have to be read within that call.
        EXPECT_TRUE(Loaded(view));
        ASSERT_NE(view->TextureGirl(), nullptr) << id;
        EXPECT_EQ(view->TextureGirl()->width(), 6);
        EXPECT_EQ(view->TextureHorse(), nullptr) << "no horse file yet";
        engine::Object::Destroy(view->gameObject());
        StepFrames(1);
    }
    EXPECT_EQ(server_.RequestCount(), 0u);

    online::MPPlayerProfileData own;
    own.mainData.emplace();
    PlayerProfileInfoView* mine = NewPanel();
    mine->Init(own);
    // Two panels stay open together, one for the own profile and one for another player, so that
    // the same signal reaches both.
    online::MPPlayerProfileData theirs;
    theirs.userID = "other-7";
    PlayerProfileInfoView* other = NewPanel();
    other->Init(theirs);
    // The file has to be written before the signal is sent, because the own panel reads it again
    // in response. Its texture is checked right after the dispatch, without a frame in between.
    ASSERT_TRUE(engine::File::WriteAllText(game::UiProfileControl::horseTexPath(), png));
    game::UpdateRoleTextureSingal::Current().Dispatch(game::RoleType::Horse_0);
    ASSERT_NE(mine->TextureHorse(), nullptr);
    EXPECT_EQ(mine->m_HeadHorse->textureAs<engine::Texture2D>(), mine->TextureHorse());
    EXPECT_EQ(other->TextureHorse(), nullptr) << "another player's panel ignores the local pictures";
}

} // namespace profiletest
