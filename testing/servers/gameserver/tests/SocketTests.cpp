#include <algorithm>
#include <cctype>

#include <gtest/gtest.h>

#include "testing/servers/gameserver/LocalGameServer.h"
#include "testing/servers/gameserver/tests/TestClients.h"

namespace gameserver::local::testing {
namespace {

using nlohmann::json;

bool IsPresenceEvent(const json& m) {
    return m.is_object() && m.contains("status_presence_event");
}

class SocketTest : public ::testing::Test {
protected:
    std::unique_ptr<LocalGameServer> server = LocalGameServer::Start(LocalGameServerOptions(kServerKey));
    Api api{server->Port()};
    Login alice = api.Device("device-sock-alice", "alice");
    Login bob = api.Device("device-sock-bob", "bob");
};

TEST_F(SocketTest, RefusesConnectionsWithoutAValidSession) {
    TestSocket socket;
    EXPECT_FALSE(socket.Connect(server->Port(), "not-a-token"));
    TestSocket refresh;
    EXPECT_FALSE(refresh.Connect(server->Port(), alice.refreshToken));
    EXPECT_EQ(server->SocketCount(), 0);

    // The refusal is an HTTP answer with the protocol's error body.
    httplib::Client http("127.0.0.1", server->Port());
    http.set_read_timeout(kWait);
    auto refused =
        http.Get("/ws?lang=en&status=true&token=bad", {{"Connection", "Upgrade"},
                                                       {"Upgrade", "websocket"},
                                                       {"Sec-WebSocket-Version", "13"},
                                                       {"Sec-WebSocket-Key", "dGhlIHNhbXBsZSBub25jZQ=="}});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(json::parse(refused->body)["code"], 16);
}

TEST_F(SocketTest, FollowersSeeJoinsUpdatesAndLeaves) {
    TestSocket bobSocket;
    ASSERT_TRUE(bobSocket.Connect(server->Port(), bob.token));
    auto none = bobSocket.Request({{"status_follow", {{"user_ids", {alice.userId}}}}});
    ASSERT_TRUE(none);
    EXPECT_TRUE((*none)["status"]["presences"].empty());

    auto aliceSocket = std::make_unique<TestSocket>();
    ASSERT_TRUE(aliceSocket->Connect(server->Port(), alice.token));
    auto joined = bobSocket.WaitFor(IsPresenceEvent);
    ASSERT_TRUE(joined);
    json join = (*joined)["status_presence_event"]["joins"];
    ASSERT_EQ(join.size(), 1u);
    EXPECT_EQ(join[0]["user_id"], alice.userId);
    EXPECT_EQ(join[0]["username"], "alice");
    std::string aliceSession = join[0]["session_id"];
    EXPECT_FALSE(aliceSession.empty());

    ASSERT_TRUE(aliceSocket->Request({{"status_update", {{"status", "riding"}}}}));
    auto updated = bobSocket.WaitFor(IsPresenceEvent);
    ASSERT_TRUE(updated);
    EXPECT_EQ((*updated)["status_presence_event"]["joins"][0]["status"], "riding");
    EXPECT_EQ((*updated)["status_presence_event"]["joins"][0]["session_id"], aliceSession);

    // A later follower gets the current presence in the answer.
    TestSocket carolSocket;
    Login carol = api.Device("device-sock-carol", "carol");
    ASSERT_TRUE(carolSocket.Connect(server->Port(), carol.token));
    auto current = carolSocket.Request({{"status_follow", {{"user_ids", {alice.userId}}}}});
    ASSERT_TRUE(current);
    ASSERT_EQ((*current)["status"]["presences"].size(), 1u);
    EXPECT_EQ((*current)["status"]["presences"][0]["status"], "riding");

    aliceSocket.reset(); // closes the connection
    auto left = bobSocket.WaitFor(IsPresenceEvent);
    ASSERT_TRUE(left);
    ASSERT_EQ((*left)["status_presence_event"]["leaves"].size(), 1u);
    EXPECT_EQ((*left)["status_presence_event"]["leaves"][0]["session_id"], aliceSession);
    EXPECT_TRUE((*left)["status_presence_event"]["joins"].empty());
}

TEST_F(SocketTest, AFollowIgnoresTheSessionsOwnUserId) {
    TestSocket bobSocket;
    ASSERT_TRUE(bobSocket.Connect(server->Port(), bob.token));
    TestSocket first;
    ASSERT_TRUE(first.Connect(server->Port(), alice.token));
    Login again = api.Device("device-sock-alice"); // the same account, logged in anew
    TestSocket second;
    ASSERT_TRUE(second.Connect(server->Port(), again.token));
    ASSERT_TRUE(second.Request({{"status_update", {{"status", "on the second device"}}}}));

    struct Case {
        const char* name;
        std::vector<std::string> follow;
        std::vector<std::string> presentUsers; // of the answer's presences
    };
    const Case cases[] = {
        {"only oneself", {alice.userId}, {}},
        {"oneself and another", {alice.userId, bob.userId}, {bob.userId}},
    };
    for (const Case& c : cases) {
        auto answer = first.Request({{"status_follow", {{"user_ids", c.follow}}}});
        ASSERT_TRUE(answer) << c.name;
        ASSERT_TRUE((*answer)["status"].is_object()) << c.name << ": the follow completes";
        std::vector<std::string> users;
        for (const json& p : (*answer)["status"].value("presences", json::array())) {
            users.push_back(p["user_id"]);
        }
        EXPECT_EQ(users, c.presentUsers) << c.name;
    }
    EXPECT_FALSE(
        (*first.Request({{"status_follow", {{"user_ids", {alice.userId}}}}}))["status"].contains("presences"))
        << "no presences: the list is left out";

    // The account's other session comes and goes unheard.
    ASSERT_TRUE(second.Request({{"status_update", {{"status", "changed"}}}}));
    second.Close();
    Login third = api.Device("device-sock-alice");
    TestSocket thirdSocket;
    ASSERT_TRUE(thirdSocket.Connect(server->Port(), third.token));
    ASSERT_TRUE(thirdSocket.Request({{"ping", json::object()}}));
    ASSERT_TRUE(first.Request({{"ping", json::object()}}));
    EXPECT_FALSE(first.WaitFor(IsPresenceEvent, std::chrono::milliseconds(0)));
}

TEST_F(SocketTest, RefusesIdsThatAreNoUuidsAndOverlongStatuses) {
    TestSocket socket;
    ASSERT_TRUE(socket.Connect(server->Port(), alice.token));
    struct Case {
        const char* name;
        json message;
        int errorCode; // 0: answered without error
    };
    const std::string uuidUpper = [&] {
        std::string id = bob.userId;
        std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return std::toupper(c); });
        return id;
    }();
    const Case cases[] = {
        {"follow a username", {{"status_follow", {{"user_ids", {"bob"}}}}}, 3},
        {"follow a uuid without dashes",
         {{"status_follow", {{"user_ids", {"0123456789abcdef0123456789abcdef"}}}}},
         3},
        {"follow a good id and a bad one", {{"status_follow", {{"user_ids", {bob.userId, "x"}}}}}, 3},
        {"unfollow a bad id", {{"status_unfollow", {{"user_ids", {"not-a-uuid"}}}}}, 3},
        {"follow a uuid in capitals", {{"status_follow", {{"user_ids", {uuidUpper}}}}}, 0},
        {"status at the limit", {{"status_update", {{"status", std::string(2048, 's')}}}}, 0},
        {"status over the limit", {{"status_update", {{"status", std::string(2049, 's')}}}}, 3},
    };
    for (const Case& c : cases) {
        auto answer = socket.Request(c.message);
        ASSERT_TRUE(answer) << c.name;
        EXPECT_EQ(answer->contains("error") ? (*answer)["error"]["code"].get<int>() : 0, c.errorCode)
            << c.name;
    }
    // The refused status did not replace the one before.
    ASSERT_EQ(server->Presences().OnlineSessions(alice.userId).size(), 1u);
    EXPECT_EQ(server->Presences().OnlineSessions(alice.userId)[0].status, std::string(2048, 's'));
}

TEST_F(SocketTest, UnfollowStopsEventsAndHiddenSessionsStayQuiet) {
    TestSocket bobSocket;
    ASSERT_TRUE(bobSocket.Connect(server->Port(), bob.token));
    ASSERT_TRUE(bobSocket.Request({{"status_follow", {{"user_ids", {alice.userId}}}}}));

    TestSocket hidden;
    ASSERT_TRUE(hidden.Connect(server->Port(), alice.token, /*appearOnline=*/false));
    ASSERT_TRUE(hidden.Request({{"ping", json::object()}}));
    ASSERT_TRUE(bobSocket.Request({{"ping", json::object()}}));
    ASSERT_TRUE(bobSocket.Request({{"status_unfollow", {{"user_ids", {alice.userId}}}}}));
    ASSERT_TRUE(hidden.Request({{"status_update", {{"status", "now visible"}}}}));
    // Anything the update sent Bob would be queued before the answer to his next request.
    ASSERT_TRUE(bobSocket.Request({{"ping", json::object()}}));
    EXPECT_FALSE(bobSocket.WaitFor(IsPresenceEvent, std::chrono::milliseconds(0)));
}

TEST_F(SocketTest, BadMessagesGetErrorEnvelopes) {
    TestSocket socket;
    ASSERT_TRUE(socket.Connect(server->Port(), alice.token));
    auto unknown = socket.Request({{"match_create", json::object()}});
    ASSERT_TRUE(unknown);
    EXPECT_EQ((*unknown)["error"]["code"], 1);
    auto bad = socket.Request({{"status_follow", {{"user_ids", "not a list"}}}});
    ASSERT_TRUE(bad);
    EXPECT_EQ((*bad)["error"]["code"], 3);
    socket.Send("not json at all");
    auto garbled = socket.WaitFor([](const json& m) { return m.is_object() && m.contains("error"); });
    ASSERT_TRUE(garbled);
    // The connection survives bad input.
    EXPECT_TRUE(socket.Request({{"ping", json::object()}}));
}

TEST_F(SocketTest, DroppedSocketsCloseAndLeaveAtOnce) {
    TestSocket bobSocket;
    ASSERT_TRUE(bobSocket.Connect(server->Port(), bob.token));
    ASSERT_TRUE(bobSocket.Request({{"status_follow", {{"user_ids", {alice.userId}}}}}));
    TestSocket aliceSocket;
    ASSERT_TRUE(aliceSocket.Connect(server->Port(), alice.token));
    ASSERT_TRUE(bobSocket.WaitFor(IsPresenceEvent));

    EXPECT_EQ(server->DropSockets(alice.userId), 1);
    EXPECT_EQ(server->SocketCount(alice.userId), 0);
    EXPECT_TRUE(server->Presences().OnlineSessions(alice.userId).empty());
    EXPECT_TRUE(aliceSocket.WaitClosed());
    EXPECT_EQ(aliceSocket.closeCode(), 0) << "a drop sends no close frame";
    auto left = bobSocket.WaitFor(IsPresenceEvent);
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["status_presence_event"]["leaves"][0]["user_id"], alice.userId);
    EXPECT_EQ(server->SocketCount(bob.userId), 1);
}

TEST_F(SocketTest, ClosedSocketsGetTheCloseFrameAndLeave) {
    TestSocket bobSocket;
    ASSERT_TRUE(bobSocket.Connect(server->Port(), bob.token));
    ASSERT_TRUE(bobSocket.Request({{"status_follow", {{"user_ids", {alice.userId}}}}}));
    TestSocket aliceSocket;
    ASSERT_TRUE(aliceSocket.Connect(server->Port(), alice.token));
    ASSERT_TRUE(bobSocket.WaitFor(IsPresenceEvent));

    EXPECT_EQ(server->CloseSockets(alice.userId, 4001, "signed in elsewhere"), 1);
    ASSERT_TRUE(aliceSocket.WaitClosed());
    EXPECT_EQ(aliceSocket.closeCode(), 4001);
    auto left = bobSocket.WaitFor(IsPresenceEvent);
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["status_presence_event"]["leaves"][0]["user_id"], alice.userId);
}

TEST_F(SocketTest, InjectedFaultsRefuseOrDropUpgrades) {
    server->Faults().FailNext("GET /ws", 503, 1);
    server->Faults().DropNext("/ws", 1);
    TestSocket refused;
    EXPECT_FALSE(refused.Connect(server->Port(), alice.token)); // dropped first: drops come before answers
    TestSocket failed;
    EXPECT_FALSE(failed.Connect(server->Port(), alice.token));
    TestSocket fine;
    ASSERT_TRUE(fine.Connect(server->Port(), alice.token));
    ASSERT_TRUE(fine.Request({{"ping", json::object()}})); // the server has taken the session in
    EXPECT_EQ(server->Faults().CallCount("GET /ws"), 3);
    EXPECT_EQ(server->SocketCount(alice.userId), 1);
}

TEST_F(SocketTest, SwallowedRequestsGetNoAnswerAndCutOnesEndTheConnection) {
    TestSocket socket;
    ASSERT_TRUE(socket.Connect(server->Port(), alice.token));
    server->Faults().SwallowSocketRequest("status_update");
    socket.Send({{"cid", "1"}, {"status_update", {{"status", "lost"}}}});
    // The next request of another kind is answered; the swallowed one had no effect.
    auto pong = socket.Request({{"ping", json::object()}});
    ASSERT_TRUE(pong);
    EXPECT_EQ(server->Faults().CallCount("WS status_update"), 1);
    EXPECT_EQ(server->Presences().OnlineSessions(alice.userId).at(0).status, "");
    EXPECT_FALSE(socket.WaitFor([](const json& m) { return m.value("cid", "") == "1"; },
                                std::chrono::milliseconds(50)));

    server->Faults().CutSocketOnRequest("*");
    socket.Send({{"cid", "2"}, {"ping", json::object()}});
    ASSERT_TRUE(socket.WaitClosed());
    EXPECT_EQ(socket.closeCode(), 0); // no close frame
    EXPECT_EQ(server->SocketCount(alice.userId), 0);
    EXPECT_TRUE(server->Presences().OnlineSessions(alice.userId).empty());
}

TEST_F(SocketTest, ChatRoomMessagesReachEveryMemberUntilTheyLeave) {
    TestSocket first;
    TestSocket second;
    TestSocket other;
    ASSERT_TRUE(first.Connect(server->Port(), alice.token));
    ASSERT_TRUE(second.Connect(server->Port(), api.Device("device-sock-alice").token));
    ASSERT_TRUE(other.Connect(server->Port(), bob.token));
    auto joined = first.Request({{"channel_join", {{"target", alice.userId}, {"type", 1}}}});
    ASSERT_TRUE(joined);
    const std::string roomId = (*joined)["channel"]["id"];
    EXPECT_EQ((*joined)["channel"]["room_name"], alice.userId);
    ASSERT_TRUE(second.Request({{"channel_join", {{"target", alice.userId}, {"type", 1}}}}));

    // Only members may send, only JSON objects are content, and only rooms can be joined here.
    auto outsider = other.Request({{"channel_message_send", {{"channel_id", roomId}, {"content", "{}"}}}});
    ASSERT_TRUE(outsider);
    EXPECT_EQ((*outsider)["error"]["code"], 3);
    auto notObject = second.Request({{"channel_message_send", {{"channel_id", roomId}, {"content", "[1]"}}}});
    EXPECT_EQ((*notObject)["error"]["code"], 3);
    auto group = other.Request({{"channel_join", {{"target", "g"}, {"type", 3}}}});
    EXPECT_EQ((*group)["error"]["code"], 3);

    auto ack =
        second.Request({{"channel_message_send", {{"channel_id", roomId}, {"content", R"({"k":1})"}}}});
    ASSERT_TRUE(ack);
    EXPECT_EQ((*ack)["channel_message_ack"]["channel_id"], roomId);
    auto isMessage = [](const json& m) { return m.contains("channel_message"); };
    for (TestSocket* member : {&first, &second}) {
        auto message = member->WaitFor(isMessage);
        ASSERT_TRUE(message);
        EXPECT_EQ((*message)["channel_message"]["content"], R"({"k":1})");
        EXPECT_EQ((*message)["channel_message"]["sender_id"], alice.userId);
    }
    EXPECT_FALSE(other.WaitFor(isMessage, std::chrono::milliseconds(50)));

    ASSERT_TRUE(first.Request({{"channel_leave", {{"channel_id", roomId}}}}));
    ASSERT_TRUE(second.Request({{"channel_message_send", {{"channel_id", roomId}, {"content", "{}"}}}}));
    EXPECT_FALSE(first.WaitFor(isMessage, std::chrono::milliseconds(50)));
    EXPECT_EQ(server->Rooms().Members(alice.userId).size(), 1u);
}

} // namespace
} // namespace gameserver::local::testing
