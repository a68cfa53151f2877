/*
 * Tracks online sessions and follow relations in two maps kept in step under one mutex. Calls
 * lock, change the maps and then go through Notify, which builds a single event and passes it to
 * the sender once per follower, so events leave in the order of the changes. A follow is written
 * twice, in the session's own following set and in followers_ under the followed user's id: the
 * first lets a disconnect undo the follows, the second lets a change find its listeners.
 */
#include "testing/servers/gameserver/PresenceHub.h"

namespace gameserver::local {

nlohmann::json PresenceToJson(const Presence& p) {
    nlohmann::json presence = {
        {"user_id", p.userId}, {"session_id", p.sessionId}, {"username", p.username}, {"status", p.status}};
    if (p.persistence) {
        presence["persistence"] = true;
    }
    return presence;
}

PresenceHub::PresenceHub(Sender sender) : sender_(std::move(sender)) {}

// Must be called with mutex_ held. It reads followers_ without locking, because the mutex is not
// recursive and a second lock on the same thread would deadlock.
void PresenceHub::Notify(const std::string& userId, const std::string& exceptSession,
                         const std::vector<Presence>& joins, const std::vector<Presence>& leaves) {
    auto it = followers_.find(userId);
    if (it == followers_.end()) {
        return;
    }
    nlohmann::json event = nlohmann::json::object(); // an empty list is left out
    for (const Presence& p : joins) {
        event["joins"].push_back(PresenceToJson(p));
    }
    for (const Presence& p : leaves) {
        event["leaves"].push_back(PresenceToJson(p));
    }
    nlohmann::json message = {{"status_presence_event", event}};
    for (const std::string& follower : it->second) {
        if (follower != exceptSession) {
            sender_(follower, message);
        }
    }
}

void PresenceHub::Connect(const std::string& sessionId, const std::string& userId,
                          const std::string& username, bool appearOnline) {
    std::lock_guard lock(mutex_);
    // A known session id reuses its entry: presence and visibility are overwritten, while the set
    // of followed users stays.
    Session& s = sessions_[sessionId];
    s.presence = {userId, sessionId, username, "", false};
    s.online = appearOnline;
    if (appearOnline) {
        Notify(userId, sessionId, {s.presence}, {});
    }
}

void PresenceHub::Disconnect(const std::string& sessionId) {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(sessionId);
    if (it == sessions_.end()) {
        return;
    }
    // Moved out before the erase, since the followed users and the last presence are still needed
    // below.
    Session s = std::move(it->second);
    sessions_.erase(it);
    for (const std::string& user : s.following) {
        followers_[user].erase(sessionId);
    }
    if (s.online) {
        Notify(s.presence.userId, sessionId, {}, {s.presence});
    }
}

std::vector<Presence> PresenceHub::Follow(const std::string& sessionId,
                                          const std::vector<std::string>& userIds) {
    std::lock_guard lock(mutex_);
    auto self = sessions_.find(sessionId);
    if (self == sessions_.end()) {
        return {};
    }
    // The set folds duplicates: a session of user b that asks for a, a and b ends up following a
    // alone.
    std::set<std::string> asked(userIds.begin(), userIds.end());
    asked.erase(self->second.presence.userId);
    for (const std::string& user : asked) {
        self->second.following.insert(user);
        followers_[user].insert(sessionId);
    }
    std::vector<Presence> presences;
    // Walks the sessions, not the users, so a user with two online sessions yields two presences
    // and one who is offline yields none, though the follow still stands for later events.
    for (const auto& [id, s] : sessions_) {
        if (s.online && asked.count(s.presence.userId) != 0) {
            presences.push_back(s.presence);
        }
    }
    return presences;
}

void PresenceHub::Unfollow(const std::string& sessionId, const std::vector<std::string>& userIds) {
    std::lock_guard lock(mutex_);
    auto self = sessions_.find(sessionId);
    if (self == sessions_.end()) {
        return;
    }
    for (const std::string& user : userIds) {
        self->second.following.erase(user);
        auto f = followers_.find(user);
        if (f != followers_.end()) {
            f->second.erase(sessionId);
        }
    }
}

void PresenceHub::UpdateStatus(const std::string& sessionId, const std::optional<std::string>& status) {
    std::lock_guard lock(mutex_);
    auto it = sessions_.find(sessionId);
    if (it == sessions_.end()) {
        return;
    }
    Session& s = it->second;
    // Copied before the status changes, because the leave has to carry the old text.
    Presence before = s.presence;
    bool wasOnline = s.online;
    // A missing status differs from an empty one: an empty text still puts the session online.
    if (!status) {
        s.online = false;
        // A session that was already hidden has nothing to take back, so its followers hear
        // nothing.
        if (wasOnline) {
            Notify(before.userId, sessionId, {}, {before});
        }
        return;
    }
    s.presence.status = *status;
    s.online = true;
    if (wasOnline) {
        Notify(before.userId, sessionId, {s.presence}, {before});
    } else {
        Notify(before.userId, sessionId, {s.presence}, {});
    }
}

std::vector<Presence> PresenceHub::OnlineSessions(const std::string& userId) const {
    std::lock_guard lock(mutex_);
    std::vector<Presence> out;
    for (const auto& [id, s] : sessions_) {
        if (s.online && s.presence.userId == userId) {
            out.push_back(s.presence);
        }
    }
    return out;
}

} // namespace gameserver::local
