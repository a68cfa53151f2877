/*
 * Stands in for a server connection without any network: an async call returns a finished task
 * whose outcome depends on the `failing` map and, apart from connecting and disconnecting, on the
 * `connected` flag. ConnectAsync sets that flag from its own outcome; DisconnectAsync and
 * RaiseClosed drop it. Status texts and room messages are recorded only when their call completes.
 * Events reach the subscribed handlers only when the test calls one of the raise methods.
 */
#pragma once
// A connector the kick-out tests drive by hand: calls answer at once with the outcome the test
// chose, the calls are counted, and the test raises the socket's events itself.

#include "online/client/IKickInfo.h"
#include "online/client/IServerConnector.h"
#include "online/client/NakamaConnectionInfo.h"
#include "online/client/NakamaDisconnectionInfo.h"
#include "online/client/NakamaFollowUserInfo.h"
#include "online/client/NakamaReceivedStatusInfo.h"
#include "online/client/NakamaRoomInfo.h"
#include "online/client/NakamaUnfollowUserInfo.h"
#include "online/client/NakamaUpdateStatusInfo.h"
#include "runtime/gameserver/SocketEvent.h"
#include "runtime/json/JsonFields.h"

#include <map>
#include <string>

namespace kicktest {

// The cloud save's kind of kick info: a device id and a device name.
struct TestKickInfo : online::IKickInfo {
    std::string deviceId;
    std::string deviceName;
    // Names the fields for the JSON mapping, so a field added to the struct has to be added here
    // as well.
    HF_JSON_FIELDS(TestKickInfo, deviceId, deviceName)

    TestKickInfo() = default;
    TestKickInfo(std::string id, std::string name) : deviceId(std::move(id)), deviceName(std::move(name)) {}
    std::string DeviceId() const override { return deviceId; }
};

class FakeConnector : public online::IServerConnector {
public:
    // Calls whose name is in `failing` answer Faulted.
    std::map<std::string, int> calls;
    // Keys are the names passed to Answer: Connect, Disconnect, Follow, Unfollow, UpdateStatus,
    // JoinRoom, LeaveRoom and WriteRoomMessage. failing["Follow"] = true makes FollowUsersAsync
    // fail until it is set back; a name not in this list has no effect.
    std::map<std::string, bool> failing;
    // Public, so a test can start out connected without a call to ConnectAsync showing up in
    // `calls`.
    bool connected = false;
    std::vector<std::string> statuses;
    std::vector<std::string> roomMessages;

    HandlerId SubscribeClosed(ClosedHandler handler) override { return closed.Subscribe(std::move(handler)); }
    void UnsubscribeClosed(HandlerId id) override { closed.Unsubscribe(id); }
    bool IsConnected() const override { return connected; }
    // The callback forms do nothing: they are not counted and never run their action, so code
    // under test has to use the async forms to get an answer.
    void Connect(bool, ConnectionAction, std::shared_ptr<online::IServerAuthInfo>) override {}
    async::Task<std::shared_ptr<online::IServerConnectionInfo>>
    ConnectAsync(bool, std::shared_ptr<online::IServerAuthInfo>) override {
        auto info = Answer<online::NakamaConnectionInfo>("Connect");
        // Assigned from the outcome, so a failed connect also ends a connection that was up
        // before.
        connected = info->Status() == online::ResultStatus::Completed;
        return Done<online::IServerConnectionInfo>(info);
    }
    void Disconnect(DisconnectionAction) override {}
    async::Task<std::shared_ptr<online::IServerDisconnectionInfo>> DisconnectAsync() override {
        // Dropped even when "Disconnect" is set to fail. No closed event is raised here; a test
        // that needs one calls RaiseClosed.
        connected = false;
        return Done<online::IServerDisconnectionInfo>(Answer<online::NakamaDisconnectionInfo>("Disconnect"));
    }
    void FollowUsers(std::vector<std::string>, FollowAction) override {}
    async::Task<std::shared_ptr<online::IServerFollowUserInfo>>
    FollowUsersAsync(std::vector<std::string>) override {
        return Done<online::IServerFollowUserInfo>(AnswerConnected<online::NakamaFollowUserInfo>("Follow"));
    }
    void UnfollowUsers(std::vector<std::string>, UnfollowAction) override {}
    async::Task<std::shared_ptr<online::IServerUnfollowUserInfo>>
    UnfollowUsersAsync(std::vector<std::string>) override {
        return Done<online::IServerUnfollowUserInfo>(
            AnswerConnected<online::NakamaUnfollowUserInfo>("Unfollow"));
    }
    HandlerId SubscribeReceivedStatusInfo(StatusHandler handler) override {
        return status.Subscribe(std::move(handler));
    }
    void UnsubscribeReceivedStatusInfo(HandlerId id) override { status.Unsubscribe(id); }
    void UpdateStatus(std::string, UpdateStatusAction) override {}
    async::Task<std::shared_ptr<online::IServerUpdateStatusInfo>>
    UpdateStatusAsync(std::string text) override {
        auto info = AnswerConnected<online::NakamaUpdateStatusInfo>("UpdateStatus");
        // A refused update leaves no trace in `statuses`, only in `calls`.
        if (info->Status() == online::ResultStatus::Completed) {
            statuses.push_back(text);
        }
        return Done<online::IServerUpdateStatusInfo>(info);
    }
    async::Task<std::shared_ptr<online::IServerRoomInfo>> JoinRoomAsync(std::string roomName) override {
        auto info = AnswerConnected<online::NakamaRoomInfo>("JoinRoom");
        if (info->Status() == online::ResultStatus::Completed) {
            // Built the same way as in RaiseRoomMessage, so the id from joining "lobby",
            // "2...lobby", matches the id on messages raised for "lobby". A failed join leaves
            // both fields unset.
            info->set_RoomId("2..." + roomName);
            info->set_RoomName(roomName);
        }
        return Done<online::IServerRoomInfo>(info);
    }
    async::Task<std::shared_ptr<online::IServerRoomInfo>> LeaveRoomAsync(std::string) override {
        return Done<online::IServerRoomInfo>(AnswerConnected<online::NakamaRoomInfo>("LeaveRoom"));
    }
    async::Task<std::shared_ptr<online::IServerRoomInfo>>
    WriteRoomMessageAsync(std::string, std::string content) override {
        auto info = AnswerConnected<online::NakamaRoomInfo>("WriteRoomMessage");
        if (info->Status() == online::ResultStatus::Completed) {
            roomMessages.push_back(content);
        }
        return Done<online::IServerRoomInfo>(info);
    }
    HandlerId SubscribeReceivedRoomMessage(RoomMessageHandler handler) override {
        return room.Subscribe(std::move(handler));
    }
    void UnsubscribeReceivedRoomMessage(HandlerId id) override { room.Unsubscribe(id); }

    // --- the socket's side
    void RaiseClosed() {
        // Cleared before the event, so a handler that asks IsConnected already gets false.
        connected = false;
        closed.Raise(nullptr);
    }
    // One event of joins, each (user id, status text).
    void RaiseJoins(const std::vector<std::pair<std::string, std::string>>& joins) {
        gameserver::StatusPresenceEvent event;
        for (const auto& [user, text] : joins) {
            gameserver::UserPresence presence;
            presence.user_id = user;
            presence.session_id = "s-" + user;
            // With an empty text the status is not assigned at all, so the presence stands for a
            // user who sent none. The pair ("u1", "") gives user u1 with session s-u1 and an
            // untouched status.
            if (!text.empty()) {
                presence.status = text;
            }
            event.joins.push_back(presence);
        }
        auto info = std::make_shared<online::NakamaReceivedStatusInfo>();
        info->set_ApiObject(event);
        status.Raise(nullptr, std::shared_ptr<online::IServerReceivedStatusInfo>(info));
    }
    void RaiseRoomMessage(const std::string& roomName, const std::string& sender,
                          const std::string& content) {
        // The message is a temporary and handlers get it by const reference, so one that needs it
        // after returning has to copy it.
        room.Raise(nullptr, online::ServerRoomMessage{"2..." + roomName, roomName, sender, content});
    }
    // Sums the subscriptions of all three events. It is back at zero once every handler has been
    // removed, which lets a test notice one left behind.
    std::size_t Handlers() const {
        return closed.HandlerCount() + status.HandlerCount() + room.HandlerCount();
    }

private:
    template <class R> std::shared_ptr<R> Answer(const std::string& name) {
        // Counted before the outcome is chosen, so failed calls count too.
        ++calls[name];
        auto info = std::make_shared<R>();
        // Looking up a name that is not there inserts it as false, which means the call does not
        // fail. The result then keeps the status its type starts with.
        if (failing[name]) {
            info->set_Status(online::ResultStatus::Faulted);
            info->set_Message(name + " failed");
        }
        return info;
    }
    // Runs Answer first, so a call made while disconnected is still counted. When the call is set
    // to fail and the socket is down as well, the socket's message replaces the first one.
    template <class R> std::shared_ptr<R> AnswerConnected(const std::string& name) {
        auto info = Answer<R>(name);
        if (!connected) {
            info->set_Status(online::ResultStatus::Faulted);
            info->set_Message("socket is NOT initialized");
        }
        return info;
    }
    // Tasks of different result types do not convert into each other, so the pointer is converted
    // to the interface before it is wrapped. The caller names I, and R is deduced from the
    // argument.
    template <class I, class R> static async::Task<std::shared_ptr<I>> Done(std::shared_ptr<R> info) {
        return async::Task<std::shared_ptr<I>>::FromResult(std::shared_ptr<I>(std::move(info)));
    }

    gameserver::SocketEvent<> closed;
    gameserver::SocketEvent<std::shared_ptr<online::IServerReceivedStatusInfo>> status;
    gameserver::SocketEvent<const online::ServerRoomMessage&> room;
};

} // namespace kicktest
