#pragma once
// IServerStorageWriteId: the acknowledgement of one written storage object: its collection, key
// and the version the server gave it (empty when the write was only taken locally).

#include <memory>
#include <string>
#include <vector>

namespace online {

class IServerStorageWriteId {
public:
    virtual ~IServerStorageWriteId() = default;

    virtual const std::string& Collection() const = 0;
    virtual const std::string& Key() const = 0;
    virtual const std::string& Version() const = 0;

    virtual std::string ToString() const = 0;
};

using ServerStorageWriteIds = std::vector<std::shared_ptr<IServerStorageWriteId>>;

} // namespace online
