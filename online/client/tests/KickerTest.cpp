// The other-device kick-out: which kick infos sign a device out, what listening and logging in send,
// and two devices of one account against the local game server.

#include "online/client/Kicker.h"
#include "online/client/NakamaConnector.h"
#include "online/client/tests/KickTestSupport.h"
#include "online/client/tests/RpcServerSupport.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

using kicktest::FakeConnector;
using kicktest::TestKickInfo;
using KickerOf = online::Kicker<TestKickInfo>;

constexpr const char* kKickUser = "user-1";

std::string KickJson(const std::string& device) {
    return R"({"deviceId":")" + device + R"(","deviceName":"Phone"})";
}

// The kick infos a kicker raised, from whichever thread.
struct KickLog {
    void Attach(KickerOf& kicker) {
        kicker.SubscribeOtherLogin([this](const TestKickInfo& info) {
            std::lock_guard lock(mutex);
            devices.push_back(info.deviceId);
        });
        kicker.SubscribeListenInterrupted([this] {
            std::lock_guard lock(mutex);
            ++interrupted;
        });
    }
    std::vector<std::string> Devices() {
        std::lock_guard lock(mutex);
        return devices;
    }
    int Interrupted() {
        std::lock_guard lock(mutex);
        return interrupted;
    }
    std::mutex mutex;
    std::vector<std::string> devices;
    int interrupted = 0;
};

class KickerTest : public hftest::EngineFixture {
protected:
    void SetUp() override {
        hftest::EngineFixture::SetUp();
        handler = std::make_shared<baastest::RecordingLogHandler>();
        online::BaaSManager::Instance()->Logger().set_LogHandler(handler);
        online::BaaSManager::Instance()->Logger().set_FilterLevel(online::LogLevel::Verbose);
    }

    std::unique_ptr<KickerOf> MakeKicker() {
        auto kicker = std::make_unique<KickerOf>(kKickUser, TestKickInfo("device-A", "Phone"));
        kicker->set_Connector(fake);
        return kicker;
    }

    bool Run(const async::Task<bool>& task) {
        EXPECT_TRUE(task.IsCompleted()); // the fake answers at once
        return task.IsCompletedSuccessfully() && task.Result();
    }

    std::shared_ptr<FakeConnector> fake = std::make_shared<FakeConnector>();
    std::shared_ptr<baastest::RecordingLogHandler> handler;
};

TEST_F(KickerTest, OnlyAnotherDeviceOfTheOwnUserSignsThisOneOut) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> joins;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"another user, then the own user on device C",
         {{"user-2", KickJson("B")}, {kKickUser, KickJson("C")}},
         {"C"}},
        {"the own kick info coming back", {{kKickUser, KickJson("device-A")}}, {}},
        {"two other devices: the first only",
         {{kKickUser, KickJson("B")}, {kKickUser, KickJson("C")}},
         {"B"}},
        {"an own session without a kick info", {{kKickUser, ""}}, {}},
        {"a kick info without device id", {{kKickUser, KickJson("")}}, {}},
        {"a status that is no kick info", {{kKickUser, "away"}}, {}},
    };
    for (const Case& c : cases) {
        fake = std::make_shared<FakeConnector>();
        auto kicker = MakeKicker();
        KickLog log;
        log.Attach(*kicker);
        EXPECT_TRUE(Run(kicker->ListenAsync())) << c.name;
        fake->RaiseJoins(c.joins);
        EXPECT_EQ(log.Devices(), c.raised) << c.name;
    }
    EXPECT_FALSE(handler->With("Kicker->IsOtherKickerInfo: no device id").empty());
    EXPECT_FALSE(handler->With("Kicker->IsOtherKickerInfo: current device, ignore").empty());
    // Device ids are shown masked.
    EXPECT_FALSE(handler->With("Kicker->ReceiveKickInfo: received kick info json: ").empty());
    for (const auto& line : handler->Lines()) {
        EXPECT_EQ(line.message.find("device-A"), std::string::npos) << line.message;
    }
}

TEST_F(KickerTest, ListeningNeedsTheFollowAndTheAccountsRoom) {
    const struct {
        const char* failing;
        bool listening;
    } cases[] = {{"", true}, {"JoinRoom", false}, {"Follow", false}, {"Connect", false}};
    for (const auto& c : cases) {
        fake = std::make_shared<FakeConnector>();
        fake->failing[c.failing] = true;
        auto kicker = MakeKicker();
        EXPECT_EQ(Run(kicker->ListenAsync()), c.listening) << c.failing;
    }
}

TEST_F(KickerTest, LoggingInSendsTheKickInfoAsStatusAndToTheRoom) {
    auto kicker = MakeKicker();
    // Not connected: nothing goes out.
    EXPECT_FALSE(Run(kicker->LoginSelfAsync()));
    EXPECT_TRUE(fake->statuses.empty());
    EXPECT_TRUE(fake->roomMessages.empty());

    ASSERT_TRUE(Run(kicker->ListenAsync()));
    EXPECT_TRUE(Run(kicker->LoginSelfAsync()));
    const std::vector<std::string> sent = {R"({"deviceId":"device-A","deviceName":"Phone"})"};
    EXPECT_EQ(fake->statuses, sent);
    EXPECT_EQ(fake->roomMessages, sent);

    // A room that can't be written makes the log-in fail, though the status went out.
    fake->failing["WriteRoomMessage"] = true;
    EXPECT_FALSE(Run(kicker->LoginSelfAsync()));
}

TEST_F(KickerTest, RoomMessagesOfTheAccountSignOutOnceWhicheverWayTheyCome) {
    auto kicker = MakeKicker();
    KickLog log;
    log.Attach(*kicker);
    ASSERT_TRUE(Run(kicker->ListenAsync()));
    fake->RaiseRoomMessage("other-room", kKickUser, KickJson("B"));
    fake->RaiseRoomMessage(kKickUser, "user-2", KickJson("B"));
    fake->RaiseRoomMessage(kKickUser, kKickUser, KickJson("device-A"));
    EXPECT_TRUE(log.Devices().empty());
    fake->RaiseRoomMessage(kKickUser, kKickUser, KickJson("B"));
    fake->RaiseJoins({{kKickUser, KickJson("B")}}); // the same log-in heard as status too
    EXPECT_EQ(log.Devices(), std::vector<std::string>{"B"});
    fake->RaiseRoomMessage(kKickUser, kKickUser, KickJson("C"));
    EXPECT_EQ(log.Devices(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(KickerTest, EveryLogInOfTheOtherDeviceSignsOutWhileThisOneKeepsListening) {
    // Each delivery: 'S' the status, 'R' the room message, all with device B's same kick info.
    // One log-in reaches this device once by each way, in either order.
    const struct {
        const char* deliveries;
        int raised;
    } cases[] = {
        {"SR", 1},     // one log-in, both ways
        {"RS", 1},     // the room message first
        {"SRSR", 2},   // a second log-in while listening
        {"SRRS", 2},   // the second log-in's room message ahead of its status
        {"SRSRSR", 3}, // a third
        {"RRR", 3},    // a server that sends no status of the own user: every room message
        {"SSS", 3},    // only the status way
    };
    for (const auto& c : cases) {
        fake = std::make_shared<FakeConnector>();
        auto kicker = MakeKicker();
        KickLog log;
        log.Attach(*kicker);
        ASSERT_TRUE(Run(kicker->ListenAsync()));
        for (const char* way = c.deliveries; *way; ++way) {
            if (*way == 'S') {
                fake->RaiseJoins({{kKickUser, KickJson("B")}});
            } else {
                fake->RaiseRoomMessage(kKickUser, kKickUser, KickJson("B"));
            }
        }
        EXPECT_EQ(log.Devices(), std::vector<std::string>(c.raised, "B")) << c.deliveries;
    }

    // Listening again forgets what was heard: the twin of a log-in heard before is new again.
    auto kicker = MakeKicker();
    KickLog log;
    log.Attach(*kicker);
    ASSERT_TRUE(Run(kicker->ListenAsync()));
    fake->RaiseJoins({{kKickUser, KickJson("B")}});
    ASSERT_TRUE(Run(kicker->ListenAsync()));
    fake->RaiseRoomMessage(kKickUser, kKickUser, KickJson("B"));
    EXPECT_EQ(log.Devices(), (std::vector<std::string>{"B", "B"}));
}

TEST_F(KickerTest, AClosedConnectionInterruptsOnlyWhileListening) {
    auto kicker = MakeKicker();
    KickLog log;
    log.Attach(*kicker);
    EXPECT_TRUE(Run(kicker->ListenAsync()));
    fake->RaiseClosed();
    EXPECT_EQ(log.Interrupted(), 1);
    // Listening again after the close joins the room again.
    EXPECT_TRUE(Run(kicker->ListenAsync()));
    EXPECT_EQ(fake->calls["JoinRoom"], 2);
    EXPECT_TRUE(Run(kicker->UnlistenAsync()));
    EXPECT_EQ(fake->calls["LeaveRoom"], 1);
    EXPECT_EQ(fake->Handlers(), 0u);
    fake->RaiseClosed();
    EXPECT_EQ(log.Interrupted(), 1);

    auto disposed = MakeKicker();
    KickLog disposedLog;
    disposedLog.Attach(*disposed);
    EXPECT_TRUE(Run(disposed->ListenAsync()));
    disposed->Dispose();
    EXPECT_EQ(fake->Handlers(), 0u);
    EXPECT_EQ(fake->calls["Disconnect"], 2);
    EXPECT_EQ(fake->calls["Unfollow"], 1); // Dispose unfollows nothing
}

class KickLocalServerTest : public rpctest::LocalServerFixture {};

TEST_F(KickLocalServerTest, TheDeviceThatLogsInLastSignsTheEarlierOneOut) {
    auto account = SignInPreferred("device-kick-0001");
    // Device A listens through the facade's connector, device B through a connector of its own;
    // both hold a session of the same account.
    KickerOf deviceA(account->UserId(), TestKickInfo("derived-A-0001", "Phone A"));
    auto connectorB = std::make_shared<online::NakamaConnector>(Manager().Server());
    KickerOf deviceB(account->UserId(), TestKickInfo("derived-B-0002", "Phone B"));
    deviceB.set_Connector(connectorB);
    KickLog logA;
    KickLog logB;
    logA.Attach(deviceA);
    logB.Attach(deviceB);

    EXPECT_TRUE(Await(deviceA.ListenAsync()));
    EXPECT_TRUE(Await(deviceB.ListenAsync()));
    EXPECT_EQ(server->Rooms().Members(account->UserId()).size(), 2u);
    EXPECT_TRUE(Await(deviceB.LoginSelfAsync()));
    ASSERT_TRUE(StepUntil([&] { return !logA.Devices().empty(); }));
    EXPECT_EQ(logA.Devices(), std::vector<std::string>{"derived-B-0002"});
    // B's own kick info comes back to B and is ignored; the server keeps the status published.
    EXPECT_TRUE(logB.Devices().empty());
    EXPECT_EQ(server->Presences().OnlineSessions(account->UserId()).size(), 2u);

    // The server closes A's socket: A's listening is interrupted; B is gone after unlistening.
    EXPECT_TRUE(Await(deviceB.UnlistenAsync()));
    EXPECT_FALSE(connectorB->IsConnected());
    EXPECT_GE(server->CloseSockets(account->UserId()), 1);
    ASSERT_TRUE(StepUntil([&] { return logA.Interrupted() == 1; }));
    EXPECT_EQ(logB.Interrupted(), 0);
    deviceA.Dispose();
}

TEST_F(KickLocalServerTest, TheListeningDeviceIsSignedOutByEachLaterLogInOfTheOther) {
    auto account = SignInPreferred("device-kick-0003");
    KickerOf deviceA(account->UserId(), TestKickInfo("derived-A-0004", "Phone A"));
    auto connectorB = std::make_shared<online::NakamaConnector>(Manager().Server());
    KickerOf deviceB(account->UserId(), TestKickInfo("derived-B-0005", "Phone B"));
    deviceB.set_Connector(connectorB);
    KickLog logA;
    logA.Attach(deviceA);
    ASSERT_TRUE(Await(deviceA.ListenAsync()));
    ASSERT_TRUE(Await(deviceB.ListenAsync()));

    // A stays listening (its owner decided to keep this device) while B logs in again and again
    // with the same kick info: every log-in reaches A.
    for (std::size_t login = 1; login <= 3; ++login) {
        EXPECT_TRUE(Await(deviceB.LoginSelfAsync())) << login;
        ASSERT_TRUE(StepUntil([&] { return logA.Devices().size() >= login; })) << login;
    }
    // The server keeps B's status published and both devices in the account's room.
    EXPECT_EQ(server->Rooms().Members(account->UserId()).size(), 2u);
    EXPECT_TRUE(Await(deviceB.UnlistenAsync()));
    EXPECT_EQ(logA.Devices(), std::vector<std::string>(3, "derived-B-0005"));
    deviceA.Dispose();
}

TEST_F(KickLocalServerTest, AnUnansweredFollowEndsListeningWithFalse) {
    SignInPreferred("device-kick-0002");
    KickerOf kicker(Manager().PreferredAuthInfo()->UserId(), TestKickInfo("derived-C-0003", "Phone C"));
    server->Faults().SwallowSocketRequest("status_follow");
    auto listen = kicker.ListenAsync();
    ASSERT_TRUE(StepUntil([&] { return server->Faults().CallCount("WS status_follow") == 1; }));
    clock->Advance(Manager().Server().Client()->Timeout());
    EXPECT_FALSE(Await(listen));
    kicker.Dispose();
}

} // namespace
