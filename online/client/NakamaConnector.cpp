/*
 * Keeps one realtime socket at a time, runs requests on it and passes its events on to the
 * connector's own subscribers. ConnectAsync makes the socket when there is none; the other
 * requests fail with a fault record until that has happened. Each request takes its own shared
 * copy of the socket, wraps the socket call in a closure and lets a common helper run it against a
 * result record. A close event or DisconnectAsync drops the stored socket, so the next connect
 * starts with a new one. socketMutex_ guards the stored entry, which pairs the socket with its
 * event subscriptions.
 */
#include "online/client/NakamaConnector.h"

#include "online/client/NakamaConnectionInfo.h"
#include "online/client/NakamaDisconnectionInfo.h"
#include "online/client/NakamaFollowUserInfo.h"
#include "online/client/NakamaReceivedStatusInfo.h"
#include "online/client/NakamaRoomInfo.h"
#include "online/client/NakamaServerUtil.h"
#include "online/client/NakamaUnfollowUserInfo.h"
#include "online/client/NakamaUpdateStatusInfo.h"
#include "runtime/gameserver/Client.h"
#include "runtime/gameserver/Socket.h"

namespace online {

namespace {

// Used for log text. A missing socket reads the same as one that is neither connected nor
// connecting.
std::string SocketState(const std::shared_ptr<gameserver::Socket>& socket) {
    if (socket && socket->IsConnected()) {
        return "connected";
    }
    if (socket && socket->IsConnecting()) {
        return "connecting";
    }
    return "not connected";
}

// A handler error of the events must not escape into the socket's thread.
std::function<void(std::exception_ptr)> HandlerErrors(const std::shared_ptr<Logger>& logger,
                                                      const char* event) {
    // The logger is captured by value, so the function does not depend on the connector. The event
    // name is kept as a bare pointer and must outlive the function, as the string literals passed
    // here do.
    return [logger, event](std::exception_ptr failure) {
        logger->LogError(std::string("NakamaConnector->") + event +
                         ": a handler failed: " + gameserver::DescribeFailure(failure).text);
    };
}

} // namespace

NakamaConnector::NakamaConnector(NakamaServer& server)
    : server_(server), logger_(BaaSManager::Instance()->LoggerPtr()) {
    // With no client InitSocket makes nothing, so a later ConnectAsync answers with the "socket is
    // NOT initialized" fault.
    if (!server_.Client()) {
        logger_->LogError("NakamaConnector->Constructor: client is null");
    }
}

NakamaConnector::~NakamaConnector() {
    // Removes the subscriptions so that a socket still held elsewhere no longer calls the handlers
    // made here.
    std::shared_ptr<gameserver::Socket> socket = Socket();
    CleanSocket(socket);
    // The socket may outlive us in a caller's hands; it closes when the last one lets it go.
}

// Returns a shared copy taken under the lock, so the caller's socket stays alive even if
// CleanSocket drops the entry a moment later.
std::shared_ptr<gameserver::Socket> NakamaConnector::Socket() const {
    std::lock_guard lock(socketMutex_);
    return socket_ ? socket_->socket : nullptr;
}

void NakamaConnector::InitSocket() {
    const std::shared_ptr<gameserver::Client>& client = server_.Client();
    if (!client) {
        return;
    }
    // Held from the test to the final store, so two connects at the same time cannot each create a
    // socket. A second call finds the entry and leaves it as it is.
    std::lock_guard lock(socketMutex_);
    if (socket_) {
        return;
    }
    SocketEntry entry;
    entry.socket = client->NewSocket();
    // The handlers are stored in the socket's events and must not keep the connector alive, so
    // they hold a weak pointer. The connector has to be owned by a shared_ptr: otherwise weak
    // stays empty and the handlers that lock it do nothing.
    std::weak_ptr<NakamaConnector> weak = weak_from_this();
    // Weak as well: a strong pointer inside the socket's own Closed handler would be a cycle that
    // keeps the socket from being freed.
    std::weak_ptr<gameserver::Socket> weakSocket = entry.socket;
    auto logger = logger_;
    entry.status =
        entry.socket->ReceivedStatusPresence.Subscribe([weak](const gameserver::StatusPresenceEvent& event) {
            // The strong pointer keeps the connector alive until this handler has returned, even
            // if the last outside owner lets go meanwhile.
            auto self = weak.lock();
            if (!self) {
                return;
            }
            auto info = std::make_shared<NakamaReceivedStatusInfo>();
            info->set_ApiObject(event);
            self->logger_->Log(LogLevel::Info,
                               "NakamaConnector->OnReceivedStatusPresence: received status info: " +
                                   info->ToString());
            self->receivedStatus_.Raise(HandlerErrors(self->logger_, "OnReceivedStatusInfo"),
                                        std::shared_ptr<IServerReceivedStatusInfo>(info));
        });
    // This handler and the next need the logger alone, so they capture it directly and go on
    // logging without locking the connector.
    entry.error = entry.socket->ReceivedError.Subscribe([logger](const gameserver::SocketException& error) {
        logger->LogError("NakamaConnector->OnSocketReceivedError: received error: " + error.Message());
    });
    entry.connected = entry.socket->Connected.Subscribe(
        [logger] { logger->LogVerbose("NakamaConnector->OnSocketConnected"); });
    entry.closed = entry.socket->Closed.Subscribe([weak, weakSocket](const gameserver::SocketClosedInfo&) {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        self->logger_->LogVerbose("NakamaConnector->OnSocketClosed");
        // The socket is dropped before subscribers hear of the close, so one that reconnects from
        // its handler gets a new socket and not the closed one. This also unsubscribes the running
        // handler from the event that is raising it, which the event type has to allow.
        self->CleanSocket(weakSocket.lock());
        self->closed_.Raise(HandlerErrors(self->logger_, "OnClosed"));
    });
    entry.room =
        entry.socket->ReceivedChannelMessage.Subscribe([weak](const gameserver::ApiChannelMessage& message) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            self->logger_->LogVerbose("NakamaConnector->OnReceivedRoomMessage: room: " + message.room_name +
                                      ", sender: " + message.sender_id);
            self->receivedRoomMessage_.Raise(
                HandlerErrors(self->logger_, "OnReceivedRoomMessage"),
                ServerRoomMessage{message.channel_id, message.room_name, message.sender_id, message.content});
        });
    // Stored last: if creating or subscribing throws, socket_ stays empty and the next connect
    // starts over.
    socket_ = std::move(entry);
    logger_->LogVerbose("NakamaConnector->InitSocket: socket created");
}

void NakamaConnector::CleanSocket(const std::shared_ptr<gameserver::Socket>& socket) {
    std::optional<SocketEntry> dropped;
    {
        std::lock_guard lock(socketMutex_);
        // Drops the entry only if it still holds the given socket. When socket A closes late,
        // after B has taken its place, B stays untouched. A null socket or a repeated call does
        // nothing.
        if (!socket_ || !socket || socket_->socket != socket) {
            return;
        }
        // Moving out of an optional leaves it holding a moved-from value, so the reset is needed
        // to make it empty; without it InitSocket would believe a socket exists.
        dropped = std::move(socket_);
        socket_.reset();
    }
    // Done after the lock is released, so that no lock inside the events is taken while
    // socketMutex_ is held.
    dropped->socket->ReceivedStatusPresence.Unsubscribe(dropped->status);
    dropped->socket->ReceivedError.Unsubscribe(dropped->error);
    dropped->socket->Connected.Unsubscribe(dropped->connected);
    dropped->socket->Closed.Unsubscribe(dropped->closed);
    dropped->socket->ReceivedChannelMessage.Unsubscribe(dropped->room);
}

// Null means the request may go on, with socket filled; otherwise the returned fault is the
// request's answer. Both templates are defined in this source file, so they can be instantiated
// implicitly only from here.
template <class T>
std::shared_ptr<T> NakamaConnector::CheckServerStatus(const std::string& key,
                                                      std::shared_ptr<gameserver::Socket>& socket) const {
    socket = Socket();
    if (socket) {
        return nullptr;
    }
    logger_->LogError("NakamaConnector->" + key + ": socket is NOT initialized");
    return BaaSUtil::MakeResultFault<T>("socket is NOT initialized");
}

template <class T>
std::shared_ptr<T> NakamaConnector::CheckServerStatus(const std::string& key,
                                                      std::shared_ptr<IServerAuthInfo> authInfo,
                                                      std::shared_ptr<gameserver::Socket>& socket,
                                                      std::shared_ptr<NakamaAuthInfo>& nakamaAuthInfo) const {
    // The socket is tested before the authentication, so when both are lacking the caller sees the
    // socket fault. On success nakamaAuthInfo holds the record whose session is used.
    if (auto fault = CheckServerStatus<T>(key, socket)) {
        return fault;
    }
    return NakamaServerUtil::CheckStatus<T>(server_, "NakamaConnector->" + key, std::move(authInfo),
                                            nakamaAuthInfo);
}

// Subscribers belong to the connector, not to a socket, so they stay registered across a
// disconnect and the next connect. The returned id is what UnsubscribeClosed needs.
IServerConnector::HandlerId NakamaConnector::SubscribeClosed(ClosedHandler handler) {
    return closed_.Subscribe(std::move(handler));
}

void NakamaConnector::UnsubscribeClosed(HandlerId id) {
    closed_.Unsubscribe(id);
}

IServerConnector::HandlerId NakamaConnector::SubscribeReceivedStatusInfo(StatusHandler handler) {
    return receivedStatus_.Subscribe(std::move(handler));
}

void NakamaConnector::UnsubscribeReceivedStatusInfo(HandlerId id) {
    receivedStatus_.Unsubscribe(id);
}

// Handlers receive a ServerRoomMessage built from the socket's message: channel id, room name,
// sender id and content.
IServerConnector::HandlerId NakamaConnector::SubscribeReceivedRoomMessage(RoomMessageHandler handler) {
    return receivedRoomMessage_.Subscribe(std::move(handler));
}

void NakamaConnector::UnsubscribeReceivedRoomMessage(HandlerId id) {
    receivedRoomMessage_.Unsubscribe(id);
}

bool NakamaConnector::IsConnected() const {
    // One copy serves both the null test and the call, so a CleanSocket between them cannot take
    // the socket away.
    std::shared_ptr<gameserver::Socket> socket = Socket();
    return socket && socket->IsConnected();
}

// Callback form of ConnectAsync: the task is started here and its result record is handed to
// endAction through TaskToAction. The other callback methods below work the same way.
void NakamaConnector::Connect(bool appearOnline, ConnectionAction endAction,
                              std::shared_ptr<IServerAuthInfo> authInfo) {
    logger_->LogVerbose(
        base::Format("{0}->{1}: start, appear online: {2}", "NakamaConnector", "Connect", appearOnline));
    auto task = ConnectAsync(appearOnline, std::move(authInfo));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerConnectionInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerConnectionInfo>>
NakamaConnector::ConnectAsync(bool appearOnline, std::shared_ptr<IServerAuthInfo> authInfo) {
    // Has to precede the status check, which would otherwise refuse the first connect and each
    // connect after a disconnect for lack of a socket.
    InitSocket();
    std::shared_ptr<gameserver::Socket> socket;
    std::shared_ptr<NakamaAuthInfo> nakamaAuthInfo;
    if (auto fault =
            CheckServerStatus<NakamaConnectionInfo>("ConnectAsync", authInfo, socket, nakamaAuthInfo)) {
        co_return fault;
    }
    logger_->LogVerbose(base::Format("{0}->{1}: start, status: {2}, online: {3}, auth info: {4}",
                                     "NakamaConnector", "ConnectAsync", SocketState(socket), appearOnline,
                                     nakamaAuthInfo->ToString()));
    auto info = std::make_shared<NakamaConnectionInfo>();
    // A connected socket is left as it is: the record keeps its initial status and appearOnline is
    // not applied. A failed connect does not drop the socket here, so the next attempt uses it
    // again unless its Closed event has removed it.
    if (!socket->IsConnected()) {
        // The session is copied into the closure, so it lasts through the connect even if the auth
        // record is given another one. The closure itself stays in this local until the await
        // ends, since the coroutine reads its captures from it.
        std::function<async::Task<void>()> call = [socket, session = nakamaAuthInfo->Session(),
                                                   appearOnline]() -> async::Task<void> {
            co_await socket->ConnectAsync(session, appearOnline, kConnectTimeoutSeconds, "en");
        };
        co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaConnectionInfo>(info, call);
    }
    BaaSUtil::LogResultInfo("NakamaConnector->ConnectAsync: end, connection info:", info.get());
    co_return info;
}

void NakamaConnector::Disconnect(DisconnectionAction endAction) {
    logger_->LogVerbose("NakamaConnector->Disconnect: start");
    auto task = DisconnectAsync();
    BaaSUtil::TaskToAction<std::shared_ptr<IServerDisconnectionInfo>>(task, std::move(endAction));
}

// With no stored socket, as on a second call after a finished disconnect, this returns a fault.
// CleanSocket runs on the connector after the await, so the connector must live until the task is
// done; if the Closed handler has already dropped the socket, that call does nothing.
async::Task<std::shared_ptr<IServerDisconnectionInfo>> NakamaConnector::DisconnectAsync() {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaDisconnectionInfo>("DisconnectAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->DisconnectAsync: start");
    auto info = std::make_shared<NakamaDisconnectionInfo>();
    std::function<async::Task<void>()> call = [socket]() -> async::Task<void> {
        co_await socket->CloseAsync();
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaDisconnectionInfo>(info, call);
    // Whatever the close gave: the next connect makes a new socket.
    CleanSocket(socket);
    BaaSUtil::LogResultInfo("NakamaConnector->DisconnectAsync: end, disconnection info:", info.get());
    co_return info;
}

void NakamaConnector::FollowUsers(std::vector<std::string> userIds, FollowAction endAction) {
    logger_->LogVerbose("NakamaConnector->FollowUsers: start");
    auto task = FollowUsersAsync(std::move(userIds));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerFollowUserInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerFollowUserInfo>>
NakamaConnector::FollowUsersAsync(std::vector<std::string> userIds) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaFollowUserInfo>("FollowUsersAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->FollowUsersAsync: start");
    auto info = std::make_shared<NakamaFollowUserInfo>();
    // The record is captured too, so that the statuses the server answers reach the caller; if the
    // call throws, no statuses are stored.
    std::function<async::Task<void>()> call = [socket, userIds, info]() -> async::Task<void> {
        gameserver::ApiStatus status = co_await socket->FollowUsersAsync(userIds);
        info->set_ApiObject(std::move(status));
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaFollowUserInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->FollowUsersAsync: end, follow info:", info.get());
    co_return info;
}

void NakamaConnector::UnfollowUsers(std::vector<std::string> userIds, UnfollowAction endAction) {
    logger_->LogVerbose("NakamaConnector->UnfollowUsers: start");
    auto task = UnfollowUsersAsync(std::move(userIds));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerUnfollowUserInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerUnfollowUserInfo>>
NakamaConnector::UnfollowUsersAsync(std::vector<std::string> userIds) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaUnfollowUserInfo>("UnfollowUsersAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->UnfollowUsersAsync: start");
    auto info = std::make_shared<NakamaUnfollowUserInfo>();
    // The user ids are copied into the closure, and the server's answer carries nothing to store,
    // so the record is not captured.
    std::function<async::Task<void>()> call = [socket, userIds]() -> async::Task<void> {
        co_await socket->UnfollowUsersAsync(userIds);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaUnfollowUserInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->UnfollowUsersAsync: end, unfollow info:", info.get());
    co_return info;
}

void NakamaConnector::UpdateStatus(std::string status, UpdateStatusAction endAction) {
    logger_->LogVerbose("NakamaConnector->UpdateStatus: start");
    auto task = UpdateStatusAsync(std::move(status));
    BaaSUtil::TaskToAction<std::shared_ptr<IServerUpdateStatusInfo>>(task, std::move(endAction));
}

async::Task<std::shared_ptr<IServerUpdateStatusInfo>> NakamaConnector::UpdateStatusAsync(std::string status) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaUpdateStatusInfo>("UpdateStatusAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->UpdateStatusAsync: start");
    auto info = std::make_shared<NakamaUpdateStatusInfo>();
    // Captures its own copy of the status text, which therefore stays valid while the socket call
    // is pending.
    std::function<async::Task<void>()> call = [socket, status]() -> async::Task<void> {
        co_await socket->UpdateStatusAsync(status);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaUpdateStatusInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->UpdateStatusAsync: end, update info:", info.get());
    co_return info;
}

async::Task<std::shared_ptr<IServerRoomInfo>> NakamaConnector::JoinRoomAsync(std::string roomName) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaRoomInfo>("JoinRoomAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->JoinRoomAsync: start, room: " + roomName);
    auto info = std::make_shared<NakamaRoomInfo>();
    // The room id exists only once the server has answered, so a failed join leaves both room
    // fields unset.
    std::function<async::Task<void>()> call = [socket, roomName, info]() -> async::Task<void> {
        gameserver::ApiChannel channel = co_await socket->JoinChatAsync(roomName);
        info->set_RoomId(channel.id);
        // Falls back to the requested name: joining "lobby" and getting a channel with an empty
        // room_name still records "lobby".
        info->set_RoomName(channel.room_name.empty() ? roomName : channel.room_name);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaRoomInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->JoinRoomAsync: end, room info:", info.get());
    co_return info;
}

async::Task<std::shared_ptr<IServerRoomInfo>> NakamaConnector::LeaveRoomAsync(std::string roomId) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaRoomInfo>("LeaveRoomAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->LeaveRoomAsync: start, room id: " + roomId);
    auto info = std::make_shared<NakamaRoomInfo>();
    // Set before the call, so a failed leave still tells which room it was about. The room name is
    // not filled in.
    info->set_RoomId(roomId);
    std::function<async::Task<void>()> call = [socket, roomId]() -> async::Task<void> {
        co_await socket->LeaveChatAsync(roomId);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaRoomInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->LeaveRoomAsync: end, room info:", info.get());
    co_return info;
}

async::Task<std::shared_ptr<IServerRoomInfo>> NakamaConnector::WriteRoomMessageAsync(std::string roomId,
                                                                                     std::string content) {
    std::shared_ptr<gameserver::Socket> socket;
    if (auto fault = CheckServerStatus<NakamaRoomInfo>("WriteRoomMessageAsync", socket)) {
        co_return fault;
    }
    logger_->LogVerbose("NakamaConnector->WriteRoomMessageAsync: start, room id: " + roomId);
    auto info = std::make_shared<NakamaRoomInfo>();
    // The id comes from the caller and is present even on failure; the room name comes from the
    // server's acknowledgement and is set only when the write succeeds.
    info->set_RoomId(roomId);
    std::function<async::Task<void>()> call = [socket, roomId, content, info]() -> async::Task<void> {
        gameserver::ApiChannelMessageAck ack = co_await socket->WriteChatMessageAsync(roomId, content);
        info->set_RoomName(ack.room_name);
    };
    co_await NakamaServerUtil::CallApiFuncForResultInfo<NakamaRoomInfo>(info, call);
    BaaSUtil::LogResultInfo("NakamaConnector->WriteRoomMessageAsync: end, room info:", info.get());
    co_return info;
}

} // namespace online
