#pragma once
// Kicker: keeps one game-server account in use on one device at a time. Every signed-in device of
// the account listens; a device that logs in tells the others its kick info (TInfo: an IKickInfo
// record with HF_JSON_FIELDS), and each other device, seeing a device id that is not its own, raises
// OnOtherLogin, upon which its owner signs it out. The last device to log in wins.
//
// The kick info travels two ways. As the session's status text, to the sessions that follow the
// account's user id (other screens read that status). And as a message to a chat room named after
// the user id that every listening device joins: a real server ignores a session's own user id in a
// follow, so only the room reaches the account's other devices. ListenAsync is true only once the
// room is joined (and the follow answered); LoginSelfAsync only once the kick info went out both
// ways. One log-in heard both ways raises OnOtherLogin once; a later log-in with the same kick
// info raises it again, also while this device keeps listening.
//
// Route: every socket call goes to Connector when set, else to the facade BaaSManager. Tasks start
// and end on the main thread and never fail: failures show as false. The events are raised on the
// socket's thread; owners move their reaction to the main thread. The state the handlers use lives
// in a shared core they hold weakly, so events after the kicker went are dropped. Owned by its
// creator (the cloud save); not reused after Dispose.

#include "online/client/BaaSManager.h"
#include "online/client/BaaSUtil.h"
#include "online/client/IKickInfo.h"
#include "online/client/IServerConnector.h"
#include "online/client/JsonUtilityParser.h"
#include "online/client/Logger.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/gameserver/SocketEvent.h"

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace online {

template <class TInfo> class Kicker {
    static_assert(std::is_base_of_v<IKickInfo, TInfo>, "the kick info must be an IKickInfo");

public:
    using HandlerId = std::uint64_t;

    Kicker(std::string userId, TInfo kickInfo)
        : core_(std::make_shared<Core>(std::move(userId), std::move(kickInfo))) {}
    ~Kicker() { Unregister(); }
    Kicker(const Kicker&) = delete;
    Kicker& operator=(const Kicker&) = delete;

    // None: the facade's connector.
    const std::shared_ptr<IServerConnector>& Connector() const { return core_->connector; }
    void set_Connector(std::shared_ptr<IServerConnector> connector) {
        core_->connector = std::move(connector);
    }
    // The parser set, else the default one. Set it before listening.
    const IJsonParser& InfoParser() const { return core_->Parser(); }
    void set_InfoParser(std::shared_ptr<IJsonParser> parser) { core_->infoParser = std::move(parser); }

    HandlerId SubscribeOtherLogin(std::function<void(const TInfo&)> handler) {
        return core_->otherLogin.Subscribe(std::move(handler));
    }
    void UnsubscribeOtherLogin(HandlerId id) { core_->otherLogin.Unsubscribe(id); }
    HandlerId SubscribeListenInterrupted(std::function<void()> handler) {
        return core_->listenInterrupted.Subscribe(std::move(handler));
    }
    void UnsubscribeListenInterrupted(HandlerId id) { core_->listenInterrupted.Unsubscribe(id); }

    // Connects (appearing online, the preferred auth info), follows the own user id and joins the
    // account's room. Stays listening even when false: a later close still raises OnListenInterrupted.
    async::Task<bool> ListenAsync() {
        Register();
        core_->isListening = true;
        core_->ForgetRaised();
        return Listen(core_);
    }

    // Stops listening: unfollows, leaves the room and disconnects. True when the unfollow completed.
    async::Task<bool> UnlistenAsync() {
        Unregister();
        core_->isListening = false;
        return Unlisten(core_);
    }

    // Tells the account's other devices this device's kick info: as status, and in the room (joined
    // first when it is not yet). Does not connect: without a connected socket it answers false.
    async::Task<bool> LoginSelfAsync() { return LoginSelf(core_); }

    // Whether the kick info names another device than this one.
    bool IsOtherKickerInfo(const IKickInfo* otherKickInfo) const { return core_->IsOther(otherKickInfo); }

    // Unsubscribes and starts a disconnect without waiting for it; nothing is unfollowed.
    void Dispose() {
        Unregister();
        Route route{core_->connector};
        route.Disconnect();
    }

private:
    // The connector or the facade, the one the calls of this moment go to.
    struct Route {
        std::shared_ptr<IServerConnector> connector;

        template <class F, class G> auto Call(F viaConnector, G viaFacade) const {
            return connector ? viaConnector(*connector) : viaFacade(*BaaSManager::Instance());
        }
        async::Task<std::shared_ptr<IServerConnectionInfo>> ConnectOnline() const {
            return Call([](IServerConnector& c) { return c.ConnectAsync(true); },
                        [](BaaSManager& m) { return m.ConnectAsync(true); });
        }
        async::Task<std::shared_ptr<IServerFollowUserInfo>> Follow(const std::string& userId) const {
            return Call([&](IServerConnector& c) { return c.FollowUsersAsync({userId}); },
                        [&](BaaSManager& m) { return m.FollowUsersAsync({userId}); });
        }
        async::Task<std::shared_ptr<IServerUnfollowUserInfo>> Unfollow(const std::string& userId) const {
            return Call([&](IServerConnector& c) { return c.UnfollowUsersAsync({userId}); },
                        [&](BaaSManager& m) { return m.UnfollowUsersAsync({userId}); });
        }
        async::Task<std::shared_ptr<IServerUpdateStatusInfo>> UpdateStatus(const std::string& status) const {
            return Call([&](IServerConnector& c) { return c.UpdateStatusAsync(status); },
                        [&](BaaSManager& m) { return m.UpdateStatusAsync(status); });
        }
        async::Task<std::shared_ptr<IServerRoomInfo>> Join(const std::string& room) const {
            return Call([&](IServerConnector& c) { return c.JoinRoomAsync(room); },
                        [&](BaaSManager& m) { return m.JoinRoomAsync(room); });
        }
        async::Task<std::shared_ptr<IServerRoomInfo>> Leave(const std::string& roomId) const {
            return Call([&](IServerConnector& c) { return c.LeaveRoomAsync(roomId); },
                        [&](BaaSManager& m) { return m.LeaveRoomAsync(roomId); });
        }
        async::Task<std::shared_ptr<IServerRoomInfo>> Write(const std::string& roomId,
                                                            const std::string& text) const {
            return Call([&](IServerConnector& c) { return c.WriteRoomMessageAsync(roomId, text); },
                        [&](BaaSManager& m) { return m.WriteRoomMessageAsync(roomId, text); });
        }
        async::Task<std::shared_ptr<IServerDisconnectionInfo>> Disconnect() const {
            return Call([](IServerConnector& c) { return c.DisconnectAsync(); },
                        [](BaaSManager& m) { return m.DisconnectAsync(); });
        }
    };

    // The two ways a kick info reaches this device.
    enum class Way : std::size_t { Status = 0, Room = 1 };

    struct Core {
        Core(std::string userId, TInfo kickInfo)
            : userId(std::move(userId)), kickInfo(std::move(kickInfo)),
              logger(BaaSManager::Instance()->LoggerPtr()) {}

        const IJsonParser& Parser() const {
            if (infoParser) {
                return *infoParser;
            }
            return defaultInfoParser;
        }
        std::string KickInfoJson() const { return Parser().ToJson(kickInfo); }

        std::string RoomId() const {
            std::lock_guard lock(mutex);
            return roomId;
        }
        void SetRoomId(std::string id) {
            std::lock_guard lock(mutex);
            roomId = std::move(id);
        }
        void ForgetRaised() {
            std::lock_guard lock(mutex);
            deliveries.clear();
        }

        bool IsOther(const IKickInfo* other) const {
            if (other == nullptr || other->DeviceId().empty()) {
                logger->LogWarning("Kicker->IsOtherKickerInfo: no device id");
                return false;
            }
            if (other->DeviceId() == kickInfo.DeviceId()) {
                logger->LogVerbose("Kicker->IsOtherKickerInfo: current device, ignore");
                return false;
            }
            logger->LogInfo(base::Format("{0}->{1}: received kick info: {2}", "Kicker", "IsOtherKickerInfo",
                                         BaaSUtil::Mask(other->DeviceId())));
            return true;
        }

        // The kick info of another device in the text, or none (unreadable texts are ignored).
        std::optional<TInfo> ReceiveKickInfo(const std::string& text) const {
            auto read = Parser().template FromJson<TInfo>(text);
            if (!read.ok()) {
                logger->LogWarning("Kicker->ReceiveKickInfo: ignored a status that is no kick info: " +
                                   read.error().ToString());
                return std::nullopt;
            }
            logger->LogVerbose("Kicker->ReceiveKickInfo: received kick info json: " +
                               MaskedText(text, read.value().DeviceId()));
            if (!IsOther(&read.value())) {
                return std::nullopt;
            }
            return std::move(read).value();
        }

        // The text with the device id masked wherever it stands.
        static std::string MaskedText(std::string text, const std::string& deviceId) {
            if (deviceId.empty()) {
                return text;
            }
            const std::string masked = BaaSUtil::Mask(deviceId);
            for (auto at = text.find(deviceId); at != std::string::npos;
                 at = text.find(deviceId, at + masked.size())) {
                text.replace(at, deviceId.size(), masked);
            }
            return text;
        }

        // Every log-in sends its kick info once by each way. A delivery is the twin of a log-in
        // already raised while this way has not yet caught up with the other; otherwise it is a new
        // log-in, even when its text equals an earlier one.
        void RaiseOtherLogin(const TInfo& info, const std::string& text, Way way) {
            {
                std::lock_guard lock(mutex);
                std::array<int, 2>& count = deliveries[text];
                const auto own = static_cast<std::size_t>(way);
                ++count[own];
                if (count[own] <= count[1 - own]) {
                    return;
                }
            }
            otherLogin.Raise(HandlerErrors("OnOtherLogin"), info);
        }

        void OnStatus(const std::shared_ptr<IServerReceivedStatusInfo>& status) {
            if (!status || !status->Joins()) {
                return;
            }
            for (const auto& join : *status->Joins()) {
                if (!join || join->UserId() != std::optional<std::string>(userId)) {
                    continue;
                }
                const std::string text = join->Status().value_or(std::string());
                if (text.empty()) {
                    continue;
                }
                if (auto other = ReceiveKickInfo(text)) {
                    RaiseOtherLogin(*other, text, Way::Status);
                    return;
                }
            }
        }

        void OnRoomMessage(const ServerRoomMessage& message) {
            const std::string joined = RoomId();
            const bool ours = joined.empty() ? message.roomName == userId : message.roomId == joined;
            if (!ours || message.senderId != userId || message.content.empty()) {
                return;
            }
            if (auto other = ReceiveKickInfo(message.content)) {
                RaiseOtherLogin(*other, message.content, Way::Room);
            }
        }

        void OnClosed() {
            const bool listening = isListening.load();
            logger->LogWarning(
                base::Format("{0}->{1}: listening: {2}", "Kicker", "OnConnectionClosed", listening));
            SetRoomId({}); // a new connection joins again
            if (listening) {
                listenInterrupted.Raise(HandlerErrors("OnListenInterrupted"));
            }
        }

        std::function<void(std::exception_ptr)> HandlerErrors(const char* event) const {
            return [logger = logger, event](std::exception_ptr) {
                logger->LogError(std::string("Kicker->") + event + ": a handler failed");
            };
        }

        const std::string userId;
        const TInfo kickInfo;
        const std::shared_ptr<online::Logger> logger;
        const JsonUtilityParser defaultInfoParser;
        std::shared_ptr<IJsonParser> infoParser;
        std::shared_ptr<IServerConnector> connector;
        std::atomic<bool> isListening{false};           // written on the main thread, read on the socket's
        bool isEventRegistered = false;                 // main thread
        std::shared_ptr<IServerConnector> registeredOn; // where the handlers are (none: the facade)
        HandlerId closedId = 0, statusId = 0, roomId_ = 0;
        gameserver::SocketEvent<const TInfo&> otherLogin;
        gameserver::SocketEvent<> listenInterrupted;
        mutable std::mutex mutex; // guards roomId and deliveries (main thread and the socket's)
        std::string roomId;
        // Per kick-info text, its deliveries by status and by room message since ListenAsync.
        std::map<std::string, std::array<int, 2>> deliveries;
    };

    void Register() {
        Core& core = *core_;
        if (core.isEventRegistered) {
            return;
        }
        std::weak_ptr<Core> weak = core_;
        auto onClosed = [weak] {
            if (auto c = weak.lock()) {
                c->OnClosed();
            }
        };
        auto onStatus = [weak](std::shared_ptr<IServerReceivedStatusInfo> status) {
            if (auto c = weak.lock()) {
                c->OnStatus(status);
            }
        };
        auto onRoom = [weak](const ServerRoomMessage& message) {
            if (auto c = weak.lock()) {
                c->OnRoomMessage(message);
            }
        };
        core.registeredOn = core.connector;
        if (core.connector) {
            core.closedId = core.connector->SubscribeClosed(onClosed);
            core.statusId = core.connector->SubscribeReceivedStatusInfo(onStatus);
            core.roomId_ = core.connector->SubscribeReceivedRoomMessage(onRoom);
        } else {
            BaaSManager& manager = *BaaSManager::Instance();
            core.closedId = manager.SubscribeConnectionClosed(onClosed);
            core.statusId = manager.SubscribeReceivedStatusInfo(onStatus);
            core.roomId_ = manager.SubscribeReceivedRoomMessage(onRoom);
        }
        core.isEventRegistered = true;
    }

    void Unregister() {
        Core& core = *core_;
        if (!core.isEventRegistered) {
            return;
        }
        if (core.registeredOn) {
            core.registeredOn->UnsubscribeClosed(core.closedId);
            core.registeredOn->UnsubscribeReceivedStatusInfo(core.statusId);
            core.registeredOn->UnsubscribeReceivedRoomMessage(core.roomId_);
        } else if (engine::Engine::Current() != nullptr) {
            BaaSManager& manager = *BaaSManager::Instance();
            manager.UnsubscribeConnectionClosed(core.closedId);
            manager.UnsubscribeReceivedStatusInfo(core.statusId);
            manager.UnsubscribeReceivedRoomMessage(core.roomId_);
        }
        core.registeredOn.reset();
        core.isEventRegistered = false;
    }

    static bool Completed(const std::shared_ptr<const IResultInfo>& info) {
        return info && info->Status() == ResultStatus::Completed;
    }

    static async::Task<bool> Listen(std::shared_ptr<Core> core) {
        const Route route{core->connector};
        co_await route.ConnectOnline();
        std::shared_ptr<IServerFollowUserInfo> follow = co_await route.Follow(core->userId);
        std::shared_ptr<IServerRoomInfo> room = co_await route.Join(core->userId);
        if (Completed(room)) {
            core->SetRoomId(room->RoomId());
        }
        co_return Completed(follow) && Completed(room);
    }

    static async::Task<bool> Unlisten(std::shared_ptr<Core> core) {
        const Route route{core->connector};
        std::shared_ptr<IServerUnfollowUserInfo> unfollow = co_await route.Unfollow(core->userId);
        const std::string roomId = core->RoomId();
        if (!roomId.empty()) {
            co_await route.Leave(roomId);
            core->SetRoomId({});
        }
        co_await route.Disconnect();
        co_return Completed(unfollow);
    }

    static async::Task<bool> LoginSelf(std::shared_ptr<Core> core) {
        const Route route{core->connector};
        const std::string json = core->KickInfoJson();
        std::shared_ptr<IServerUpdateStatusInfo> update = co_await route.UpdateStatus(json);
        if (!Completed(update)) {
            co_return false;
        }
        std::string roomId = core->RoomId();
        if (roomId.empty()) {
            std::shared_ptr<IServerRoomInfo> room = co_await route.Join(core->userId);
            if (!Completed(room)) {
                co_return false;
            }
            roomId = room->RoomId();
            core->SetRoomId(roomId);
        }
        std::shared_ptr<IServerRoomInfo> sent = co_await route.Write(roomId, json);
        co_return Completed(sent);
    }

    std::shared_ptr<Core> core_;
};

} // namespace online
