/*
 * Detaches the output before it disconnects, so messages the disconnects raise are dropped; the
 * empty continuation serves only to hold its server.
 */
#include "debug/examples/BaaSExamplesSocketUIBase.h"

#include "online/client/IServerConnector.h"
#include "online/client/NakamaServer.h"

namespace debug {

void BaaSExamplesSocketUIBase::ClearUI() {
    output_->Detach();
    for (const auto& server : servers_) {
        if (auto connector = server->Connector()) {
            connector->DisconnectAsync().ContinueWith([server](const auto&) {});
        }
    }
}

} // namespace debug
