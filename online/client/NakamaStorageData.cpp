/*
 * Copies storage records of any kind into the plain value type and gives them a text form fit for
 * logs.
 */
#include "online/client/NakamaStorageData.h"

#include "runtime/base/Format.h"

namespace online {

// Reads through the interface's getters alone, so any implementation can be the source, and the
// copy shares no strings with it.
NakamaStorageData NakamaStorageData::CopyOf(const IServerStorageData& data) {
    NakamaStorageData copy;
    copy.collection = data.Collection();
    copy.key = data.Key();
    copy.version = data.Version();
    copy.value = data.Value();
    copy.userId = data.UserId();
    copy.permissionRead = data.PermissionRead();
    copy.permissionWrite = data.PermissionWrite();
    copy.createTime = data.CreateTime();
    copy.updateTime = data.UpdateTime();
    return copy;
}

// A value of 2048 bytes shows as "value: <2048 chars>". The user id is left out of the text.
std::string NakamaStorageData::ToString() const {
    // A value can be a whole save: log lines show its size only.
    return "collection: " + collection + ", key: " + key + ", version: " + version + ", value: <" +
           std::to_string(value.size()) + " chars>," +
           base::Format(" {0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}", "permissionRead", permissionRead,
                        "permissionWrite", permissionWrite, "createTime", createTime, "updateTime",
                        updateTime);
}

} // namespace online
