#pragma once
// The storage records of the server's API: objects as read and listed, objects to write with their
// expected version and permissions, the ids to read and delete by, and the write acknowledgements.
// Values are JSON texts. Permissions: read 0 none, 1 owner, 2 everyone; write 0 none, 1 owner.
// Plain values; members carry the server's JSON names.
//
// Owners: a read names each object's owner. The server reads an empty owner as the system (the
// owner of objects that server code keeps, kSystemUserId), never as the caller, so the client
// refuses a read id without one; one's own objects are read by the session's user id.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace gameserver {

// The owner of objects that belong to no player.
inline constexpr const char* kSystemUserId = "00000000-0000-0000-0000-000000000000";

struct ApiStorageObject {
    std::string collection;
    std::string key;
    std::string user_id;
    std::string value;
    std::string version;
    int permission_read = 0;
    int permission_write = 0;
    std::string create_time;
    std::string update_time;
    HF_JSON_FIELDS(ApiStorageObject, collection, key, user_id, value, version, permission_read,
                   permission_write, create_time, update_time)

    std::string ToString() const;
};

struct ApiStorageObjects {
    std::vector<ApiStorageObject> objects;
    HF_JSON_FIELDS(ApiStorageObjects, objects)
};

struct ApiStorageObjectList {
    std::vector<ApiStorageObject> objects;
    std::string cursor; // empty on the last page (the server leaves it out)
    HF_JSON_FIELDS(ApiStorageObjectList, objects, cursor)
};

struct ApiWriteStorageObject {
    std::string collection;
    std::string key;
    std::optional<std::string> value;   // absent: not sent
    std::optional<std::string> version; // absent: no check; "*": only when the object does not exist
    int permission_read = 1;
    int permission_write = 1;
    HF_JSON_FIELDS(ApiWriteStorageObject, collection, key, value, version, permission_read, permission_write)
};

struct ApiReadStorageObjectId {
    std::string collection;
    std::string key;
    std::string user_id; // the owner; required (kSystemUserId for the system's objects)
    HF_JSON_FIELDS(ApiReadStorageObjectId, collection, key, user_id)
};

struct ApiDeleteStorageObjectId {
    std::string collection;
    std::string key;
    std::optional<std::string> version; // absent: delete whatever version is stored
    HF_JSON_FIELDS(ApiDeleteStorageObjectId, collection, key, version)
};

struct ApiStorageObjectAck {
    std::string collection;
    std::string key;
    std::string version;
    std::string user_id;
    HF_JSON_FIELDS(ApiStorageObjectAck, collection, key, version, user_id)

    std::string ToString() const;
};

struct ApiStorageObjectAcks {
    std::vector<ApiStorageObjectAck> acks;
    HF_JSON_FIELDS(ApiStorageObjectAcks, acks)
};

} // namespace gameserver
