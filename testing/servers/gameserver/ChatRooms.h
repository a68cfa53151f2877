#pragma once
// ChatRooms: the realtime socket's chat rooms, as far as clients use them. A session joins a room by
// name ("channel_join" with type 1) and from then on hears every message sent to it, its own
// included, as a "channel_message"; leaving the room or disconnecting ends that. Rooms are not
// persistent and keep no history: a message reaches the sessions in the room when it is sent.
// A room's id is "2..." followed by its name, as the protocol writes room ids. Messages leave through
// the sender given at construction. Owned by the LocalGameServer; safe to call from any thread (the
// sender is called under the rooms' lock and must not call back).

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "testing/servers/gameserver/PresenceHub.h"

namespace gameserver::local {

class ChatRooms {
public:
    using Sender = std::function<void(const std::string& sessionId, const nlohmann::json& message)>;
    explicit ChatRooms(Sender sender);

    static std::string RoomId(const std::string& roomName) { return "2..." + roomName; }

    // Joins the room (again is fine) and answers the room's "channel" record: id, room name, the
    // other members and "self".
    nlohmann::json Join(const Presence& self, const std::string& roomName);
    // False when the session was not in that room.
    bool Leave(const std::string& sessionId, const std::string& roomId);
    void Disconnect(const std::string& sessionId);
    // Sends the content to every member and answers the "channel_message_ack" record; none when the
    // sender is not in the room.
    std::optional<nlohmann::json> Send(const Presence& sender, const std::string& roomId,
                                       const std::string& content, long long createTimeSeconds);

    // Sessions in the room, for tests.
    std::vector<std::string> Members(const std::string& roomName) const;

private:
    Sender sender_;
    mutable std::mutex mutex_;                                     // guards the maps below
    std::map<std::string, std::map<std::string, Presence>> rooms_; // room id -> session id -> member
};

} // namespace gameserver::local
