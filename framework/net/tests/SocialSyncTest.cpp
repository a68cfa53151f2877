// The social sync against the local framework server: the outcomes of a connect (same player,
// another player, no player, already linked, a failed answer), what each leaves in the database,
// that no secret reaches the log, the friends' scores with their cool-down, and the rebuild of the
// friends.
#include "framework/net/SocialSync.h"
#include "framework/core/tasks/TaskFactory.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "framework/kernel/boot/GameApplication.h"
#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/net/tests/SocialTestSupport.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/engine/resources/Resources.h"

#include <gtest/gtest.h>

namespace fw::socialnettest {
namespace {

// Runs the social sync against a local server with a real database and follows each connect or
// refresh to its end. SetUp binds the connection handler, the sync service and the signals; a test
// then starts a routine and steps frames until a signal, a stored value or a server count shows
// that the answer was handled. Signals are collected in one list, so their order can be checked
// together with what the server received and what the database holds. The last two tests call the
// scores response handler directly with prepared answers.
class SocialSyncTest : public SocialModelsTest {
protected:
    void SetUp() override {
        SocialModelsTest::SetUp();
        // Set before any request is made, so the engine reports a usable network for the whole
        // test.
        engine::Application::set_internetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The requests need the token that this server instance accepts, so it is stored where the
        // sync keeps its own.
        db->SaveSyncInfo("token", server.token());
        factory = engine::GameObject::Create("Kernel")->AddComponent<TaskFactory>();
        auto handler = std::make_shared<ConnectionHandler>();
        // The fixture owns the database and the handler merely borrows it, so the handler must not
        // be used after the fixture has released it.
        handler->gameDB = inject::NonOwning<IGameDB>(db.get());
        handler->set_Url(server.BaseUrl());
        binder.Bind<ConnectionHandler>().ToValue(handler);
        // Bound as a value, so tests can reach the same instance through the member to attach a
        // signal or read the disconnect reason.
        binder.Bind<ModelSyncService>().ToValue(sync);
        binder.Bind<SocialSyncStartedSignal>().ToSingleton();
        binder.Bind<SocialSyncCompletedSignal>().ToSingleton();
        binder.Bind<SocialNetworkServerVerificationCompleteSignal>().ToSingleton();
        binder.Bind<SocialSync>().ToSingleton();
    }
    void TearDown() override {
        // Unbound first, before the settings and the base fixture it was used with are taken down.
        binder.Unbind<SocialSync>();
        LgxSettingsData::ResetForTests();
        BuildSettings::Reset();
        // Filled by WriteConnection, so tests that kept the usual resources skip this step. The
        // statics are reset after the root is back, so no test configuration stays behind.
        if (!previousRoot.empty()) {
            engine::Resources::set_root(previousRoot);
            GameApplication::ResetStaticsForTests();
        }
        SocialModelsTest::TearDown();
    }
    std::shared_ptr<SocialSync> Sync() {
        auto social = Get<SocialSync>();
        // Set on each call and not once in SetUp, because a test may rebind SocialSync and get a
        // new instance that has no host yet.
        social->set_RoutineHost(factory);
        return social;
    }
    // Writes the signals into one list in the order they arrive. For the states signal the first
    // id is recorded, which is enough here.
    void Listen() {
        Get<SocialSyncStartedSignal>()->AddListener([this] { events.push_back("started"); });
        Get<SocialSyncCompletedSignal>()->AddListener([this] { events.push_back("completed"); });
        Get<SocialNetworkServerVerificationCompleteSignal>()->AddListener(
            [this](SocialNetwork n) { events.push_back("verified " + SocialSync::NetworkName(n)); });
        Get<SyncStatesSignal>()->AddListener(
            [this](const std::vector<std::string>& ids) { events.push_back("states " + ids.at(0)); });
    }
    // The same identity for all Facebook connects. The flag separates a connect the user asked for
    // from one the game starts on its own, which differ in the signals raised.
    static SocialConnectData Facebook(bool byUser = true) {
        SocialConnectData data;
        data.network = SocialNetwork::Facebook;
        data.userId = "fb-user";
        data.userToken = "secret-social-token-123456";
        data.userName = "Ann Rider";
        data.email = "ann@example.com";
        data.photoUrl = "https://cdn.example/ann.png";
        data.initiatedByUser = byUser;
        return data;
    }
    std::string StoredSocialState() {
        return testdata::QueryText(dbFile, "SELECT state_data FROM state WHERE state_id = 'socialState'");
    }
    std::string SyncInfo(const std::string& key) {
        return testdata::QueryText(dbFile, "SELECT sync_info_value FROM sync_info WHERE sync_info_key = '" +
                                               key + "'");
    }
    // Connects and steps until the routine's answer was handled (a signal or a switch).
    void ConnectAndWait(const SocialConnectData& data, const std::function<bool()>& done) {
        Sync()->ConnectToNetwork(data);
        ASSERT_TRUE(StepUntil(done, 20));
        // Two more frames, so that a signal raised too late or once too often still lands in the
        // list before it is compared.
        StepFrames(2);
    }

    // A "connection" configuration of the test's own resources.
    void WriteConnection(const std::string& json) {
        // Saved before the root is changed, since TearDown puts it back and also uses it as the
        // sign that there is something to restore.
        previousRoot = engine::Resources::root();
        const auto resources = tempRoot() / "Resources";
        const auto config = resources / "Framework" / "Config" / "connection.json";
        std::filesystem::create_directories(config.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the root points to it.
        std::ofstream(config) << json;
        engine::Resources::set_root(resources.string());
        // Drops what was kept from an earlier configuration, so the file written above is the one
        // that gets read.
        GameApplication::ResetStaticsForTests();
    }

    std::string previousRoot;
    hftest::FrameworkServer server;
    // Declared after the server, because it is built from it.
    hftest::FrameworkSocialRoutes routes{server};
    std::shared_ptr<ModelSyncService> sync = std::make_shared<ModelSyncService>();
    TaskFactory* factory = nullptr;
    std::vector<std::string> events;
};

TEST_F(SocialSyncTest, AFirstConnectOfANewIdentityLinksItToThePlayerAndStoresTheSocialState) {
    Listen();
    ConnectAndWait(Facebook(), [&] { return !events.empty() && events.back() == "completed"; });
    // The states signal comes before the completed one, so a listener to the completed signal
    // already finds the social state stored.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "states socialState", "completed"}));
    const auto connects = routes.Connects();
    ASSERT_EQ(connects.size(), 1u);
    EXPECT_TRUE(connects[0].firstTimeConnect);
    EXPECT_EQ(connects[0].playerId, "42");
    EXPECT_EQ(connects[0].network, "Facebook");
    EXPECT_EQ(connects[0].userId, "fb-user");
    EXPECT_EQ(connects[0].socialToken, "secret-social-token-123456");
    EXPECT_EQ(connects[0].playerEmail, "ann@example.com");
    EXPECT_NE(StoredSocialState().find("\"facebookId\":\"fb-user\""), std::string::npos)
        << StoredSocialState();
    EXPECT_EQ(Get<SocialStateModel>()->GetFacebookId(), "fb-user");
    // The server answered with the player's own id, 42, so the device stays with its player and no
    // id is written to the sync info.
    EXPECT_EQ(Sync()->lastReceivedPlayerId(), "42");
    EXPECT_EQ(SyncInfo("playerId"), "") << "no switch";
    // The identity was sent to the server in full, as checked above, so this shows that the log
    // alone is kept free of it.
    for (const auto& line : log().Lines()) {
        EXPECT_EQ(line.message.find("secret-social-token-123456"), std::string::npos) << line.message;
        EXPECT_EQ(line.message.find("ann@example.com"), std::string::npos) << line.message;
    }

    // Linked now: a second connect sends nothing and only confirms.
    events.clear();
    ConnectAndWait(Facebook(), [&] { return !events.empty() && events.back() == "completed"; });
    EXPECT_EQ(events, (std::vector<std::string>{"verified Facebook", "completed"}));
    // Cleared before each connect, because the wait ends on a last entry of completed and an old
    // one would end it at once.
    events.clear();
    ConnectAndWait(Facebook(false), [&] { return !events.empty() && events.back() == "completed"; });
    // A connect the user did not start skips the verified signal but is still reported as
    // completed.
    EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
    EXPECT_EQ(routes.Connects().size(), 1u);
}

TEST_F(SocialSyncTest, AFakeIdOfTheConfigurationReplacesTheNetworksOwnOnlyInDevelopmentBuilds) {
    WriteConnection(R"({"fakeSFacebookId":"fb-fake","fakeGameCenterId":"0"})");
    Listen();
    ConnectAndWait(Facebook(), [&] { return !events.empty() && events.back() == "completed"; });
    ASSERT_EQ(routes.Connects().size(), 1u);
    EXPECT_EQ(routes.Connects()[0].userId, "fb-fake");
    // The override is visible in the log, while both ids are masked.
    ExpectLogContains("SocialSync.ConnectToNetwork: network=Facebook userId=*** (after config override=***)");

    // A new instance, so the connects below do not start from one that has already handled the
    // first answer.
    binder.Unbind<SocialSync>();
    binder.Bind<SocialSync>().ToSingleton();
    BuildSettings::set_DevelopmentBuild(false);
    events.clear();
    SocialConnectData games;
    games.network = SocialNetwork::GameCenter;
    games.userId = "gc-user";
    ConnectAndWait(games, [&] { return !events.empty() && events.back() == "completed"; });
    ExpectLogContains("SocialSync.ConnectToNetwork: network=GameCenter userId=*** (not overriden by config)");
    events.clear();
    SocialConnectData facebook = Facebook();
    facebook.userId = "fb-other";
    ConnectAndWait(facebook, [&] { return !events.empty() && events.back() == "completed"; });
    // The three are the fake Facebook id, the GameCenter one and the last Facebook one, hence
    // index 2 in the next check.
    ASSERT_EQ(routes.Connects().size(), 3u);
    EXPECT_EQ(routes.Connects()[2].userId, "fb-other") << "a shipped build ignores the fake id";

    // The typed switch of the debug panel is refused too; the stored player stays.
    Sync()->SwitchUser("99");
    EXPECT_EQ(SyncInfo("playerId"), "");
    ExpectLogContains("switching to a typed player id is only allowed in development builds");
}

TEST_F(SocialSyncTest, AnIdentityOfAnotherPlayerSwitchesTheDeviceToThatPlayer) {
    // The server now knows this identity as belonging to player 77, while the device plays as 42.
    // That mismatch is what causes the switch.
    routes.SetIdentityOwner("Facebook", "fb-user", "77");
    // Given a value up front, so that its removal by the switch can be seen.
    db->SaveSyncInfo("lastStateUpdate", "2024-03-10T10:00:00Z");
    BuildSettings::set_DevelopmentBuild(false); // the switch a connect answer makes works in every build
    Listen();
    // Waits for the stored player id and not for a signal, since a switch ends without the
    // completed one.
    ConnectAndWait(Facebook(), [&] { return SyncInfo("playerId") == "77"; });
    // The time of the last update belonged to the old player's states, so it must not carry over
    // to player 77.
    EXPECT_EQ(SyncInfo("lastStateUpdate"), "");
    EXPECT_EQ(events, (std::vector<std::string>{"started", "states socialState"})) << "no completed signal";
    EXPECT_NE(StoredSocialState().find("\"playerId\":\"77\""), std::string::npos);
    ExpectLogContains(
        "HandleConnectToNetworkResponse - got new user id from server: ***, switching to it from ***");
    ExpectLogContains("SwitchUser - switching to playerId ***");
}

TEST_F(SocialSyncTest, ANewGameWithoutPlayerIdGetsZeroAndChangesNothing) {
    // The player id 0 stands for a game that has no player yet, and the server answers with the
    // same 0.
    LMPlayerPrefs::SetValue(PlayerInfoService::kPlayerIdKey, std::string("0"));
    Listen();
    ConnectAndWait(Facebook(), [&] { return !events.empty() && events.back() == "completed"; });
    // The completed signal is still raised, so listeners are not left waiting, but without a
    // states signal, as nothing was stored.
    EXPECT_EQ(events, (std::vector<std::string>{"started", "completed"}));
    EXPECT_EQ(StoredSocialState(), "");
    EXPECT_EQ(Get<SocialStateModel>()->GetFacebookId(), "");
    EXPECT_EQ(SyncInfo("playerId"), "");
    ExpectLogContains("HandleConnectToNetworkResponse - got \"0\", no action required");
}

TEST_F(SocialSyncTest, AFailedConnectGoesToTheSyncsErrorHandlingAndRaisesNothing) {
    // The HTTP status is 200 and the failure is in the body, so the error code has to be read from
    // the answer and not from the status.
    server.FailStatusNext(200, 1, R"({"error":{"code":401,"message":"expired"}})");
    Listen();
    bool disconnected = false;
    // Attached before the connect starts, because this signal is the one thing that tells the test
    // the failure was handled.
    sync->connectionDisconnectedSignal = std::make_shared<ConnectionDisconnectedSignal>();
    sync->connectionDisconnectedSignal->AddListener([&](FlowDisconnectReason) { disconnected = true; });
    ConnectAndWait(Facebook(), [&] { return disconnected; });
    EXPECT_EQ(events, (std::vector<std::string>{"started"}));
    // The code 401 in the body is reported as an expired token, the same path that other failed
    // syncs take.
    EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::ExpiredToken);
    EXPECT_EQ(StoredSocialState(), "");
    EXPECT_EQ(Get<SocialStateModel>()->GetFacebookId(), "");
}

TEST_F(SocialSyncTest, FriendsScoresAreFetchedWhenMissingOrDueAndOtherwiseWaitForTheCoolDown) {
    routes.SetScores("42", "3",
                     nlohmann::json::parse(R"([{"id":"3","scores":[{"playerId":"7","score":90}]}])"));
    auto social = Sync();
    std::vector<std::set<std::string>> updates;
    Get<RelationshipsScoresUpdateSignal>()->AddListener(
        [&](const std::set<std::string>& ids) { updates.push_back(ids); });
    // Each refresh that goes ahead stores the level once more and announces it.
    const auto refreshAndWait = [&](int expectedRequests) {
        social->RefreshRelationsScores("3");
        EXPECT_TRUE(StepUntil([&] { return static_cast<int>(updates.size()) >= expectedRequests; }));
        return routes.ScoreRequests("42");
    };
    EXPECT_EQ(refreshAndWait(1), 1);
    EXPECT_EQ(updates.back(), (std::set<std::string>{"3"}));
    const auto rows = Rows(RelationshipScoreStateData::TABLE_NAME);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].id, "3");
    ASSERT_TRUE(Get<RelationshipScoreStateModel>()->GetScores("3").has_value());
    EXPECT_EQ(Get<RelationshipScoreStateModel>()->GetScores("3")->at(0).score, 90);
    // The time of the request is kept in the preferences under the level's id, so each level has a
    // cool-down of its own.
    EXPECT_NE(engine::PlayerPrefs::GetString("rslt_3", "0"), "0");

    // Stored and asked for less than an hour ago: nothing is sent.
    ClearLog();
    social->RefreshRelationsScores("3");
    // Stepping on for a while gives an unwanted request time to reach the server, without which
    // the unchanged count would prove little.
    StepSeconds(0.5f);
    EXPECT_EQ(routes.ScoreRequests("42"), 1);
    ExpectLogContains("SocialSync.RefreshRelationsScores - Skipping scores refresh...");

    // One and a half hours is past the default interval of one hour, so the refresh is due again.
    Advance(1.5);
    EXPECT_EQ(refreshAndWait(2), 2);
    // With the cool-down switched off the third request goes out at once, although the second was
    // made a moment ago.
    LgxSettingsData::Instance()->set_SocialScoreRefreshCoolDownEnabled(false);
    EXPECT_EQ(refreshAndWait(3), 3);
    ExpectLogContains("SocialSync.RefreshRelationsScores - Cooldown is disabled");

    // An empty answer stores nothing and raises nothing, but restarts the cool-down.
    LgxSettingsData::Instance()->set_SocialScoreRefreshCoolDownEnabled(true);
    updates.clear();
    // No earlier time may remain for level 9, so the refresh goes ahead and any later time must
    // come from this request.
    engine::PlayerPrefs::DeleteKey("rslt_9");
    const auto before = SocialSync::LastScoresRequestTime("9");
    social->RefreshRelationsScores("9");
    // No signal tells that an empty answer arrived, so the test waits for the stored time to move
    // on.
    EXPECT_TRUE(StepUntil([&] { return SocialSync::LastScoresRequestTime("9").Ticks() > before.Ticks(); }));
    StepSeconds(0.2f);
    EXPECT_TRUE(updates.empty());
    // The one row is that of level 3 from before; level 9 got none.
    EXPECT_EQ(Rows(RelationshipScoreStateData::TABLE_NAME).size(), 1u);
}

TEST_F(SocialSyncTest, AScoresIntervalAtOrPastItsRangeAnswersAndNeverThrows) {
    routes.SetScores("42", "3",
                     nlohmann::json::parse(R"([{"id":"3","scores":[{"playerId":"7","score":90}]}])"));
    auto social = Sync();
    int updates = 0;
    Get<RelationshipsScoresUpdateSignal>()->AddListener([&](const std::set<std::string>&) { ++updates; });
    social->RefreshRelationsScores("3");
    ASSERT_TRUE(StepUntil([&] { return updates >= 1; }));
    // Asked a moment ago: only an interval that is already over sends again.
    struct Case {
        const char* what;
        const char* hours;
        bool sent;
        const char* logged;
    };
    // Adding such a number of hours to a date would leave the range a date can hold. Too large
    // means not due yet, hugely negative means long over, and a value that is no number falls back
    // to one hour.
    const Case cases[] = {
        {"the largest float", "3.4e38", false, "Skipping scores refresh"},
        {"infinity", "inf", false, "Skipping scores refresh"},
        {"negative-huge", "-3.4e38", true, "interval time passed"},
        {"not a number: the default hour", "nan", false, "is not a number; the default of 1 hour is used"},
    };
    int requests = routes.ScoreRequests("42");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Parameter("RelationsScoreRequestInterval", "float", c.hours);
        // Reads the changed parameter row into the existing model, so the same SocialSync sees
        // each new interval without being bound again.
        Get<GeneralParameterConfigModel>()->Load();
        ClearLog();
        EXPECT_NO_THROW(social->RefreshRelationsScores("3"));
        ExpectLogContains(c.logged);
        if (c.sent) {
            // Raised in the negative case alone, so the comparison at the end of the loop holds
            // for skipped and sent refreshes alike.
            ++requests;
            EXPECT_TRUE(StepUntil([&] { return routes.ScoreRequests("42") >= requests; }));
        } else {
            StepSeconds(0.5f);
        }
        EXPECT_EQ(routes.ScoreRequests("42"), requests);
    }
    // The refreshes after them still go: an hour and a half later the default interval is over.
    Parameter("RelationsScoreRequestInterval", "float", "1");
    Get<GeneralParameterConfigModel>()->Load();
    // The last request was sent within the loop, so 1.5 hours later the interval of 1 hour is over
    // and a refresh must go out.
    Advance(1.5);
    social->RefreshRelationsScores("3");
    EXPECT_TRUE(StepUntil([&] { return routes.ScoreRequests("42") > requests; }));
}

TEST_F(SocialSyncTest, ARebuildOfTheFriendsIsPostedForThePlayer) {
    Sync()->RefreshRelationships();
    // The call returns before the request is done, so the server's count for player 42 is polled
    // while frames are stepped.
    EXPECT_TRUE(StepUntil([&] { return routes.RefreshCount("42") == 1; }));
}

TEST_F(SocialSyncTest, AFriendsIdInAScoresAnswerIsStoredAndLoggedMasked) {
    const std::string friendId = "7395021846620193";
    RelationshipsScoresResponseHandler handler("3");
    const std::string answer = R"([{"id":"3","scores":[{"playerId":")" + friendId + R"(","score":90}]}])";
    // The handler takes the finished answer and returns the levels it stored, so no server is
    // involved here.
    ASSERT_EQ(handler.HandleGetRelationshipsScoresResponse(RequestResult::Ok, answer, db.get()),
              (std::vector<std::string>{"3"}));
    const auto rows = Rows(RelationshipScoreStateData::TABLE_NAME);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_NE(rows[0].data.find(friendId), std::string::npos) << "the game keeps the friend's id";
    // The first and the last four characters stay readable, which is enough to match log lines
    // without showing the id.
    ExpectLogContains("7395...0193");
    // Nine characters from position 4 lie wholly between the two visible ends, so the masked form
    // passes and the full id would not.
    EXPECT_FALSE(LogContains(friendId.substr(4, 9))) << "a friend's id shows in the log";
}

TEST_F(SocialSyncTest, AScoresAnswerNestedTooDeepIsRefusedAndStoresNothing) {
    // Deep enough that a parser recursing once for each bracket could run out of stack, so the
    // depth has to be limited before that.
    const int depth = 200000;
    // The brackets are balanced and the text is valid JSON, so it is the nesting and not a syntax
    // error that gets it refused.
    const std::string deep =
        R"([{"id":"3","scores":)" + std::string(depth, '[') + std::string(depth, ']') + "}]";
    RelationshipsScoresResponseHandler handler("3");
    EXPECT_TRUE(handler.HandleGetRelationshipsScoresResponse(RequestResult::Ok, deep, db.get()).empty());
    EXPECT_TRUE(Rows(RelationshipScoreStateData::TABLE_NAME).empty());

    // The same handler then takes a normal answer, so the refusal leaves nothing behind that would
    // block later ones.
    const std::string plain = R"([{"id":"3","scores":[{"playerId":"7","score":90}]}])";
    EXPECT_EQ(handler.HandleGetRelationshipsScoresResponse(RequestResult::Ok, plain, db.get()),
              (std::vector<std::string>{"3"}));
}

} // namespace
} // namespace fw::socialnettest
