/*
 * Tracks which sessions sit in which chat room and passes each message to all of them through the
 * sender callback. Join creates a room on first use, and Leave and Disconnect drop it once its
 * last member goes, so a stored room is never empty between calls. Each public method holds the
 * one mutex throughout, so a message goes to a fixed set of members.
 */
#include "testing/servers/gameserver/ChatRooms.h"

#include "testing/servers/gameserver/SessionTokens.h"

namespace gameserver::local {

namespace {

constexpr const char* kRoomPrefix = "2...";

// Needs an id that starts with the prefix: "2...lobby" gives "lobby", and an id shorter than the
// prefix would make substr throw. Send calls it only for ids found in rooms_, whose keys Join
// builds with RoomId.
std::string RoomName(const std::string& roomId) {
    return roomId.substr(std::string(kRoomPrefix).size());
}

nlohmann::json MemberToJson(const Presence& p) {
    return {{"user_id", p.userId}, {"session_id", p.sessionId}, {"username", p.username}};
}

} // namespace

ChatRooms::ChatRooms(Sender sender) : sender_(std::move(sender)) {}

nlohmann::json ChatRooms::Join(const Presence& self, const std::string& roomName) {
    std::lock_guard lock(mutex_);
    const std::string id = RoomId(roomName);
    auto& members = rooms_[id];
    // Keyed by session, so joining again replaces the member, while one user with two sessions is
    // two members.
    members[self.sessionId] = self;
    nlohmann::json channel = {{"id", id}, {"room_name", roomName}, {"self", MemberToJson(self)}};
    for (const auto& [session, member] : members) {
        if (session != self.sessionId) {
            // The first push creates "presences", so the key is absent when the session is alone
            // in the room.
            channel["presences"].push_back(MemberToJson(member));
        }
    }
    return channel;
}

bool ChatRooms::Leave(const std::string& sessionId, const std::string& roomId) {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(roomId);
    if (it == rooms_.end() || it->second.erase(sessionId) == 0) {
        return false;
    }
    if (it->second.empty()) {
        rooms_.erase(it);
    }
    return true;
}

void ChatRooms::Disconnect(const std::string& sessionId) {
    std::lock_guard lock(mutex_);
    for (auto it = rooms_.begin(); it != rooms_.end();) {
        it->second.erase(sessionId);
        // Erasing returns the following iterator; advancing an erased one would be undefined.
        it = it->second.empty() ? rooms_.erase(it) : std::next(it);
    }
}

std::optional<nlohmann::json> ChatRooms::Send(const Presence& sender, const std::string& roomId,
                                              const std::string& content, long long createTimeSeconds) {
    std::lock_guard lock(mutex_);
    auto it = rooms_.find(roomId);
    // A sender must have joined first; an unknown room and a room without this session get the
    // same empty answer.
    if (it == rooms_.end() || it->second.count(sender.sessionId) == 0) {
        return std::nullopt;
    }
    const std::string messageId = RandomUuid();
    const std::string time = std::to_string(createTimeSeconds);
    nlohmann::json message = {
        {"channel_id", roomId},         {"message_id", messageId},     {"code", 0},
        {"sender_id", sender.userId},   {"username", sender.username}, {"content", content},
        {"create_time", time},          {"update_time", time},         {"persistent", false},
        {"room_name", RoomName(roomId)}};
    const nlohmann::json push = {{"channel_message", message}};
    for (const auto& [session, member] : it->second) {
        sender_(session, push);
    }
    return nlohmann::json{
        {"channel_id", roomId},        {"message_id", messageId},      {"code", 0},
        {"username", sender.username}, {"create_time", time},          {"update_time", time},
        {"persistent", false},         {"room_name", RoomName(roomId)}};
}

std::vector<std::string> ChatRooms::Members(const std::string& roomName) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> sessions;
    auto it = rooms_.find(RoomId(roomName));
    if (it != rooms_.end()) {
        for (const auto& [session, member] : it->second) {
            sessions.push_back(session);
        }
    }
    return sessions;
}

} // namespace gameserver::local
