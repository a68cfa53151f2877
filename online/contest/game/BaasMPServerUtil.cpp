/*
 * Chooses the server environment once and then builds download and upload addresses from that
 * choice. Init fills a single state record per world, and the accessors return references into it,
 * so a later setter call changes what such a reference shows. The name comes first, because the
 * image-store entry is looked up by it and the RPC version is taken from that entry. Without an
 * entry the bases are empty, and callers can test HasServerSetting.
 */
#include "online/contest/game/BaasMPServerUtil.h"

#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/debug/StagingNakamaSaveData.h"
#include "online/client/BaaSManager.h"
#include "online/client/SpecificAnonymousSigner.h"
#include "online/contest/game/FCNakamaKey.h"
#include "online/save/game/BaaSSaveDebugData.h"
#include "runtime/sdk/NativeSdk.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace online {

namespace {

struct BaasMPServerUtilState {
    std::string name;
    std::string rpcVersion;
    std::string gameName;
    std::optional<TextureServer> setting;
    // Stays empty: it gives DownloadBaseUrl something lasting to return a reference to when there
    // is no entry.
    std::string emptyBase;
};

BaasMPServerUtilState& BaasMPServerUtilWorld() { return studio::detail::World<BaasMPServerUtilState>(); }

Logger& BaasMPServerUtilLog() { return BaaSManager::Instance()->Logger(); }

// Accepts "players/a-1.png" and refuses "", "/a.png", "a b.png" and "x/../y". Percent signs and
// colons are outside the allowed set, so escaped characters and schemes are refused as well. Two
// dots in a row are refused anywhere, even inside a name such as "a..b".
bool BaasMPServerUtilIsRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/') {
        return false;
    }
    for (const char c : path) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '/' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return path.find("..") == std::string::npos;
}

} // namespace

void BaasMPServerUtil::Init() {
    set_ServerName(GetServerName());
    set_serverSetting(BaasMPBridgeSettings::GetServer(ServerName()));
    set_GameName(BaasMPBridgeSettings::Current().gameName);
    set_RPCVersion(serverSetting() ? serverSetting()->rpcVersion : std::string());
    RegisterStagingTest();
    // A missing entry is only logged; the native call below still receives the chosen name.
    if (!serverSetting()) {
        BaasMPServerUtilLog().LogError("BaasMPServerUtil->Init: no image-store entry for the server \"" +
                                       ServerName() + "\"; the fashion contest stays off");
    } else {
        BaasMPServerUtilLog().LogInfo("BaasMPServerUtil->Init: server: " + ServerName() + ", rpc version: " +
                                      RPCVersion() + ", download: " + serverSetting()->download);
    }
    sdk::NativeSdk::Current().Call("BaasMPServerUtil", "Init", ServerName());
}

// Works the name out anew on each call, so it can differ from ServerName(), which keeps what was
// last set. A saved mode "pro" wins even for a staging tester.
std::string BaasMPServerUtil::GetServerName() {
    const std::string mode = studio::DebugToolHooks::ServerModeName();
    if (!mode.empty()) {
        return mode;
    }
    if (IsStagingTest()) {
        return SERVER_NAME_STAGING;
    }
    return BaaSSaveDebugData::SpecifiedServerName();
}

const std::string& BaasMPServerUtil::ServerName() { return BaasMPServerUtilWorld().name; }
void BaasMPServerUtil::set_ServerName(std::string name) { BaasMPServerUtilWorld().name = std::move(name); }
const std::string& BaasMPServerUtil::RPCVersion() { return BaasMPServerUtilWorld().rpcVersion; }
void BaasMPServerUtil::set_RPCVersion(std::string version) { BaasMPServerUtilWorld().rpcVersion = std::move(version); }
const std::string& BaasMPServerUtil::GameName() { return BaasMPServerUtilWorld().gameName; }
void BaasMPServerUtil::set_GameName(std::string name) { BaasMPServerUtilWorld().gameName = std::move(name); }
const std::optional<TextureServer>& BaasMPServerUtil::serverSetting() { return BaasMPServerUtilWorld().setting; }
void BaasMPServerUtil::set_serverSetting(std::optional<TextureServer> setting) {
    BaasMPServerUtilWorld().setting = std::move(setting);
}

const std::string& BaasMPServerUtil::DownloadBaseUrl() {
    const auto& setting = serverSetting();
    return setting ? setting->download : BaasMPServerUtilWorld().emptyBase;
}

void BaasMPServerUtil::set_DownloadBaseUrl(std::string url) {
    auto& setting = BaasMPServerUtilWorld().setting;
    // An entry with neither name nor upload base is one this setter made itself. Setting a base
    // without an entry creates it, and setting "" afterwards removes it, so HasServerSetting is
    // false again. On a named entry "" only blanks the download base.
    if (url.empty() && setting && setting->serverName.empty() && setting->upload.empty()) {
        setting.reset();
        return;
    }
    if (!setting) {
        setting = TextureServer{};
    }
    setting->download = std::move(url);
}

std::string BaasMPServerUtil::GetDownloadPath(const std::string& url) { return DownloadBaseUrl() + "/" + url; }

std::string BaasMPServerUtil::GetSafeDownloadPath(const std::string& url) {
    const std::string& base = DownloadBaseUrl();
    if (base.empty()) {
        BaasMPServerUtilLog().LogError("BaasMPServerUtil->GetSafeDownloadPath: no download base");
        return {};
    }
    if (url.find("://") != std::string::npos) {
        // The closing slash makes the match end at a folder border: a base ending in "/img" must
        // not match an address that continues with "/img2/a.png".
        const std::string prefix = base.back() == '/' ? base : base + "/";
        // rfind with position 0 matches only at the start of the address. The rest must pass the
        // same path check, so the base alone, with nothing after it, is refused.
        if (url.rfind(prefix, 0) == 0 && BaasMPServerUtilIsRelativePath(url.substr(prefix.size()))) {
            return url;
        }
    } else if (BaasMPServerUtilIsRelativePath(url)) {
        return GetDownloadPath(url);
    }
    // Logs only the length, which keeps text from another player's record out of the log.
    BaasMPServerUtilLog().LogError("BaasMPServerUtil->GetSafeDownloadPath: refused address (" +
                                   std::to_string(url.size()) + " chars)");
    return {};
}

// With game name "G", user id "u1" and path "a.png" the first part is "G/players/u1/a.png", and
// the second is the upload base, a slash and that same text.
std::pair<std::string, std::string> BaasMPServerUtil::GetUploadPath(const std::string& path) {
    const std::string relative = GameName() + "/players/" + FCNakamaKey::UserID() + "/" + path;
    const std::string upload = serverSetting() ? serverSetting()->upload : std::string();
    return {relative, upload + "/" + relative};
}

bool BaasMPServerUtil::IsStagingTest() { return studio::StagingNakamaSaveData::Load().IsStaging(); }

void BaasMPServerUtil::RegisterStagingTest() {
    if (IsStagingTest()) {
        auto signer = std::make_shared<SpecificAnonymousSigner>();
        signer->set_SpecificDeviceId(studio::StagingNakamaSaveData::Load().stagingDeviceId);
        BaaSManager::Instance()->RegisterSigner(SignMode::PersistentAnonymous, signer, false);
    }
    // Tests the resulting name, not the tester flag: a saved mode "staging" adds the layer without
    // the signer, and a staging tester with saved mode "pro" gets the signer without the layer.
    if (GetServerName() == SERVER_NAME_STAGING) {
        studio::DebugToolHooks::AddDebugMenuEntry(STAGING_DEBUG_LAYER);
    }
}

} // namespace online
