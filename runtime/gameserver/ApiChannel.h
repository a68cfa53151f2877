#pragma once
// Chat rooms on the realtime socket: the room a session joined (its id, name, the other members and
// the session itself), a message sent to a room as every member receives it, and the server's
// acknowledgement of a sent message. Message content is a JSON object text.

#include "runtime/gameserver/ApiStatus.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <vector>

namespace gameserver {

struct ApiChannel {
    std::string id;
    std::string room_name;
    std::vector<UserPresence> presences; // the other members when joining
    UserPresence self;
    HF_JSON_FIELDS(ApiChannel, id, room_name, presences, self)

    std::string ToString() const;
};

struct ApiChannelMessage {
    std::string channel_id;
    std::string message_id;
    std::string sender_id;
    std::string username;
    std::string content;
    std::string create_time;
    std::string room_name;
    HF_JSON_FIELDS(ApiChannelMessage, channel_id, message_id, sender_id, username, content, create_time,
                   room_name)

    std::string ToString() const;
};

struct ApiChannelMessageAck {
    std::string channel_id;
    std::string message_id;
    std::string create_time;
    std::string room_name;
    HF_JSON_FIELDS(ApiChannelMessageAck, channel_id, message_id, create_time, room_name)

    std::string ToString() const;
};

} // namespace gameserver
