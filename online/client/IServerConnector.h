#pragma once
// IServerConnector: the realtime socket with its status presence. Made by NakamaServer::Setup; the
// facade forwards to it. Each operation has a task form (...Async) that ends with its record and
// never fails as a task, and a callback form that calls endAction (may be empty) once with that
// record on the caller's main-thread context.
//
// Besides status presence the socket carries chat rooms: the devices of one account can't hear each
// other's status (a real server ignores a session's own user id in a follow), but they all hear a
// room they all joined.
//
// The events (closed, status received, room message received) are raised on the socket's thread,
// not the main thread; handlers move their work to the main thread themselves. Subscribing and
// unsubscribing is safe from any thread.

#include "online/client/IServerAuthInfo.h"
#include "online/client/IServerConnectionInfo.h"
#include "online/client/IServerDisconnectionInfo.h"
#include "online/client/IServerFollowUserInfo.h"
#include "online/client/IServerReceivedStatusInfo.h"
#include "online/client/IServerRoomInfo.h"
#include "online/client/IServerUnfollowUserInfo.h"
#include "online/client/IServerUpdateStatusInfo.h"
#include "runtime/async/Task.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace online {

// One message of a chat room as every member receives it, the sender's own session included.
struct ServerRoomMessage {
    std::string roomId;
    std::string roomName;
    std::string senderId; // the sender's user id
    std::string content;  // a JSON object text
};

class IServerConnector {
public:
    using HandlerId = std::uint64_t;
    using ClosedHandler = std::function<void()>;
    using StatusHandler = std::function<void(std::shared_ptr<IServerReceivedStatusInfo>)>;
    using RoomMessageHandler = std::function<void(const ServerRoomMessage&)>;
    using ConnectionAction = std::function<void(std::shared_ptr<IServerConnectionInfo>)>;
    using DisconnectionAction = std::function<void(std::shared_ptr<IServerDisconnectionInfo>)>;
    using FollowAction = std::function<void(std::shared_ptr<IServerFollowUserInfo>)>;
    using UnfollowAction = std::function<void(std::shared_ptr<IServerUnfollowUserInfo>)>;
    using UpdateStatusAction = std::function<void(std::shared_ptr<IServerUpdateStatusInfo>)>;

    virtual ~IServerConnector() = default;

    // Raised when the socket reports that it closed.
    virtual HandlerId SubscribeClosed(ClosedHandler handler) = 0;
    virtual void UnsubscribeClosed(HandlerId id) = 0;
    virtual bool IsConnected() const = 0;
    // authInfo none: the server's preferred auth info. A connected socket sends nothing.
    virtual void Connect(bool appearOnline, ConnectionAction endAction = {},
                         std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual async::Task<std::shared_ptr<IServerConnectionInfo>>
    ConnectAsync(bool appearOnline, std::shared_ptr<IServerAuthInfo> authInfo = nullptr) = 0;
    virtual void Disconnect(DisconnectionAction endAction) = 0;
    virtual async::Task<std::shared_ptr<IServerDisconnectionInfo>> DisconnectAsync() = 0;
    virtual void FollowUsers(std::vector<std::string> userIds, FollowAction endAction) = 0;
    virtual async::Task<std::shared_ptr<IServerFollowUserInfo>>
    FollowUsersAsync(std::vector<std::string> userIds) = 0;
    virtual void UnfollowUsers(std::vector<std::string> userIds, UnfollowAction endAction) = 0;
    virtual async::Task<std::shared_ptr<IServerUnfollowUserInfo>>
    UnfollowUsersAsync(std::vector<std::string> userIds) = 0;
    // Raised for every status presence event of the socket.
    virtual HandlerId SubscribeReceivedStatusInfo(StatusHandler handler) = 0;
    virtual void UnsubscribeReceivedStatusInfo(HandlerId id) = 0;
    // Publishes the text to this user's followers.
    virtual void UpdateStatus(std::string status, UpdateStatusAction endAction) = 0;
    virtual async::Task<std::shared_ptr<IServerUpdateStatusInfo>> UpdateStatusAsync(std::string status) = 0;

    // --- chat rooms
    virtual async::Task<std::shared_ptr<IServerRoomInfo>> JoinRoomAsync(std::string roomName) = 0;
    virtual async::Task<std::shared_ptr<IServerRoomInfo>> LeaveRoomAsync(std::string roomId) = 0;
    // content must be a JSON object text.
    virtual async::Task<std::shared_ptr<IServerRoomInfo>> WriteRoomMessageAsync(std::string roomId,
                                                                                std::string content) = 0;
    virtual HandlerId SubscribeReceivedRoomMessage(RoomMessageHandler handler) = 0;
    virtual void UnsubscribeReceivedRoomMessage(HandlerId id) = 0;
};

} // namespace online
