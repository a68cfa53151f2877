#pragma once
// NakamaStorageData: the storage object record shared by every storage user: callers fill it to
// write, reads and lists answer it, and the write buffer's files hold it as JSON under exactly
// these member names. Plain value; calls pass it as std::shared_ptr<IServerStorageData>.

#include "online/client/IServerStorageData.h"
#include "runtime/json/JsonFields.h"

#include <string>
#include <utility>

namespace online {

class NakamaStorageData : public IServerStorageData {
public:
    std::string collection;
    std::string key;
    std::string version; // on a write: the version expected on the server (empty: no check)
    std::string value;   // a JSON text
    std::string userId;
    int permissionRead = 1;  // 0 nobody, 1 owner, 2 everyone
    int permissionWrite = 1; // 0 nobody, 1 owner
    std::string createTime;
    std::string updateTime;
    HF_JSON_FIELDS(NakamaStorageData, collection, key, version, value, userId, permissionRead,
                   permissionWrite, createTime, updateTime)

    NakamaStorageData() = default;
    NakamaStorageData(std::string collection_, std::string key_, std::string value_ = {},
                      std::string version_ = {})
        : collection(std::move(collection_)), key(std::move(key_)), version(std::move(version_)),
          value(std::move(value_)) {}
    // A copy of any storage object's fields.
    static NakamaStorageData CopyOf(const IServerStorageData& data);

    const std::string& Collection() const override { return collection; }
    const std::string& Key() const override { return key; }
    const std::string& Version() const override { return version; }
    const std::string& Value() const override { return value; }
    const std::string& UserId() const override { return userId; }
    int PermissionRead() const override { return permissionRead; }
    int PermissionWrite() const override { return permissionWrite; }
    const std::string& CreateTime() const override { return createTime; }
    const std::string& UpdateTime() const override { return updateTime; }

    void set_Collection(std::string text) { collection = std::move(text); }
    void set_Key(std::string text) { key = std::move(text); }
    void set_Version(std::string text) { version = std::move(text); }
    void set_Value(std::string text) { value = std::move(text); }
    void set_UserId(std::string text) { userId = std::move(text); }
    void set_PermissionRead(int permission) { permissionRead = permission; }
    void set_PermissionWrite(int permission) { permissionWrite = permission; }
    void set_CreateTime(std::string text) { createTime = std::move(text); }
    void set_UpdateTime(std::string text) { updateTime = std::move(text); }

    std::string ToString() const override;
};

} // namespace online
