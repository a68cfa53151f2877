#pragma once
// NakamaStorage: storage objects of one NakamaServer, read and written directly on the server under
// the access switch. Made by the server's Setup with the access the host asked for.

#include "online/client/IServerStorage.h"
#include "online/client/ServerStorageAccess.h"

namespace online {

class NakamaServer;

class NakamaStorage : public IServerStorage {
public:
    NakamaStorage(NakamaServer& server, ServerStorageAccess storageAccess)
        : server_(server), storageAccess_(storageAccess) {}

    ServerStorageAccess StorageAccess() const { return storageAccess_; }

private:
    [[maybe_unused]] NakamaServer& server_;
    ServerStorageAccess storageAccess_;
};

} // namespace online
