#pragma once
// IServerStorageData: one storage object as the game server keeps it (collection, key, owner,
// version, JSON value, permissions, time stamps). Callers fill one to write; every read and list
// answers them. Held through std::shared_ptr in the storage calls' arrays and answers.

#include <memory>
#include <string>
#include <vector>

namespace online {

class IServerStorageData {
public:
    virtual ~IServerStorageData() = default;

    virtual const std::string& Collection() const = 0;
    virtual const std::string& Key() const = 0;
    virtual const std::string& Version() const = 0;
    virtual const std::string& Value() const = 0;
    virtual const std::string& UserId() const = 0;
    virtual int PermissionRead() const = 0;
    virtual int PermissionWrite() const = 0;
    virtual const std::string& CreateTime() const = 0;
    virtual const std::string& UpdateTime() const = 0;

    virtual std::string ToString() const = 0;
};

using ServerStorageDatas = std::vector<std::shared_ptr<IServerStorageData>>;

} // namespace online
