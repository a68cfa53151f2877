// The games service: allowed from age 13 only, its buttons per platform, and the achievement rules
// that report each achievement once, keep their progress for the next start and reach the platform
// under the configured ids.
#include "game/progress/profile/GameCenter.h"
#include "game/progress/profile/GameCenterData.h"
#include "game/progress/profile/GameCenterRecordModel.h"
#include "game/progress/profile/MirraGcGpgsService.h"
#include "game/progress/profile/tests/ProfileTestSupport.h"

#include "framework/services/social/AchievementsConfigModel.h"
#include "framework/services/social/LeaderboardConfigModel.h"
#include "runtime/engine/app/Application.h"

namespace profiletest {

using game::GameCenterData;

// The platform side as the games service sees it: every request recorded in order.
class GamesRecordingSocialService : public fw::ISocialService {
public:
    // The event hooks do nothing and hand back empty tokens, so no sign-in event ever fires from
    // here. Tests set signedIn directly instead.
    base::EventToken add_onAuthenticateEvent(std::function<void(bool)>) override { return {}; }
    void remove_onAuthenticateEvent(base::EventToken) override {}
    base::EventToken add_onSignOutEvent(std::function<void()>) override { return {}; }
    void remove_onSignOutEvent(base::EventToken) override {}
    void SignOut() override {}
    void Init() override {}
    void Authenticate() override { calls.push_back("Authenticate"); }
    void ReportProgress(const std::string& id, double progress) override {
        // The cast keeps the recorded text short: 100.0 becomes "100", where std::to_string of the
        // double would give "100.000000".
        calls.push_back("progress " + id + " " + std::to_string(static_cast<int>(progress)));
    }
    void ResetAllAchievements() override {}
    void SetPlayerScore(const std::string& id, std::int64_t score) override {
        calls.push_back("score " + id + " " + std::to_string(score));
    }
    void ShowLeaderboard() override { calls.push_back("leaderboard screen"); }
    void ShowAchievements() override { calls.push_back("achievements screen"); }
    bool IsAuthenticated() const override { return signedIn; }
    std::string SocialId() const override { return ""; }

    std::vector<std::string> calls;
    bool signedIn = false;
};

// Runs the achievement rules and the games service against a recording platform. The social
// service and both config models are bound before the record model is first created.
class GameCenterTest : public ProfileWorldTest {
protected:
    void SetUp() override {
        ProfileWorldTest::SetUp();
        social_ = std::make_shared<GamesRecordingSocialService>();
        // The cast makes the binding hold the interface type, while social_ keeps the concrete
        // type so that the tests can read its calls and change its sign-in state.
        binder().Bind<fw::ISocialService>().ToValue(std::static_pointer_cast<fw::ISocialService>(social_));
        binder().Bind<fw::LeaderboardConfigModel>().ToSingleton();
        binder().Bind<fw::AchievementsConfigModel>().ToSingleton();
        ReloadCenterRecord();
    }
    void TearDown() override {
        // The platform set by a test is application-wide state and would otherwise carry over into
        // the next test.
        engine::Application::ResetForTests();
        ProfileWorldTest::TearDown();
    }
    // Drops the current record model and builds a new one, as a new start would, so what it
    // returns has been through storage. References from an earlier call must not be used
    // afterwards.
    game::GameCenterRecordModel& ReloadCenterRecord() {
        binder().Unbind<game::GameCenterRecordModel>();
        binder().Bind<game::GameCenterRecordModel>().ToSingleton();
        return *binder().GetInstance<game::GameCenterRecordModel>();
    }
    // The requests made since the last call.
    std::vector<std::string> Sent() { return std::exchange(social_->calls, {}); }

    std::shared_ptr<GamesRecordingSocialService> social_;
};

// Ages 12 and 13 lie on both sides of the limit. At 13, Android shows its games button and the
// leaderboard button, while the iPhone shows its single button and no separate leaderboard.
TEST_F(GameCenterTest, TheButtonsShowFromAge13OnTheRunningPlatform) {
    struct Case {
        std::optional<int> age;
        engine::RuntimePlatform platform;
        bool ios, gp, leaderboard;
    };
    const std::vector<Case> cases = {
        {std::nullopt, engine::RuntimePlatform::Android, false, false, false},
        {12, engine::RuntimePlatform::Android, false, false, false},
        {12, engine::RuntimePlatform::IPhonePlayer, false, false, false},
        {13, engine::RuntimePlatform::Android, false, true, true},
        {13, engine::RuntimePlatform::IPhonePlayer, true, false, false},
    };
    game::MirraGcGpgsService* service = game::MirraGcGpgsService::Instance();
    ASSERT_NE(service, nullptr);
    for (const Case& c : cases) {
        // The cases without an age come first: an age once stored stays.
        if (c.age) {
            service->SetAgeGateAge(*c.age, true);
        }
        // Set before the component exists, so that it already finds the right platform when it
        // first runs.
        engine::Application::set_platform(c.platform);
        auto* root = engine::GameObject::Create("Buttons");
        auto* center = root->AddComponent<game::GameCenter>();
        // The slots are filled after AddComponent but before the first frame step, and their state
        // is checked after that step.
        for (auto* slot : {&center->GameCenterIOS, &center->GameCenterGP, &center->LeaderBoardGP}) {
            *slot = engine::Ref<engine::GameObject>(engine::GameObject::Create("Btn", root->transform()));
        }
        StepFrames(1);
        const std::string what = (c.age ? std::to_string(*c.age) : "none") + " on " +
                                 engine::RuntimePlatformName(c.platform);
        EXPECT_EQ(service->IsGcGpgsAllowed(), c.age && *c.age >= 13) << what;
        EXPECT_EQ(center->GameCenterIOS->activeSelf(), c.ios) << what;
        EXPECT_EQ(center->GameCenterGP->activeSelf(), c.gp) << what;
        EXPECT_EQ(center->LeaderBoardGP->activeSelf(), c.leaderboard) << what;
        // Looks for the key in a newly read model: it must be missing while no age has been given
        // and present once one is stored.
        EXPECT_EQ(NextStart().HasKey(game::MirraGcGpgsService::ageGateAgeKey), c.age.has_value()) << what;
        engine::Object::Destroy(root);
        StepFrames(1);
    }
}

TEST_F(GameCenterTest, TheAgeGateOpensOnceUntilAnAgeIsChosen) {
    RegisterPopup<game::ComPopupBase>(game::MirraGcGpgsService::ageGatePopupPath);
    game::MirraGcGpgsService* service = game::MirraGcGpgsService::Instance();
    service->ShowAgeGatePopup();
    // The second call comes while the gate is already open. It must not stack another popup, so
    // the trace holds a single entry.
    service->ShowAgeGatePopup();
    StepSeconds(1.0f);
    EXPECT_EQ(trace_, std::vector<std::string>{"shown GameAgeGatePopup"});
    EXPECT_TRUE(service->processingAgeGate);
    service->ageGatePopup->CloseWithoutAnimation();
    StepFrames(1);
    // Closing without a choice ends the processing state but stores no age. The age set next is
    // what keeps the gate shut in the last part.
    EXPECT_FALSE(service->processingAgeGate);
    service->SetAgeGateAge(15, false);
    service->ShowAgeGatePopup();
    StepSeconds(1.0f);
    EXPECT_EQ(manager().PopupCount(), 0) << "an age was chosen";
}

TEST_F(GameCenterTest, KeyedButtonsOpenThePlatformScreens) {
    auto* root = engine::GameObject::Create("Buttons");
    root->AddComponent<game::GameCenter>();
    StepFrames(1);
    // Sends the click signal directly instead of simulating a press. What the receiver goes by is
    // the button key, so a key it does not know, such as "Other", leads to no request.
    auto click = [&](const std::string& key) {
        auto* button = engine::GameObject::Create(key, root->transform())->AddComponent<studio::MirraUINormalButton>();
        button->set_ButtonKey(key);
        binder().GetInstance<studio::MirraUIButtonClickSignal>()->Dispatch(button);
    };
    click("Profile_GameCenter");
    click("Profile_Achievement");
    click("Other");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"leaderboard screen", "achievements screen"}));
    // With its object inactive the component must ignore the signal, although the buttons can
    // still be dispatched.
    root->SetActive(false);
    click("Profile_GameCenter");
    EXPECT_TRUE(Sent().empty()) << "a hidden screen's buttons do nothing";
}

TEST_F(GameCenterTest, ThresholdAchievementsReportOnceEachAndOneStepPerCall) {
    GameCenterData& rules = GameCenterData::Instance();
    // A score of 300 reaches three steps, but one call reports one of them. The first three calls
    // send magic1 to magic3 and the fourth finds nothing left.
    for (int i = 0; i < 4; ++i) {
        rules.SetReachShowScoreAchievements(300);
    }
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress quillmoor.magic1 100", "progress quillmoor.magic2 100",
                                                "progress quillmoor.magic3 100"}));
    // Level 7 passes the first skill step, saved below as 5, and not the next one. The second call
    // with the same level therefore sends nothing.
    rules.SetReachSkillLevelAchievements(7);
    rules.SetReachSkillLevelAchievements(7);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress quillmoor.skilled1 100"}));
    EXPECT_TRUE(LogContains("Achievement achievement_skilled1"));

    game::GameCenterRecordModel& next = ReloadCenterRecord();
    // The record keeps the threshold of the last step reported, not the value passed in: 280 for a
    // score of 300, and 5 for a skill level of 7.
    EXPECT_EQ(next.reachShowScore(), 280);
    EXPECT_EQ(next.reachSkillLevel(), 5);
    rules.SetReachSkillLevelAchievements(7);
    EXPECT_TRUE(Sent().empty()) << "the next start remembers what was reported";
}

TEST_F(GameCenterTest, CountedAchievementsReportAtTheirExactCounts) {
    GameCenterData& rules = GameCenterData::Instance();
    // Five wins pass two counted achievements. The counter itself is stored as 5, so later wins go
    // on from there.
    for (int i = 0; i < 5; ++i) {
        rules.SetWinBattleAchievements();
    }
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress quillmoor.battle1 100", "progress quillmoor.battle2 100"}));
    for (int i = 0; i < 12; ++i) {
        // The index runs from 0 to 11, so cloth_0 and cloth_1 come twice. Repeats must not count,
        // which leaves ten stored ids and one report.
        rules.SetFashionDesignerAchievements("cloth_" + std::to_string(i % 10)); // ten ids, two repeated
    }
    EXPECT_EQ(Sent(), (std::vector<std::string>{"progress quillmoor.fashionista1 100"}));
    EXPECT_EQ(ReloadCenterRecord().fashionDesignerAchievementsList().size(), 10u);
    EXPECT_EQ(ReloadCenterRecord().winBattleCount(), 5);
    // One finished course is not enough for a report.
    rules.SetCompleteCourseAchievements();
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GameCenterTest, LeagueBandsReportOnceAndSurviveTheNextStart) {
    GameCenterData& rules = GameCenterData::Instance();
    // The order matters, because the record grows from case to case. League 0 reports the first
    // entry, so 3 then sends nothing. The values -1 and 26 lie outside the range and must add no
    // entry, while 25 is still valid and gives the third.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {"progress quillmoor.super_star 100"}},
        {3, {}},
        {-1, {}},
        {26, {}},
        {7, {"progress quillmoor.shooting_star 100"}},
        {25, {"progress quillmoor.risingstar 100"}},
    };
    for (const auto& [league, expected] : cases) {
        rules.SetLeagueAchievements(league);
        EXPECT_EQ(Sent(), expected) << "league " << league;
    }
    EXPECT_EQ(ReloadCenterRecord().leagueAchievementList(),
              (std::vector<std::string>{"LeagueAchievements_1", "LeagueAchievements_2", "LeagueAchievements_3"}))
        << "each entry is saved when it is reported";
    // League 1 brings nothing new after the first entry was reported, even though the record model
    // has just been read again.
    rules.SetLeagueAchievements(1);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(GameCenterTest, ScoresGoUnderTheConfiguredIdAndUnknownNamesSendNothing) {
    GameCenterData::Instance().SendLeaderBoard(42);
    game::MirraGcGpgsService* service = game::MirraGcGpgsService::Instance();
    service->SetLeaderboardScoreByName("NoSuchBoard", 5);
    service->SetAchievementProgressByName("NoSuchAchievement", 100);
    // The same name FarmLevel is sent under a different id on each platform, so the platform has
    // to be switched before each call. The two unknown names above leave no request, just a log
    // line, which is why three scores are expected.
    engine::Application::set_platform(engine::RuntimePlatform::Android);
    service->SetLeaderboardScoreByName("FarmLevel", 7);
    engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
    service->SetLeaderboardScoreByName("FarmLevel", 8);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"score quillmoor.leaderboard 42", "score CgkI9v2B8Y4XEAIQAQ 7",
                                                "score farm.level 8"}));
    EXPECT_TRUE(LogContains("no leaderboard id for NoSuchBoard"));
    // Nothing but the sign-in state changes between the two readiness checks.
    EXPECT_FALSE(service->IsGcGpgsReady());
    social_->signedIn = true;
    EXPECT_TRUE(service->IsGcGpgsReady());
}

} // namespace profiletest
