#pragma once
// PresenceHub: who is online on the realtime socket and who follows whom. Each socket connection is
// a session; a session that appears online is visible to the followers of its user, and every
// change (connect, status update, going offline, disconnect) is pushed to them as a
// "status_presence_event" (a status update is one event with the old presence in "leaves" and the
// new one in "joins"). A follow ignores the session's own user id, as a real server does: no
// session hears of its own account's other sessions through a follow. Independent of any socket:
// messages leave through the sender given at construction. Owned by the LocalGameServer; safe to
// call from any thread (the sender is called under the hub's lock and must not call back).

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace gameserver::local {

struct Presence {
    std::string userId;
    std::string sessionId;
    std::string username;
    std::string status;
    bool persistence = false;
};

// Unset fields left out, as the protocol's encoding does; the status is a text wrapper, always sent.
nlohmann::json PresenceToJson(const Presence& presence);

class PresenceHub {
public:
    using Sender = std::function<void(const std::string& sessionId, const nlohmann::json& message)>;
    explicit PresenceHub(Sender sender);

    void Connect(const std::string& sessionId, const std::string& userId, const std::string& username,
                 bool appearOnline);
    // Unknown or already disconnected sessions are ignored.
    void Disconnect(const std::string& sessionId);
    // Follows the users, the session's own user id left out, and returns their online sessions.
    std::vector<Presence> Follow(const std::string& sessionId, const std::vector<std::string>& userIds);
    void Unfollow(const std::string& sessionId, const std::vector<std::string>& userIds);
    // A status makes the session appear online with it; nothing makes it appear offline.
    void UpdateStatus(const std::string& sessionId, const std::optional<std::string>& status);

    // Online sessions of a user, for tests and logs.
    std::vector<Presence> OnlineSessions(const std::string& userId) const;

private:
    struct Session {
        Presence presence;
        bool online = false;
        std::set<std::string> following;
    };
    void Notify(const std::string& userId, const std::string& exceptSession,
                const std::vector<Presence>& joins, const std::vector<Presence>& leaves);

    Sender sender_;
    mutable std::mutex mutex_; // guards the maps below
    std::map<std::string, Session> sessions_;
    std::map<std::string, std::set<std::string>> followers_; // user id -> following session ids
};

} // namespace gameserver::local
