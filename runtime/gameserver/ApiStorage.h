#pragma once
// The storage records of the server's API: objects as read and listed, objects to write with their
// expected version and permissions, the ids to read and delete by, and the write acknowledgements.
// Values are JSON texts. Permissions: read 0 none, 1 owner, 2 everyone; write 0 none, 1 owner.
// Plain values; members carry the server's JSON names.

#include "runtime/json/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace gameserver {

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
    std::string cursor; // empty on the last page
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
    std::string user_id;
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
