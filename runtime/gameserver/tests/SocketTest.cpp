#include "runtime/gameserver/Socket.h"

#include "runtime/async/MainThreadContext.h"
#include "runtime/async/SteppedDelayClock.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/gameserver/tests/GameServerTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace gameserver {
namespace {

using testsupport::FailureOf;

// A transport the test drives: it keeps what the socket asked for and lets the test play the
// server's side, each callback on a thread of its own as the real transport's would be.
class FakeSocketAdapter : public ISocketAdapter {
public:
    void Connect(const std::string& url, std::chrono::seconds timeout, Callbacks callbacks) override {
        std::lock_guard lock(mutex_);
        url_ = url;
        timeout_ = timeout;
        callbacks_ = std::move(callbacks);
        ++connects_;
    }
    bool Send(std::string text) override {
        std::lock_guard lock(mutex_);
        if (!open_) {
            return false;
        }
        sent_.push_back(std::move(text));
        return true;
    }
    void Close() override {
        std::lock_guard lock(mutex_);
        ++closes_;
    }

    void Open() {
        Play([this] {
            {
                std::lock_guard lock(mutex_);
                open_ = true;
            }
            callbacks_.onConnected();
        });
    }
    void Push(const std::string& text) {
        Play([this, text] { callbacks_.onMessage(text); });
    }
    void Drop(int code, const std::string& reason) {
        Play([this, code, reason] {
            {
                std::lock_guard lock(mutex_);
                open_ = false;
            }
            callbacks_.onClosed(code, reason);
        });
    }

    std::string url() const {
        std::lock_guard lock(mutex_);
        return url_;
    }
    std::chrono::seconds timeout() const { return timeout_; }
    std::vector<std::string> sent() const {
        std::lock_guard lock(mutex_);
        return sent_;
    }
    json::Value LastSent() const { return json::Value::Parse(sent().back()).value(); }
    int closes() const { return closes_; }
    int connects() const { return connects_; }

private:
    template <class F> void Play(F f) { std::thread(f).join(); }

    mutable std::mutex mutex_;
    std::string url_;
    std::chrono::seconds timeout_{0};
    Callbacks callbacks_;
    bool open_ = false;
    std::vector<std::string> sent_;
    int closes_ = 0;
    int connects_ = 0;
};

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto now = base::DateTime::UtcNow().ToUnixTimeSeconds();
        session_ = Session::Restore(testsupport::MakeToken("u-1", "Rider", now + 3600, now));
        socket_ = std::make_shared<Socket>("ws", "127.0.0.1", 7350, adapter_, logger_);
    }

    template <class T> bool Run(const async::Task<T>& task) {
        return testsupport::RunFramesUntilDone(*queue_, task);
    }

    void Connect() {
        auto connect = socket_->ConnectAsync(session_, true);
        adapter_->Open();
        ASSERT_TRUE(Run(connect));
        ASSERT_TRUE(connect.IsCompletedSuccessfully());
    }

    std::shared_ptr<engine::MainThreadQueue> queue_ = std::make_shared<engine::MainThreadQueue>();
    async::MainThreadContext::Scope context_{queue_};
    std::shared_ptr<FakeSocketAdapter> adapter_ = std::make_shared<FakeSocketAdapter>();
    std::shared_ptr<testsupport::RecordingLogger> logger_ = std::make_shared<testsupport::RecordingLogger>();
    std::shared_ptr<Session> session_;
    std::shared_ptr<Socket> socket_;
};

TEST_F(SocketTest, ConnectSendsSessionLanguageAndPresenceAndRaisesConnectedOnTheSocketThread) {
    std::atomic<int> connected{0};
    std::thread::id raisedOn;
    socket_->Connected.Subscribe([&] {
        raisedOn = std::this_thread::get_id();
        ++connected;
    });
    auto connect = socket_->ConnectAsync(session_, true, 30, "de");
    EXPECT_TRUE(socket_->IsConnecting());
    EXPECT_FALSE(socket_->IsConnected());
    EXPECT_EQ(adapter_->url(), "ws://127.0.0.1:7350/ws?lang=de&status=true&token=" + session_->AuthToken());
    EXPECT_EQ(adapter_->timeout(), std::chrono::seconds(30));
    // A second connect while connecting joins the first.
    auto again = socket_->ConnectAsync(session_, true);
    EXPECT_EQ(adapter_->connects(), 1);

    adapter_->Open();
    ASSERT_TRUE(Run(connect));
    ASSERT_TRUE(Run(again));
    EXPECT_TRUE(connect.IsCompletedSuccessfully());
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(socket_->IsConnected());
    EXPECT_EQ(connected, 1);
    EXPECT_NE(raisedOn, std::this_thread::get_id());

    auto connectedAlready = socket_->ConnectAsync(session_);
    EXPECT_TRUE(connectedAlready.IsCompletedSuccessfully());
    EXPECT_EQ(adapter_->connects(), 1);
    for (const auto& line : logger_->Lines()) {
        EXPECT_EQ(line.find(session_->AuthToken()), std::string::npos) << line;
    }
}

TEST_F(SocketTest, FollowAnswersThePresencesOfItsCid) {
    Connect();
    auto follow = socket_->FollowUsersAsync({"u-2", "u-3"});
    const json::Value sent = adapter_->LastSent();
    const std::string cid = sent.GetString("cid").value();
    EXPECT_FALSE(cid.empty());
    EXPECT_EQ(sent.Find("status_follow")->ToJson(), R"({"user_ids":["u-2","u-3"]})");

    adapter_->Push(R"({"cid":"other","status":{}})"); // not ours: ignored
    adapter_->Push(
        R"({"cid":")" + cid +
        R"(","status":{"presences":[{"user_id":"u-2","session_id":"s2","username":"Two","status":"{\"deviceId\":\"B\"}"},)"
        R"({"user_id":"u-3","session_id":"s3","username":"Three"}]}})");
    ASSERT_TRUE(Run(follow));
    ASSERT_TRUE(follow.IsCompletedSuccessfully()) << testsupport::DescribeTask(follow);
    const ApiStatus status = follow.Result();
    ASSERT_EQ(status.presences.size(), 2u);
    EXPECT_EQ(status.presences[0].status, std::optional<std::string>(R"({"deviceId":"B"})"));
    EXPECT_EQ(status.presences[1].user_id, "u-3");
    EXPECT_FALSE(status.presences[1].status.has_value());
}

TEST_F(SocketTest, UnfollowAndStatusUpdateEndWithTheirAnswerOrTheServersError) {
    Connect();
    auto update = socket_->UpdateStatusAsync(R"({"deviceId":"A","deviceName":"Phone"})");
    const json::Value sentUpdate = adapter_->LastSent();
    EXPECT_EQ(sentUpdate.Find("status_update")->GetString("status").value(),
              R"({"deviceId":"A","deviceName":"Phone"})");
    auto unfollow = socket_->UnfollowUsersAsync({"u-2"});
    const json::Value sentUnfollow = adapter_->LastSent();
    EXPECT_NE(sentUpdate.GetString("cid").value(), sentUnfollow.GetString("cid").value());

    adapter_->Push(R"({"cid":")" + sentUnfollow.GetString("cid").value() + R"("})");
    adapter_->Push(R"({"cid":")" + sentUpdate.GetString("cid").value() +
                   R"(","error":{"code":3,"message":"Status too long"}})");
    ASSERT_TRUE(Run(unfollow));
    ASSERT_TRUE(Run(update));
    EXPECT_TRUE(unfollow.IsCompletedSuccessfully());
    auto failure = FailureOf<SocketException>(update);
    ASSERT_TRUE(failure.has_value()) << testsupport::DescribeTask(update);
    EXPECT_EQ(failure->Code(), 3);
    EXPECT_EQ(failure->CodeName(), "BadInput");
    EXPECT_EQ(failure->Message(), "Status too long");
}

TEST_F(SocketTest, PresencePushesAndUnansweredErrorsBecomeEvents) {
    Connect();
    std::mutex mutex;
    std::vector<StatusPresenceEvent> events;
    std::vector<int> errors;
    socket_->ReceivedStatusPresence.Subscribe([&](const StatusPresenceEvent& e) {
        std::lock_guard lock(mutex);
        events.push_back(e);
    });
    socket_->ReceivedError.Subscribe([&](const SocketException& e) {
        std::lock_guard lock(mutex);
        errors.push_back(e.Code());
    });
    // A throwing handler is reported and the others still hear the event.
    socket_->ReceivedStatusPresence.Subscribe(
        [](const StatusPresenceEvent&) { throw std::runtime_error("boom"); });

    adapter_->Push(R"({"status_presence_event":{"joins":[{"user_id":"a","status":"x"},{"user_id":"b"}],)"
                   R"("leaves":[{"user_id":"c"}]}})");
    adapter_->Push(R"({"error":{"code":1,"message":"what was that"}})");
    adapter_->Push("not json at all");
    adapter_->Push(R"({"status_presence_event":{"joins":"wrong kind"}})");

    std::lock_guard lock(mutex);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].joins.size(), 2u);
    EXPECT_EQ(events[0].joins[0].user_id, "a");
    EXPECT_EQ(events[0].joins[1].user_id, "b");
    ASSERT_EQ(events[0].leaves.size(), 1u);
    EXPECT_EQ(events[0].leaves[0].user_id, "c");
    EXPECT_EQ(errors, (std::vector<int>{1, static_cast<int>(SocketErrorCode::InvalidMessage),
                                        static_cast<int>(SocketErrorCode::InvalidMessage)}));
    EXPECT_FALSE(logger_->FindLineWith("an event handler failed").empty());
}

TEST_F(SocketTest, AClosedConnectionFailsWaitingRequestsAndRaisesClosedOnce) {
    Connect();
    std::atomic<int> closed{0};
    int closeCode = 0;
    socket_->Closed.Subscribe([&](const SocketClosedInfo& info) {
        closeCode = info.code;
        ++closed;
    });
    auto follow = socket_->FollowUsersAsync({"u-2"});
    adapter_->Drop(1006, "network gone");
    ASSERT_TRUE(Run(follow));
    auto failure = FailureOf<SocketException>(follow);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->Code(), 1006);
    EXPECT_FALSE(socket_->IsConnected());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(closeCode, 1006);

    auto afterClose = socket_->UpdateStatusAsync("x");
    ASSERT_TRUE(afterClose.IsFaulted());
    EXPECT_EQ(FailureOf<SocketException>(afterClose)->Code(),
              static_cast<int>(SocketErrorCode::NotConnected));

    // The socket connects again with a fresh connection.
    Connect();
    EXPECT_EQ(adapter_->connects(), 2);
    EXPECT_TRUE(socket_->IsConnected());
}

TEST_F(SocketTest, CloseEndsWhenTheConnectionHasClosed) {
    auto idle = socket_->CloseAsync();
    EXPECT_TRUE(idle.IsCompletedSuccessfully());
    EXPECT_EQ(adapter_->closes(), 0);

    Connect();
    auto close = socket_->CloseAsync();
    EXPECT_EQ(adapter_->closes(), 1);
    EXPECT_FALSE(close.IsCompleted());
    adapter_->Drop(1000, "");
    ASSERT_TRUE(Run(close));
    EXPECT_TRUE(close.IsCompletedSuccessfully());
    EXPECT_FALSE(socket_->IsConnected());
}

TEST_F(SocketTest, AFailedConnectFailsItsTaskWithoutAClosedEvent) {
    std::atomic<int> closed{0};
    socket_->Closed.Subscribe([&](const SocketClosedInfo&) { ++closed; });
    auto connect = socket_->ConnectAsync(session_);
    adapter_->Drop(static_cast<int>(SocketErrorCode::HandshakeRejected),
                   "handshake declined with HTTP status 401");
    ASSERT_TRUE(Run(connect));
    auto failure = FailureOf<SocketException>(connect);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->CodeName(), "HandshakeRejected");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(socket_->IsConnecting());

    auto noSession = socket_->ConnectAsync(nullptr);
    EXPECT_TRUE(FailureOf<std::invalid_argument>(noSession).has_value());
}

TEST_F(SocketTest, DroppingTheSocketEndsEverythingThatWaitsOnIt) {
    Connect();
    auto follow = socket_->FollowUsersAsync({"u-2"});
    auto close = socket_->CloseAsync();
    socket_.reset();
    ASSERT_TRUE(Run(follow));
    ASSERT_TRUE(Run(close));
    EXPECT_TRUE(FailureOf<SocketException>(follow).has_value());
    EXPECT_TRUE(close.IsCompletedSuccessfully());
}

TEST_F(SocketTest, FollowBeforeConnectFailsWithNotConnected) {
    auto follow = socket_->FollowUsersAsync({"u-2"});
    ASSERT_TRUE(Run(follow));
    auto failure = FailureOf<SocketException>(follow);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->CodeName(), "NotConnected");
    EXPECT_TRUE(adapter_->sent().empty());
}

TEST_F(SocketTest, ARequestLeftUnansweredFailsAfterItsTimeOutOnTheDelayClock) {
    auto clock = std::make_shared<async::SteppedDelayClock>();
    socket_->set_DelayClock(clock);
    socket_->set_RequestTimeoutSeconds(10);
    Connect();
    auto follow = socket_->FollowUsersAsync({"u-2"});
    auto update = socket_->UpdateStatusAsync("{}");
    const std::string updateCid = adapter_->LastSent().GetString("cid").value();

    clock->Advance(9.5);
    queue_->Drain();
    EXPECT_FALSE(follow.IsCompleted());
    // The update is answered in time; its timer then finds nothing to fail.
    adapter_->Push(R"({"cid":")" + updateCid + R"("})");
    ASSERT_TRUE(Run(update));
    clock->Advance(1.0);
    ASSERT_TRUE(Run(follow));
    EXPECT_TRUE(update.IsCompletedSuccessfully()) << testsupport::DescribeTask(update);
    auto failure = FailureOf<SocketException>(follow);
    ASSERT_TRUE(failure.has_value()) << testsupport::DescribeTask(follow);
    EXPECT_EQ(failure->CodeName(), "RequestTimeout");
    EXPECT_FALSE(logger_->FindLineWith("status_follow (cid").empty());
    // The connection itself is fine: a late answer is only warned about, and the next request works.
    EXPECT_TRUE(socket_->IsConnected());
    auto next = socket_->UnfollowUsersAsync({"u-2"});
    adapter_->Push(R"({"cid":")" + adapter_->LastSent().GetString("cid").value() + R"("})");
    ASSERT_TRUE(Run(next));
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(SocketTest, WithoutATimeToMeasureRequestsWaitForTheirAnswer) {
    // No engine is bound, so the engine's clock fires every timer at once: that must not fail requests.
    socket_->set_DelayClock(std::make_shared<engine::EngineDelayClock>());
    Connect();
    auto follow = socket_->FollowUsersAsync({"u-2"});
    queue_->Drain();
    EXPECT_FALSE(follow.IsCompleted());
    adapter_->Push(R"({"cid":")" + adapter_->LastSent().GetString("cid").value() + R"(","status":{}})");
    ASSERT_TRUE(Run(follow));
    EXPECT_TRUE(follow.IsCompletedSuccessfully()) << testsupport::DescribeTask(follow);
}

TEST_F(SocketTest, ChatRoomJoinSendAndMessagesOfTheRoom) {
    Connect();
    std::mutex mutex;
    std::vector<ApiChannelMessage> received;
    socket_->ReceivedChannelMessage.Subscribe([&](const ApiChannelMessage& message) {
        std::lock_guard lock(mutex);
        received.push_back(message);
    });
    auto join = socket_->JoinChatAsync("room-1");
    const json::Value sentJoin = adapter_->LastSent();
    EXPECT_EQ(sentJoin.Find("channel_join")->ToJson(),
              R"({"target":"room-1","type":1,"persistence":false,"hidden":false})");
    adapter_->Push(R"({"cid":")" + sentJoin.GetString("cid").value() +
                   R"(","channel":{"id":"2...room-1","room_name":"room-1","self":{"user_id":"u-1"}}})");
    ASSERT_TRUE(Run(join));
    ASSERT_TRUE(join.IsCompletedSuccessfully()) << testsupport::DescribeTask(join);
    EXPECT_EQ(join.Result().id, "2...room-1");

    auto send = socket_->WriteChatMessageAsync("2...room-1", R"({"deviceId":"A"})");
    const json::Value sentMessage = adapter_->LastSent();
    EXPECT_EQ(sentMessage.Find("channel_message_send")->GetString("content").value(), R"({"deviceId":"A"})");
    adapter_->Push(
        R"({"channel_message":{"channel_id":"2...room-1","sender_id":"u-1","content":"{\"deviceId\":\"A\"}"}})");
    adapter_->Push(R"({"cid":")" + sentMessage.GetString("cid").value() +
                   R"(","channel_message_ack":{"channel_id":"2...room-1","message_id":"m1"}})");
    ASSERT_TRUE(Run(send));
    EXPECT_EQ(send.Result().message_id, "m1");
    std::lock_guard lock(mutex);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].content, R"({"deviceId":"A"})");
    EXPECT_EQ(received[0].sender_id, "u-1");
}

} // namespace
} // namespace gameserver
