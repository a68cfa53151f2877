#include "online/contest/game/BaasMPServerUtil.h"

#include "runtime/sdk/NativeSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {
struct ServerState {
    std::string name = BaasMPServerUtil::DEFAULT_SERVER_NAME;
    std::string downloadBaseUrl;
    std::string rpcVersion;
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

const std::string& BaasMPServerUtil::RPCVersion() {
    return studio::detail::World<ServerState>().rpcVersion;
}

void BaasMPServerUtil::set_RPCVersion(std::string version) {
    studio::detail::World<ServerState>().rpcVersion = std::move(version);
}

const std::string& BaasMPServerUtil::DownloadBaseUrl() {
    return studio::detail::World<ServerState>().downloadBaseUrl;
}

void BaasMPServerUtil::set_DownloadBaseUrl(std::string url) {
    studio::detail::World<ServerState>().downloadBaseUrl = std::move(url);
}

std::string BaasMPServerUtil::GetDownloadPath(const std::string& path) {
    return DownloadBaseUrl() + "/" + path;
}

} // namespace online
