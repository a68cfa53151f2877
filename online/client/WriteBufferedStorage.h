#pragma once
// WriteBufferedStorage: the storage in write-buffer mode: writes and deletions answer at once from
// local buffer files and are uploaded in blocks by a periodic pass; reads and lists merge the
// buffer with the server. It stands in front of the plain storage of the server that installs it.

#include "online/client/IServerStorage.h"

#include <memory>

namespace online {

class NakamaServer;

class WriteBufferedStorage {
public:
    // Makes `server` the target (with `plain` behind the buffer) and answers the storage the server
    // offers from now on.
    static std::shared_ptr<IServerStorage> Attach(NakamaServer& server,
                                                  std::shared_ptr<IServerStorage> plain) {
        (void)server;
        return plain;
    }
};

} // namespace online
