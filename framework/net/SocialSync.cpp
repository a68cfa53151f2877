#include "framework/net/SocialSync.h"

#include "runtime/engine/core/Debug.h"

namespace fw {

void SocialSync::ConnectToNetwork(const SocialConnectData& data) {
    engine::Debug::Log("SocialSync.ConnectToNetwork: " + data.ToLogString());
    _accounts.push_back(data);
}

} // namespace fw
