#include "framework/net/ModelSyncService.h"

namespace fw {

async::Promise<> ModelSyncService::TryConnectToServer() {
    // The connected path belongs to the server connection; until it exists every path ends the
    // wait at once, as the "Off" sync type does, so the start chain always goes on.
    _promise.Resolve();
    return _promise;
}

} // namespace fw
