// The socket connector through the facade, against the local game server: presence between two
// players, closes, time-outs and the records of status events.

#include "online/client/NakamaConnector.h"
#include "online/client/NakamaReceivedStatusInfo.h"
#include "online/client/tests/RpcServerSupport.h"
#include "runtime/gameserver/Socket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using online::ResultStatus;

// Drives the facade's socket calls from sign-in through connect, requests and close, and compares
// the answered records with what the local server counted. The player signed in through
// SignInPreferred is the one the facade connects; a second player needs a connector of its own.
// Events can arrive on the socket thread, so the tests share their results with it through a mutex
// or an atomic and step frames until the expected state shows. The last two tests use no server:
// one fills a status record by hand, the other calls the facade before any setup.
class SocketConnectorTest : public rpctest::LocalServerFixture {
protected:
    online::NakamaConnector& Connector() {
        // static_cast checks nothing at run time, so this holds only while the server was set up
        // with a NakamaConnector.
        return static_cast<online::NakamaConnector&>(*Manager().Server().Connector());
    }
};

TEST_F(SocketConnectorTest, CallsBeforeAConnectFindNoSocketAndSendNothing) {
    // Signed in but never connected: a session exists, so the refusals below come from the missing
    // socket alone.
    SignInPreferred("device-sock-0001");
    std::vector<std::shared_ptr<online::IResultInfo>> refused = {
        Await(Manager().FollowUsersAsync({"someone"})), Await(Manager().UnfollowUsersAsync({"someone"})),
        Await(Manager().UpdateStatusAsync("{}")),       Await(Manager().DisconnectAsync()),
        Await(Manager().JoinRoomAsync("room")),
    };
    for (const auto& record : refused) {
        EXPECT_EQ(record->Status(), ResultStatus::Faulted);
        EXPECT_EQ(record->Message(), "socket is NOT initialized");
    }
    EXPECT_FALSE(handler->With("NakamaConnector->FollowUsersAsync: socket is NOT initialized").empty());
    // No handshake was even tried: a refused request must not open a connection by itself.
    EXPECT_EQ(server->Faults().CallCount("GET /ws"), 0);
    EXPECT_FALSE(Manager().IsConnected());
}

TEST_F(SocketConnectorTest, PresenceOfAFollowedPlayerArrivesOnTheSocketThread) {
    auto alice = SignIn("device-sock-0002");
    auto bob = SignInPreferred("device-sock-0003");
    // Guards events and raisedOn, which the callback writes on the socket thread while this thread
    // polls them.
    std::mutex mutex;
    std::vector<std::shared_ptr<online::IServerReceivedStatusInfo>> events;
    std::thread::id raisedOn;
    Manager().SubscribeReceivedStatusInfo([&](std::shared_ptr<online::IServerReceivedStatusInfo> info) {
        std::lock_guard lock(mutex);
        raisedOn = std::this_thread::get_id();
        events.push_back(info);
    });
    auto connected = Await(Manager().ConnectAsync(true));
    ASSERT_EQ(connected->Status(), ResultStatus::Completed) << connected->ToString();
    EXPECT_TRUE(Manager().IsConnected());
    auto socket = Connector().Socket();
    // Connecting again sends nothing and keeps the socket.
    EXPECT_EQ(Await(Manager().ConnectAsync(true))->Status(), ResultStatus::Completed);
    EXPECT_EQ(Connector().Socket(), socket);
    EXPECT_EQ(server->SocketCount(bob->UserId()), 1);

    auto follow = Await(Manager().FollowUsersAsync({alice->UserId()}));
    ASSERT_EQ(follow->Status(), ResultStatus::Completed) << follow->ToString();
    // Alice is followed before she is online, so the list is present but empty. The same call
    // further down, after she has published, returns one entry.
    ASSERT_TRUE(follow->Follows().has_value());
    EXPECT_TRUE(follow->Follows()->empty());

    // Alice comes online on a connector of her own and publishes a status.
    auto aliceConnector = std::make_shared<online::NakamaConnector>(Manager().Server());
    // Alice's session is passed explicitly, because the preferred one is bob's and his facade
    // connection must stay as it is.
    ASSERT_EQ(Await(aliceConnector->ConnectAsync(true, alice))->Status(), ResultStatus::Completed);
    ASSERT_EQ(Await(aliceConnector->UpdateStatusAsync(R"({"look":"red"})"))->Status(),
              ResultStatus::Completed);
    // Polled from this thread, so it takes the lock on each call. User and text must both match in
    // one join: a join of alice with another status does not count, and the search goes on.
    auto joinedWith = [&](const std::string& text) {
        std::lock_guard lock(mutex);
        for (const auto& event : events) {
            // An event without joins counts as an empty list. value_or returns the list by value,
            // and the range-for keeps that temporary alive for the loop.
            for (const auto& join :
                 event->Joins().value_or(online::IServerReceivedStatusInfo::StatusInfos{})) {
                if (join->UserId() == std::optional<std::string>(alice->UserId()) &&
                    join->Status() == std::optional<std::string>(text)) {
                    return true;
                }
            }
        }
        return false;
    };
    ASSERT_TRUE(StepUntil([&] { return joinedWith(R"({"look":"red"})"); }));
    {
        // The lock has a scope of its own so that it is released before the next Await; held
        // longer, it would block the callback on the socket thread.
        std::lock_guard lock(mutex);
        EXPECT_NE(raisedOn, std::this_thread::get_id());
    }
    auto again = Await(Manager().FollowUsersAsync({alice->UserId()}));
    ASSERT_EQ(again->Follows()->size(), 1u);
    EXPECT_EQ(again->Follows()->at(0)->Status(), std::optional<std::string>(R"({"look":"red"})"));
    EXPECT_EQ(Await(Manager().UnfollowUsersAsync({alice->UserId()}))->Status(), ResultStatus::Completed);

    auto disconnected = Await(Manager().DisconnectAsync());
    EXPECT_EQ(disconnected->Status(), ResultStatus::Completed);
    EXPECT_FALSE(Manager().IsConnected());
    EXPECT_EQ(Connector().Socket(), nullptr);
    Await(aliceConnector->DisconnectAsync());
    // No token reaches the log.
    const std::string text = handler->AllText();
    EXPECT_EQ(text.find(bob->Session()->AuthToken()), std::string::npos);
}

TEST_F(SocketConnectorTest, AServerCloseRaisesClosedOnceAndTheNextConnectMakesANewSocket) {
    auto player = SignInPreferred("device-sock-0004");
    std::atomic<int> closed{0};
    // Subscribed once, before the first connect. The count still reaches 2 after the reconnect
    // below, so a subscription must outlive the socket it was made for.
    Manager().SubscribeConnectionClosed([&] { ++closed; });
    ASSERT_EQ(Await(Manager().ConnectAsync(true))->Status(), ResultStatus::Completed);
    auto first = Connector().Socket();
    EXPECT_EQ(server->CloseSockets(player->UserId()), 1);
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }));
    EXPECT_FALSE(Manager().IsConnected());
    EXPECT_EQ(Connector().Socket(), nullptr);
    EXPECT_EQ(Await(Manager().UpdateStatusAsync("{}"))->Message(), "socket is NOT initialized");

    ASSERT_EQ(Await(Manager().ConnectAsync(true))->Status(), ResultStatus::Completed);
    EXPECT_NE(Connector().Socket(), first);
    // Reading the connection from the main thread while the socket thread drops it is guarded.
    EXPECT_GE(server->DropSockets(player->UserId()), 1);
    EXPECT_TRUE(StepUntil([&] {
        Manager().IsConnected();
        return closed == 2;
    }));
}

TEST_F(SocketConnectorTest, AFollowTheServerLeavesUnansweredFailsAfterTheTimeOut) {
    auto player = SignInPreferred("device-sock-0005");
    ASSERT_EQ(Await(Manager().ConnectAsync(true))->Status(), ResultStatus::Completed);
    server->Faults().SwallowSocketRequest("status_follow");
    auto follow = Manager().FollowUsersAsync({player->UserId()});
    // The request must have reached the server before the clock moves; moved earlier, the time
    // could pass before the request began to wait for its answer.
    ASSERT_TRUE(StepUntil([&] { return server->Faults().CallCount("WS status_follow") == 1; }));
    // Still pending after two frames, so the failure below is caused by the clock and not by the
    // missing answer alone.
    StepFrames(2);
    EXPECT_FALSE(follow.IsCompleted());
    // Exactly the client's own time-out, read from the client so that the test follows a changed
    // setting, and no real time is spent waiting.
    clock->Advance(Manager().Server().Client()->Timeout());
    auto timedOut = Await(follow);
    EXPECT_EQ(timedOut->Status(), ResultStatus::Faulted);
    auto codes = std::dynamic_pointer_cast<online::INakamaResultInfo>(timedOut);
    EXPECT_EQ(codes->StatusCode(), static_cast<int>(gameserver::SocketErrorCode::RequestTimeout));
    EXPECT_NE(timedOut->Message().find("<RequestTimeout>"), std::string::npos) << timedOut->Message();
    // A time-out fails one request and leaves the connection up; the second half of the test goes
    // on with this same socket.
    EXPECT_TRUE(Manager().IsConnected());

    // A connection cut in the middle of a request fails it and closes the socket.
    std::atomic<int> closed{0};
    Manager().SubscribeConnectionClosed([&] { ++closed; });
    server->Faults().CutSocketOnRequest("status_update");
    auto cut = Await(Manager().UpdateStatusAsync("{}"));
    EXPECT_EQ(cut->Status(), ResultStatus::Faulted);
    // The failed record and the closed event are separate signals, and the event may come some
    // frames after the record.
    ASSERT_TRUE(StepUntil([&] { return closed == 1; }));
    EXPECT_FALSE(Manager().IsConnected());
}

TEST(SocketStatusRecordTest, AnEventKeepsItsJoinsAndLeavesInOrder) {
    gameserver::StatusPresenceEvent event;
    for (const char* user : {"u-1", "u-2"}) {
        gameserver::UserPresence presence;
        presence.user_id = user;
        presence.status = std::string("status of ") + user;
        event.joins.push_back(presence);
    }
    gameserver::UserPresence left;
    // The status is not set here, yet the record answers a present, empty text for it and not
    // nullopt.
    left.user_id = "u-3";
    event.leaves.push_back(left);
    online::NakamaReceivedStatusInfo info;
    EXPECT_FALSE(info.Joins().has_value());
    info.set_ApiObject(event);
    ASSERT_EQ(info.Joins()->size(), 2u);
    EXPECT_EQ(info.Joins()->at(0)->UserId(), std::optional<std::string>("u-1"));
    EXPECT_EQ(info.Joins()->at(1)->Status(), std::optional<std::string>("status of u-2"));
    ASSERT_EQ(info.Leaves()->size(), 1u);
    EXPECT_EQ(info.Leaves()->at(0)->Status(), std::optional<std::string>("")); // published nothing
    EXPECT_NE(info.ToString().find("_apiObject: "), std::string::npos);
    // The lists follow the object that is set now: taking it away makes both unset again, which
    // differs from an event with empty lists.
    info.set_ApiObject(std::nullopt);
    EXPECT_FALSE(info.Joins().has_value());
    EXPECT_FALSE(info.Leaves().has_value());
}

// Built on the plain engine fixture without a local server, so nothing has called Setup when the
// test begins.
class SocketBeforeSetupTest : public hftest::EngineFixture {};

TEST_F(SocketBeforeSetupTest, SocketCallsBeforeSetupAnswerAFaultedRecordAndRefuseSubscriptions) {
    auto* manager = online::BaaSManager::Instance();
    EXPECT_FALSE(manager->IsConnected());
    EXPECT_EQ(manager->ConnectAsync(true).Result()->Message(), "client is NOT initialized");
    EXPECT_EQ(manager->FollowUsersAsync({"u"}).Result()->Message(), "client is NOT initialized");
    EXPECT_EQ(manager->JoinRoomAsync("r").Result()->Status(), online::ResultStatus::Faulted);
    EXPECT_EQ(manager->SubscribeConnectionClosed([] {}), 0u);
    int called = 0;
    // A plain int is enough for the count: the callback has run by the time UpdateStatus returns,
    // which the check below relies on, since no frame is stepped.
    manager->UpdateStatus("{}", [&](std::shared_ptr<online::IServerUpdateStatusInfo> info) {
        EXPECT_EQ(info->Message(), "client is NOT initialized");
        ++called;
    });
    EXPECT_EQ(called, 1);
}

} // namespace
