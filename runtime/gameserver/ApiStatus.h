#pragma once
// Status presence on the realtime socket: a user's presence (one connected session and the status
// text it published), the answer to a follow (the followed users' presences) and the pushed event of
// joins and leaves. A session that appears online but has published nothing has no status.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace gameserver {

struct UserPresence {
    std::string user_id;
    std::string session_id;
    std::string username;
    bool persistence = false;
    std::optional<std::string> status;
    HF_JSON_FIELDS(UserPresence, user_id, session_id, username, persistence, status)

    std::string ToString() const;
};

struct ApiStatus {
    std::vector<UserPresence> presences;
    HF_JSON_FIELDS(ApiStatus, presences)

    std::string ToString() const;
};

struct StatusPresenceEvent {
    std::vector<UserPresence> joins;
    std::vector<UserPresence> leaves;
    HF_JSON_FIELDS(StatusPresenceEvent, joins, leaves)

    std::string ToString() const;
};

} // namespace gameserver
