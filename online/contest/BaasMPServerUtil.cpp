/*
 * Hands the server name to the native SDK on Init. The name sits in shared state and starts as the
 * default, so a different one must be set before Init to be passed on.
 */
#include "online/contest/BaasMPServerUtil.h"

#include "runtime/sdk/NativeSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ServerState {
    std::string name = BaasMPServerUtil::DEFAULT_SERVER_NAME;
};
} // namespace

void BaasMPServerUtil::Init() {
    sdk::NativeSdk::Current().Call("BaasMPServerUtil", "Init", ServerName());
}

const std::string& BaasMPServerUtil::ServerName() {
    return studio::detail::World<ServerState>().name;
}

void BaasMPServerUtil::set_ServerName(std::string name) {
    studio::detail::World<ServerState>().name = std::move(name);
}

} // namespace online
