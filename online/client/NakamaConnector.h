#pragma once
// NakamaConnector: the realtime socket of one NakamaServer with its status presence and chat rooms.
// Made by the server's Setup (always by shared pointer: the socket's handlers hold it weakly, so
// events that come after it went are dropped). The socket is made on the first connect and dropped
// when it closes or is disconnected; the next connect makes a fresh one.
//
// Threads: calls start on the main thread; the socket's events arrive on its own thread, where the
// closed handler drops the socket while the main thread may be reading it, so the socket reference
// has a lock of its own and every reader works on a copy taken under it. The events are raised on
// the socket's thread and log through the logger taken at construction (the facade is main-thread
// only).

#include "online/client/IServerConnector.h"
#include "runtime/gameserver/SocketEvent.h"

#include <memory>
#include <mutex>
#include <optional>

namespace gameserver {
class Socket;
}

namespace online {

class Logger;
class NakamaAuthInfo;
class NakamaServer;

class NakamaConnector : public IServerConnector, public std::enable_shared_from_this<NakamaConnector> {
public:
    static constexpr int kConnectTimeoutSeconds = 30;

    explicit NakamaConnector(NakamaServer& server);
    ~NakamaConnector() override;
    NakamaConnector(const NakamaConnector&) = delete;
    NakamaConnector& operator=(const NakamaConnector&) = delete;

    HandlerId SubscribeClosed(ClosedHandler handler) override;
    void UnsubscribeClosed(HandlerId id) override;
    bool IsConnected() const override;
    void Connect(bool appearOnline, ConnectionAction endAction = {},
                 std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    async::Task<std::shared_ptr<IServerConnectionInfo>>
    ConnectAsync(bool appearOnline, std::shared_ptr<IServerAuthInfo> authInfo = nullptr) override;
    void Disconnect(DisconnectionAction endAction) override;
    async::Task<std::shared_ptr<IServerDisconnectionInfo>> DisconnectAsync() override;
    void FollowUsers(std::vector<std::string> userIds, FollowAction endAction) override;
    async::Task<std::shared_ptr<IServerFollowUserInfo>>
    FollowUsersAsync(std::vector<std::string> userIds) override;
    void UnfollowUsers(std::vector<std::string> userIds, UnfollowAction endAction) override;
    async::Task<std::shared_ptr<IServerUnfollowUserInfo>>
    UnfollowUsersAsync(std::vector<std::string> userIds) override;
    HandlerId SubscribeReceivedStatusInfo(StatusHandler handler) override;
    void UnsubscribeReceivedStatusInfo(HandlerId id) override;
    void UpdateStatus(std::string status, UpdateStatusAction endAction) override;
    async::Task<std::shared_ptr<IServerUpdateStatusInfo>> UpdateStatusAsync(std::string status) override;

    async::Task<std::shared_ptr<IServerRoomInfo>> JoinRoomAsync(std::string roomName) override;
    async::Task<std::shared_ptr<IServerRoomInfo>> LeaveRoomAsync(std::string roomId) override;
    async::Task<std::shared_ptr<IServerRoomInfo>> WriteRoomMessageAsync(std::string roomId,
                                                                        std::string content) override;
    HandlerId SubscribeReceivedRoomMessage(RoomMessageHandler handler) override;
    void UnsubscribeReceivedRoomMessage(HandlerId id) override;

    // The socket in use, null without one (tests).
    std::shared_ptr<gameserver::Socket> Socket() const;

private:
    struct SocketEntry {
        std::shared_ptr<gameserver::Socket> socket;
        std::uint64_t connected = 0, closed = 0, status = 0, error = 0, room = 0; // handler tokens
    };

    void InitSocket();
    // Drops the socket and its handlers when it is still the one in use.
    void CleanSocket(const std::shared_ptr<gameserver::Socket>& socket);
    // The socket in use, or a fault "socket is NOT initialized" of T (logged).
    template <class T>
    std::shared_ptr<T> CheckServerStatus(const std::string& key,
                                         std::shared_ptr<gameserver::Socket>& socket) const;
    template <class T>
    std::shared_ptr<T> CheckServerStatus(const std::string& key, std::shared_ptr<IServerAuthInfo> authInfo,
                                         std::shared_ptr<gameserver::Socket>& socket,
                                         std::shared_ptr<NakamaAuthInfo>& nakamaAuthInfo) const;

    NakamaServer& server_;
    const std::shared_ptr<online::Logger> logger_;
    mutable std::mutex socketMutex_; // guards socket_ (main thread and the socket's thread)
    std::optional<SocketEntry> socket_;
    gameserver::SocketEvent<> closed_;
    gameserver::SocketEvent<std::shared_ptr<IServerReceivedStatusInfo>> receivedStatus_;
    gameserver::SocketEvent<const ServerRoomMessage&> receivedRoomMessage_;
};

} // namespace online
