// The model sync against the local framework server: modes, the login -> data -> connected -> push
// road, error reasons, the late answer after the start-up wait, on-demand pushes, full sync, and
// what each leaves in the game database.
#include "framework/net/tests/SyncLoopTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <tuple>

namespace fw::testdata {
namespace {

// Follows one full round. The rows are placed on the server before the connect, so the first fetch
// brings them all; the test then checks where each landed, saves a change locally and waits for it
// to reach the server.
TEST_F(SyncLoopTest, ContinuousLoopLogsInWritesThePlayerDataAndPushesEveryFiveSeconds) {
    const std::int64_t id = KnownPlayer();
    routes.SetConfigRow("item_config", {{"id", "apple"}, {"price", 3}});
    routes.SetConfigBlob("item_config", "pear", {{"id", "pear"}, {"price", 9}});
    routes.SetSharedRow("level_state", {{"id", "l1"}, {"stars", 2}});
    routes.SetPlayerState(id, "rewardState", {{"coins", 55}, {"claimed", SyncJson::array()}});
    Connect("Continuous");
    ASSERT_TRUE(WaitFor(SyncState::Connected));

    ExpectLogContains("Got playerId:" + engine::SystemInfo::MaskSecret(std::to_string(id)));
    EXPECT_EQ(LMPlayerPrefs::GetValue("playerId", std::string()), std::to_string(id));
    const std::string token = Info("token");
    EXPECT_EQ(token.size(), 32u) << "the login's token is stored for the next requests";
    EXPECT_FALSE(LogContains(token)) << "the token never reaches the log";
    EXPECT_EQ(QueryText(dbFile, "SELECT item_config_data FROM item_config WHERE item_config_id = 'apple'"),
              R"({"id":"apple","price":3})");
    EXPECT_EQ(QueryText(dbFile, "SELECT item_config_data FROM item_config WHERE item_config_id = 'pear'"),
              R"({"id":"pear","price":9})")
        << "a blob row is stored decoded, under the id it came with";
    EXPECT_EQ(QueryText(dbFile, "SELECT level_state_data FROM level_state WHERE level_state_id = 'l1'"),
              R"({"id":"l1","stars":2})");
    EXPECT_EQ(StateData("rewardState"), R"({"coins":55,"claimed":[]})");
    EXPECT_EQ(StateSync("rewardState"), 0);
    EXPECT_NE(Info("lastSharedStateUpdate"), "");
    EXPECT_EQ(Info("lastSharedUpdate"), Info("lastSharedStateUpdate")) << "the requests read the stamp too";
    // The server clock is compared with the stored configuration stamp after its conversion to
    // local time, so both sides go through the same conversion.
    EXPECT_EQ(binder->GetInstance<ServerTime>()->serverTime(),
              binder->GetInstance<ServerTime>()->ToLocal(Info("lastConfigUpdate")).value())
        << "the configuration stamp sets the server clock";
    // The order is part of the contract: configuration, shared rows and player states are written
    // before the completed signal, and the start-up promise resolves last. The numbers count the
    // rows: apple and pear, l1, and rewardState.
    EXPECT_EQ(events, (std::vector<std::string>{"configs:2", "shared:1", "states:1", "completed", "promise"}));

    // The game saves; the next push carries the row and marks it in step.
    shared->UpdateState("rewardState", R"({"coins":60,"claimed":[]})");
    // 1 marks a row with a change still to be sent, 0 a row in step with the server.
    EXPECT_EQ(StateSync("rewardState"), 1);
    // Waits for both conditions because the server records the push before the client has handled
    // its answer. Waiting for the push alone could read the row's mark too early.
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 1 && StateSync("rewardState") == 0; }));
    EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["coins"], 60);
    // Pushes go on every 5 s, also with nothing changed.
    StepSeconds(5.5f);
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 2; }));
    EXPECT_EQ(routes.Pushes()[1].dump(), R"({"playerData":{}})");
    EXPECT_EQ(routes.LoginCount(), 1u);
}

// The push log masks the e-mail address by characters: cut by bytes, half an "ü" made the body's
// log text no UTF-8, its writer threw, and the push was never sent.
TEST_F(SyncLoopTest, APushWithANonAsciiEmailArrivesAndItsLogShowsNoAddress) {
    const std::int64_t id = KnownPlayer();
    routes.SetPlayerState(id, "rewardState", {{"coins", 1}});
    Connect("Continuous");
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    // "ürün.çiçek@örnek-alan.com.çü" as UTF-8 bytes, two for each accented letter. The literal is
    // split before "ek" because e is a hex digit and would otherwise be read as part of the escape
    // \xA7.
    const std::string email = "\xC3\xBCr\xC3\xBCn.\xC3\xA7i\xC3\xA7"
                              "ek@\xC3\xB6rnek-alan.com.\xC3\xA7\xC3\xBC";
    shared->UpdateState(
        "rewardState",
        SyncJson{{"coins", 2}, {"playerEmail", email}, {"googlePlayId", "g-918273645546"}}.dump());
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 1 && StateSync("rewardState") == 0; }));
    EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["playerEmail"], email);
    EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["coins"], 2);
    // Looks for a plain ASCII piece from the middle of the domain, so the check does not depend on
    // how the accented letters are written to the log.
    EXPECT_FALSE(LogContains("rnek-alan")) << "the address reaches the log by its ends only";
    EXPECT_FALSE(LogContains("918273645546")) << "so do the ids";
}

TEST_F(SyncLoopTest, WithoutARoutineRunnerStartUpGoesOnAtOnceAndNothingIsSent) {
    Configure("Continuous");
    // Builds the service without a routine runner. The promise must still resolve within the call,
    // or the start-up steps chained to it would wait for a loop that does not run.
    Make(false);
    sync->TryConnectToServer().Then([this] { events.push_back("promise"); });
    EXPECT_EQ(events, (std::vector<std::string>{"promise"})) << "the start chain never waits on a sync that can't run";
    StepSeconds(2);
    EXPECT_EQ(server.http().RequestCount(), 0u);
    ExpectLogContains("no routine runner: the sync cannot run");
}

// The mode is read without regard to case. An unknown word such as "weekly" is logged and handled
// as OnDemand, while an empty text means Continuous and is not reported.
TEST_F(SyncLoopTest, TheConfiguredModeDecidesWhatIsSent) {
    const struct {
        const char* syncType;
        bool resolvedAtOnce;
        bool loggedIn;
        bool wrongMode;
    } cases[] = {
        {"off", true, false, false},
        {"OFF", true, false, false},
        {"continuous", false, true, false},
        {"OnDemand", false, true, false},
        {"weekly", false, true, true},
        {"", false, true, false}, // no member: continuous
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.syncType);
        ClearLog();
        // The server is shared by the cases and its counters go on, so each case compares with the
        // count at its own start.
        const std::size_t before = server.http().RequestCount();
        Connect(c.syncType);
        // Only the switched-off mode resolves the promise during Connect; the other modes are
        // still waiting for the server at this point.
        EXPECT_EQ(!events.empty() && events.back() == "promise", c.resolvedAtOnce);
        if (c.loggedIn) {
            ASSERT_TRUE(WaitFor(SyncState::Connected));
        } else {
            StepSeconds(2);
            EXPECT_EQ(server.http().RequestCount(), before);
        }
        EXPECT_EQ(LogContains("is not of the type SyncType"), c.wrongMode);
        const bool onDemand = std::string(c.syncType) == "OnDemand" || c.wrongMode;
        EXPECT_EQ(sync->syncType == ModelSyncService::SyncType::OnDemand, onDemand);
        // SyncData pushes only on demand.
        const std::size_t pushes = routes.Pushes().size();
        // In OnDemand this call must lead to exactly one more push. In the other two modes it is
        // answered with a log line, whether or not the loop is pushing on its own.
        sync->SyncData();
        if (onDemand) {
            ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == pushes + 1; }));
        } else {
            ExpectLogContains("SyncData will only work when syncType is OnDemand");
        }
    }
}

TEST_F(SyncLoopTest, EachFailedLoginHoldsTheFlowWithItsReason) {
    // The reason comes from the HTTP status or, when the status is 200, from the error record in
    // the body. There 17 means a client update and 401 an expired token, while a 500 inside the
    // record gives Undefined and not ServerInternalError. The plain status 500 is queued three
    // times so that it outlasts the repeated attempts.
    const struct {
        const char* name;
        std::function<void(hftest::FrameworkServer&)> fault;
        const char* reason;
    } cases[] = {
        {"internal error", [](hftest::FrameworkServer& s) { s.FailStatusNext(500, 3); }, "ServerInternalError"},
        {"unauthorised", [](hftest::FrameworkServer& s) { s.FailStatusNext(401); }, "ExpiredToken"},
        {"update required",
         [](hftest::FrameworkServer& s) { s.FailStatusNext(200, 1, R"({"error":{"code":17,"message":"update"}})"); },
         "ClientUpdateStarted"},
        {"token error record",
         [](hftest::FrameworkServer& s) { s.FailStatusNext(200, 1, R"({"error":{"code":401,"message":"expired"}})"); },
         "ExpiredToken"},
        {"other server error",
         [](hftest::FrameworkServer& s) { s.FailStatusNext(200, 1, R"({"error":{"code":500,"message":"disk"}})"); },
         "Undefined"},
        {"unreadable login answer",
         [](hftest::FrameworkServer& s) {
             // This is well-formed JSON, but its player id is no number, so the answer counts as
             // unreadable and neither id nor token may be kept.
             s.http().BadBodyNext(hftest::FrameworkSyncRoutes::kLoginPath, R"({"playerId":"x","token":"t"})");
         },
         "ServerInternalError"},
        {"login answer nested far too deep",
         [](hftest::FrameworkServer& s) {
             // The brackets match, so only the depth is wrong. A reader that calls itself for each
             // level could run out of stack on 100000 of them.
             s.http().BadBodyNext(hftest::FrameworkSyncRoutes::kLoginPath,
                                  std::string(100000, '[') + std::string(100000, ']'));
         },
         "ServerInternalError"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case without a player, so the check for "0" below shows that the failed
        // login stored none.
        LMPlayerPrefs::SetValue("playerId", std::string("0"));
        c.fault(server);
        const std::size_t logins = Requests("POST", hftest::FrameworkSyncRoutes::kLoginPath);
        Connect("Continuous");
        ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
        EXPECT_EQ(FlowDisconnectReasonName(sync->flowDisconnectReason()), c.reason);
        EXPECT_NE(std::find(events.begin(), events.end(), std::string("disconnected:") + c.reason), events.end());
        // The loop idles on hold: nothing more is sent and nothing was stored.
        const std::size_t sent = Requests("POST", hftest::FrameworkSyncRoutes::kLoginPath);
        StepSeconds(3);
        EXPECT_EQ(Requests("POST", hftest::FrameworkSyncRoutes::kLoginPath), sent);
        // Compared with "greater" and not with one more, because a login may be repeated before
        // the flow holds.
        EXPECT_GT(sent, logins);
        EXPECT_EQ(Info("token"), "");
        EXPECT_EQ(LMPlayerPrefs::GetValue("playerId", std::string()), "0");
        EXPECT_FALSE(sync->loggedIn());
    }
}

// A stop for the client update differs from other holds: the same two signals that restart a flow
// after an outage must leave this one alone, because a new login would only bring the same
// refusal.
TEST_F(SyncLoopTest, TheStopForTheClientUpdateStaysThroughAResumeAndTheNetworkComingBack) {
    const struct {
        const char* name;
        std::function<void(inject::InjectionBinder&)> recover;
        const char* logged;
    } cases[] = {
        {"back in the foreground",
         [](inject::InjectionBinder& b) { b.GetInstance<GameResumedSignal>()->Dispatch(12.0f); },
         "Back in the foreground with the flow stopped for the client update: it stays stopped"},
        {"network back",
         [](inject::InjectionBinder& b) { b.GetInstance<NetworkConnectionChangedSignal>()->Dispatch(true); },
         "The network is back with the flow stopped for the client update: it stays stopped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LMPlayerPrefs::SetValue("playerId", std::string("0"));
        server.FailStatusNext(200, 1, R"({"error":{"code":17,"message":"update"}})");
        Connect("Continuous");
        ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
        ASSERT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::ClientUpdateStarted);
        const std::size_t logins = Requests("POST", hftest::FrameworkSyncRoutes::kLoginPath);
        // Cleared so that the line expected below can only come from the signal sent next.
        ClearLog();
        c.recover(*binder);
        // Six seconds is longer than the five between two pushes, so a loop that had started again
        // would show up as a further login.
        StepSeconds(6);
        ExpectLogContains(c.logged);
        EXPECT_EQ(Requests("POST", hftest::FrameworkSyncRoutes::kLoginPath), logins)
            << "the outdated client does not log in again";
        EXPECT_EQ(sync->syncState(), SyncState::DisconnectedOnHold);
        EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::ClientUpdateStarted);
        EXPECT_FALSE(sync->loggedIn());
        EXPECT_EQ(Info("token"), "");
    }
}

TEST_F(SyncLoopTest, ARequestTimeOutIsReadWholeOrRefusedForTheDefault) {
    // The text must be a positive number as a whole. "12 " is refused for its trailing blank,
    // where reading only the leading digits would give 12. For "30abc" the leading digits equal
    // the default of 30, so there only the log line tells a refusal from a partial read.
    const struct {
        const char* text;
        int seconds;
        bool refused;
    } cases[] = {
        {"45", 45, false},
        {"30abc", ConnectionHandler::kDefaultRequestTimeout, true},
        {"12 ", ConnectionHandler::kDefaultRequestTimeout, true},
        {"-5", ConnectionHandler::kDefaultRequestTimeout, true},
        {"", ConnectionHandler::kDefaultRequestTimeout, false}, // no value: the default, quietly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Writes a valid configuration first; the test then changes the one member it is about.
        Configure("Off");
        const auto path = resources / "Framework" / "Config" / "connection.json";
        SyncJson config = SyncJson::parse(std::ifstream(path));
        config["requestTimeout"] = c.text;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the handler reads it.
        std::ofstream(path) << config.dump();
        // Both caches must go after the file was changed and before Init, or the handler could
        // still see the configuration of the case before.
        GameApplication::ResetStaticsForTests();
        engine::Resources::UnloadCachedAssetsForTests();
        ClearLog();
        ConnectionHandler handler;
        handler.Init();
        EXPECT_EQ(handler.requestTimeout(), c.seconds);
        EXPECT_EQ(LogContains("is no positive number of seconds; using 30"), c.refused);
    }
}

TEST_F(SyncLoopTest, AnswersNestedFarTooDeepAreLoggedByTheirSizeAndNeverWalked) {
    // 100000 opening and as many closing brackets, which makes the 200000 bytes named in the
    // expected log text.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::int64_t id = KnownPlayer();
    routes.SetPlayerState(id, "rewardState", {{"coins", 55}});
    // The data answer: the flow holds as for an unreadable answer, nothing is stored.
    server.http().BadBodyNext(hftest::FrameworkSyncRoutes::PlayerPath(id), deep);
    Connect("Continuous");
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::ServerInternalError);
    ExpectLogContains("(200000 bytes, nested deeper than 256 levels: not read)");
    // Searches for the bare 55, so the row may be missing or hold other data; just the server's
    // value must not be there.
    EXPECT_EQ(StateData("rewardState").find("55"), std::string::npos) << "nothing of the answer was stored";

    // The push answer: its rows go back to the next push, which the server then takes.
    Connect("Continuous");
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    EXPECT_EQ(StateData("rewardState"), R"({"coins":55})");
    server.http().BadBodyNext(hftest::FrameworkSyncRoutes::PlayerPath(id), deep);
    shared->UpdateState("rewardState", R"({"coins":60})");
    ASSERT_TRUE(StepUntil(
        [&] { return server.http().RequestCount(hftest::FrameworkSyncRoutes::PlayerPath(id)) >= 2; }));
    ASSERT_TRUE(StepUntil([&] { return routes.PlayerState(id, "rewardState").value()["coins"] == 60; }));
    // The mark returns to 0 only after an answer the client could read, which shows that the
    // unreadable one did not count as a confirmation.
    ASSERT_TRUE(StepUntil([&] { return StateSync("rewardState") == 0; }));

    // A blob whose data nests too deep is skipped, and a too-deep text is logged by its size.
    const SyncJson blob{{"data", SyncDataExchange::Base64Encode(deep)}};
    EXPECT_FALSE(SyncDataExchange::PostReceive(blob).has_value());
    EXPECT_EQ(SyncDataExchange::MaskedAnswer(deep, 200),
              "(200000 bytes, nested deeper than 256 levels: not read)");
}

TEST_F(SyncLoopTest, NoInternetHoldsTheFlow) {
    // Two things are set: the server turns connections away, and the platform reports no network.
    // The second gives the reason NoInternet; where an unanswered login meets no such report, the
    // reason is CantReachServer.
    server.Refuse();
    engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
    Connect("Continuous");
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::NoInternet);
    StepSeconds(6);
    // When the wait runs out the promise comes before the completed signal, the reverse of a start
    // that got its data in time.
    EXPECT_EQ(events, (std::vector<std::string>{"disconnected:NoInternet", "promise", "completed"}))
        << "the start-up wait still ends";
}

// The two ways back share one test: hold the flow by failed pushes, show that it stays quiet, send
// the signal, and check that the change saved during the outage arrives.
TEST_F(SyncLoopTest, AFlowOnHoldStartsAgainInTheForegroundOrWhenTheNetworkIsBack) {
    const struct {
        const char* name;
        std::function<void(inject::InjectionBinder&)> recover;
        // Differs between the cases, so the second cannot pass on the amount the first one left on
        // the server.
        int coins;
    } cases[] = {
        {"back in the foreground",
         [](inject::InjectionBinder& b) { b.GetInstance<GameResumedSignal>()->Dispatch(12.0f); }, 70},
        {"network back",
         [](inject::InjectionBinder& b) { b.GetInstance<NetworkConnectionChangedSignal>()->Dispatch(true); }, 71},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::int64_t id = KnownPlayer();
        Connect("Continuous");
        ASSERT_TRUE(WaitFor(SyncState::Connected));
        const std::size_t pushes = routes.Pushes().size();
        // One short outage: three failed pushes in a row hold the flow.
        server.http().FailNext(routes.PlayerPath(id), 500, 3);
        shared->UpdateState("rewardState", SyncJson{{"coins", c.coins}, {"claimed", SyncJson::array()}}.dump());
        ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
        // A lost network or a return while the flow runs changes nothing.
        binder->GetInstance<NetworkConnectionChangedSignal>()->Dispatch(false);
        StepSeconds(3);
        EXPECT_EQ(sync->syncState(), SyncState::DisconnectedOnHold);
        // Requests that were made to fail are not among the recorded pushes, so an unchanged count
        // is right even though three were attempted.
        EXPECT_EQ(routes.Pushes().size(), pushes);

        c.recover(*binder);
        // The player state is tested for presence first because value() on an empty optional
        // throws while the row has not arrived yet.
        ASSERT_TRUE(StepUntil([&] { return routes.PlayerState(id, "rewardState").has_value() && StateSync("rewardState") == 0; }))
            << "the saved row reaches the server after the restart";
        EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["coins"], c.coins);
        EXPECT_EQ(sync->syncState(), SyncState::Connected);
        // A signal while connected does not start the flow over.
        const std::size_t logins = routes.LoginCount();
        c.recover(*binder);
        StepSeconds(1);
        EXPECT_EQ(routes.LoginCount(), logins);
    }
}

// The connection is accepted but no answer comes, so nothing ends the request from the server's
// side. The client's own time limit has to turn the silence into a hold.
TEST_F(SyncLoopTest, AServerThatTakesTheRequestAndNeverAnswersHoldsTheFlowUntilItIsBack) {
    const std::int64_t id = KnownPlayer();
    server.http().Hold(hftest::FrameworkSyncRoutes::kLoginPath);
    // A long start-up wait, so the login's end is not dropped as late.
    Configure("Continuous", 120, 1);
    Make();
    sync->TryConnectToServer();
    ASSERT_TRUE(StepUntil([&] { return sync->syncState() == SyncState::DisconnectedOnHold; }, 30))
        << "the login never ended";
    EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::CantReachServer);
    EXPECT_NE(std::find(events.begin(), events.end(), std::string("disconnected:CantReachServer")), events.end());
    EXPECT_EQ(Info("token"), "");

    // The path is released before the signal is sent; the other way round, the new login could be
    // caught by the same hold.
    server.http().Release(hftest::FrameworkSyncRoutes::kLoginPath);
    binder->GetInstance<NetworkConnectionChangedSignal>()->Dispatch(true);
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    EXPECT_EQ(Info("token").size(), 32u);
    shared->UpdateState("rewardState", R"({"coins":33,"claimed":[]})");
    ASSERT_TRUE(StepUntil([&] { return routes.PlayerState(id, "rewardState").has_value(); }));
    EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["coins"], 33);
}

TEST_F(SyncLoopTest, TheErrorDialogOffersTheRestartOnItsButton) {
    // Stands in for the dialog service and keeps what it was asked to show, with the three flags
    // in the order of the parameters. It returns no handle, so ShowErrorDialog has to manage
    // without one.
    struct Dialogs : NullGeneralDialogService {
        std::vector<GeneralDialogData> shown;
        std::vector<std::tuple<bool, bool, bool>> flags;
        std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool overriding, bool outsideTap,
                                           bool stacking) override {
            shown.push_back(data);
            flags.emplace_back(overriding, outsideTap, stacking);
            return nullptr;
        }
    };
    const std::int64_t id = KnownPlayer();
    Configure("Continuous");
    Make();
    auto dialogs = std::make_shared<Dialogs>();
    sync->_generalDialog = dialogs;
    sync->TryConnectToServer();
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    // No row is changed here: in Continuous mode the regular pushes run into the three failures on
    // their own.
    server.http().FailNext(routes.PlayerPath(id), 500, 3);
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));

    // An empty caption gives a dialog without buttons, and any other text, as in the next call,
    // gives one button with that caption.
    sync->ShowErrorDialog("Offline", "The farm lost its server", "");
    sync->ShowErrorDialog("Offline", "The farm lost its server", "Retry");
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_TRUE(dialogs->shown[0].buttons.empty());
    for (std::size_t i = 0; i < dialogs->shown.size(); ++i) {
        EXPECT_EQ(dialogs->shown[i].title, "Offline");
        EXPECT_EQ(dialogs->shown[i].message, "The farm lost its server");
        EXPECT_FALSE(dialogs->shown[i].hasCloseButton);
        EXPECT_EQ(dialogs->flags[i], std::make_tuple(true, false, false)) << "over other dialogs, kept on a tap outside";
    }
    ASSERT_EQ(dialogs->shown[1].buttons.size(), 1u);
    EXPECT_EQ(dialogs->shown[1].buttons[0]->caption, "Retry");
    // Showing the dialog does not restart anything; that is left to the button.
    EXPECT_EQ(sync->syncState(), SyncState::DisconnectedOnHold);
    dialogs->shown[1].buttons[0]->Dispatch();
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    // One login from the start and one from the button, which shows that the flow began again from
    // the login.
    EXPECT_EQ(routes.LoginCount(), 2u);

    sync->_generalDialog = nullptr;
    sync->ShowErrorDialog("Offline", "no service", "Retry");
    ExpectLogContains("no dialog service");
}

TEST_F(SyncLoopTest, APlayerTheServerForgotStartsANewGame) {
    const std::int64_t old = KnownPlayer();
    // An old stamp set on purpose, so the last check can tell that the stamp of the lost player
    // was not carried over to the new one.
    shared->SaveSyncInfo("lastStateUpdate", "2020-01-01T00:00:00Z");
    const std::string dataPath = hftest::FrameworkSyncRoutes::PlayerPath(old);
    // Holding the data request gives a moment between login and answer. The player is removed in
    // that gap, so the login still succeeds and the data request is the one that meets the missing
    // player.
    server.http().Hold(dataPath);
    Connect("Continuous");
    ASSERT_TRUE(StepUntil([&] { return server.http().HeldCount(dataPath) == 1; }));
    routes.ForgetPlayer(old);
    server.http().Release(dataPath);
    ASSERT_TRUE(StepUntil([&] { return std::find(events.begin(), events.end(), "start") != events.end(); }));
    ExpectLogContains("PlayerId not found on server => staring new game");
    // The start signal comes first, then the disconnect with the reason as it was.
    const auto start = std::find(events.begin(), events.end(), "start");
    // Makes sure there is an event after "start" before the next line reads it.
    ASSERT_NE(start + 1, events.end());
    EXPECT_EQ(*(start + 1), "disconnected:Undefined");
    // The loop logs in again as a new player and connects.
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    const std::string fresh = LMPlayerPrefs::GetValue("playerId", std::string());
    EXPECT_NE(fresh, std::to_string(old));
    EXPECT_NE(fresh, "0");
    const auto requests = server.http().Requests();
    const bool newLoginSentZero = std::any_of(requests.begin(), requests.end(), [](const hftest::RecordedRequest& r) {
        // The "&" closes the value, so an id that merely begins with 0 does not match. Sending 0
        // is how the client asks for a new player.
        return r.path == hftest::FrameworkSyncRoutes::kLoginPath && r.target.find("playerId=0&") != std::string::npos;
    });
    EXPECT_TRUE(newLoginSentZero);
    EXPECT_NE(Info("lastStateUpdate"), "2020-01-01T00:00:00Z");
}

// Here the missing player was made by the login just before. Starting a new game as usual could
// repeat without end, making one more player on the server each time, so the flow holds instead.
TEST_F(SyncLoopTest, APlayerTheServerForgetsAsSoonAsItsLoginMadeItHoldsTheFlowInsteadOfSigningInAgainAndAgain) {
    constexpr std::int64_t made = 4242;
    // The id is fixed in advance because the data path contains it and must be held before the
    // login is made.
    routes.SetNextPlayerId(made);
    const std::string dataPath = hftest::FrameworkSyncRoutes::PlayerPath(made);
    server.http().Hold(dataPath);
    Connect("Continuous");
    ASSERT_TRUE(StepUntil([&] { return server.http().HeldCount(dataPath) == 1; }));
    routes.ForgetPlayer(made);
    server.http().Release(dataPath);
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    // Ten seconds leave room for further logins, so the count of one below is not just a check
    // made too soon.
    StepSeconds(10);
    ExpectLogContains("the server does not know the player its login has just made");
    EXPECT_EQ(sync->syncState(), SyncState::DisconnectedOnHold);
    EXPECT_EQ(routes.LoginCount(), 1u) << "no new player made while the flow holds";
    EXPECT_EQ(LMPlayerPrefs::GetValue("playerId", std::string()), std::to_string(made));

    // Back in the foreground the flow signs in with the player it has; the server has forgotten it,
    // so the game starts anew once, as for any player the server forgot.
    binder->GetInstance<GameResumedSignal>()->Dispatch(60.0f);
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    EXPECT_NE(LMPlayerPrefs::GetValue("playerId", std::string()), std::to_string(made));
    // At most three: the first login, the one with the forgotten id after the return, and the one
    // that makes a new player.
    EXPECT_LE(routes.LoginCount(), 3u);
}

TEST_F(SyncLoopTest, ALateLoginAfterTheStartUpWaitKeepsItsPlayerAndTheLoopGoesOn) {
    server.http().Hold(hftest::FrameworkSyncRoutes::kLoginPath);
    // The start-up wait is set to 2 seconds, and the 3 seconds stepped below pass it while the
    // login is still held.
    Connect("Continuous", 2);
    ASSERT_TRUE(StepUntil([&] { return server.http().HeldCount(hftest::FrameworkSyncRoutes::kLoginPath) == 1; }));
    StepSeconds(3);
    EXPECT_TRUE(sync->IsTimeOut());
    EXPECT_EQ(events, (std::vector<std::string>{"promise", "completed"})) << "start-up goes on without the server";
    server.http().Release(hftest::FrameworkSyncRoutes::kLoginPath);
    ASSERT_TRUE(StepUntil([&] { return LogContains("the login answered after the start-up wait"); }));
    EXPECT_FALSE(sync->IsTimeOut()) << "the late answer ends the time-out";
    const std::string issued = LMPlayerPrefs::GetValue("playerId", std::string("0"));
    EXPECT_NE(issued, "0") << "the late answer's player is kept";
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    EXPECT_EQ(routes.LoginCount(), 1u) << "no second login, so no second player on the server";
    EXPECT_EQ(LMPlayerPrefs::GetValue("playerId", std::string("0")), issued);
    // The signal was sent once when the wait ran out and once more when the data arrived, so
    // listeners must expect it twice in one start.
    EXPECT_EQ(std::count(events.begin(), events.end(), "completed"), 2);
}

TEST_F(SyncLoopTest, OnDemandSyncDataBeforeAnyLoginLogsInFetchesAndPushesOnce) {
    const std::int64_t id = KnownPlayer();
    // The first login is refused, so the flow is on hold without a token when SyncData is called.
    server.FailStatusNext(401);
    Connect("OnDemand");
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    const std::size_t before = server.http().RequestCount();
    shared->UpdateState("currencyState", R"({"coins":7})");
    // One call has to run the whole road: log in, fetch the player's data, then push. The three
    // requests are checked in that order, starting from the count taken just before.
    sync->SyncData();
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 1; }));
    const auto requests = server.http().Requests();
    // Stops the test here if there are too few requests, since the next lines index up to before +
    // 2.
    ASSERT_GE(requests.size(), before + 3);
    EXPECT_EQ(requests[before].path, hftest::FrameworkSyncRoutes::kLoginPath);
    EXPECT_EQ(requests[before + 1].method + requests[before + 1].path, "GET" + routes.PlayerPath(id));
    EXPECT_EQ(requests[before + 2].method + requests[before + 2].path, "POST" + routes.PlayerPath(id));
    EXPECT_EQ(routes.PlayerState(id, "currencyState").value()["coins"], 7);
    ASSERT_TRUE(StepUntil([&] { return StateSync("currencyState") == 0; }));
    // Held once logged in: SyncData only logs.
    sync->HandleErrorResponse(RequestResult::InternalServerError, "");
    sync->SyncData();
    ExpectLogContains("Sync Data was called before sync state is ready");
}

TEST_F(SyncLoopTest, AFullSyncResendsEveryStateBeforeTheCompletedSignal) {
    const std::int64_t id = KnownPlayer();
    shared->UpdateState("settingsState", R"({"music":false})");
    // Marks the saved row as already in step, so a normal push would leave it out. Finding it in
    // the push shows that the server's request for a full sync overrides the marks.
    shared->SetSyncStatus(SyncStatus::Outdated, SyncStatus::Updated);
    routes.RequestFullSync(id);
    Connect("OnDemand");
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 1; }));
    const SyncJson push = routes.Pushes()[0];
    // Both states must be in the same push, though neither is waiting to be sent.
    EXPECT_TRUE(push["playerData"].contains("settingsState"));
    EXPECT_TRUE(push["playerData"].contains("rewardState")) << "every state row goes, changed or not";
    ExpectLogContains("ModelSync - Running full sync");
    ASSERT_TRUE(StepUntil([&] { return StateSync("settingsState") == 0 && StateSync("rewardState") == 0; }));
    EXPECT_EQ(routes.PlayerState(id, "settingsState").value()["music"], false);
    // The order is read from the log, where the two steps leave one line each.
    const auto lines = LogMessages(engine::LogType::Log);
    const auto full = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("Running full sync") != std::string::npos; });
    const auto done = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Sending event OnModelSyncCompleted") != std::string::npos;
    });
    // Both iterators point into the same list, so the smaller one is the earlier line.
    EXPECT_LT(full, done);
}

TEST_F(SyncLoopTest, AFailedPushGivesItsRowsBackToTheNextPush) {
    const std::int64_t id = KnownPlayer();
    Connect("OnDemand");
    ASSERT_TRUE(WaitFor(SyncState::Connected));
    shared->UpdateState("rewardState", R"({"coins":80,"claimed":[]})");
    // Three failures in a row are needed to hold the flow; with fewer, a later attempt would
    // deliver the row.
    server.http().FailNext(routes.PlayerPath(id), 500, 3);
    sync->SyncData();
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    EXPECT_EQ(StateSync("rewardState"), 1) << "the row waits for the next push, not InProgress for ever";
    EXPECT_FALSE(routes.PlayerState(id, "rewardState").has_value());
    sync->RestartFlow(true);
    // The failed attempts were not recorded as pushes, so the one after the restart is the first.
    // Nothing calls SyncData again: the restarted flow sends the waiting row by itself.
    ASSERT_TRUE(StepUntil([&] { return routes.Pushes().size() == 1 && StateSync("rewardState") == 0; }));
    EXPECT_EQ(routes.PlayerState(id, "rewardState").value()["coins"], 80);
}

TEST_F(SyncLoopTest, VersionCheckAndUploadOutsideTheUploadScene) {
    // With the mode off the loop sends nothing of its own, so the requests seen here come from the
    // coroutines started by the test.
    Configure("Off");
    Make();
    auto runner = binder->GetInstance<IRoutineRunner>();
    runner->StartCoroutine(sync->TryGetVersion());
    ASSERT_TRUE(StepUntil([&] { return LogContains("HandleGetVersionResponse - no update required"); }));
    // Error code 17 in the answer to a version request stops the flow just as it does on a login,
    // even though no login took place.
    server.FailStatusNext(17, 1, R"({"error":{"code":17,"message":"update"}})");
    runner->StartCoroutine(sync->TryGetVersion());
    ASSERT_TRUE(WaitFor(SyncState::DisconnectedOnHold));
    EXPECT_EQ(sync->flowDisconnectReason(), FlowDisconnectReason::ClientUpdateStarted);
    // Taken after the version requests, so that the comparison at the end concerns the upload
    // alone.
    const std::size_t before = server.http().RequestCount();
    ItemRecord apple;
    apple.id = "apple";
    runner->StartCoroutine(sync->UploadConfig(apple));
    // A few frames let the coroutine run to its refusal; there is no answer to wait for.
    StepFrames(3);
    ExpectLogContains("Uploading is only allowed from upload scene & in vexa editor");
    EXPECT_EQ(server.http().RequestCount(), before);
}

} // namespace
} // namespace fw::testdata
