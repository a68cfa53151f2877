#pragma once
// IServerStorageId: the address of one storage object (collection, key, owner) for reads and
// deletions; an empty user id means the signed-in user of the call. Held through std::shared_ptr.

#include <memory>
#include <string>
#include <vector>

namespace online {

class IServerStorageId {
public:
    virtual ~IServerStorageId() = default;

    virtual const std::string& Collection() const = 0;
    virtual const std::string& Key() const = 0;
    virtual const std::string& UserId() const = 0;

    virtual std::string ToString() const = 0;
};

using ServerStorageIds = std::vector<std::shared_ptr<IServerStorageId>>;

} // namespace online
