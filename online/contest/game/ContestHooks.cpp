// The game's base reaches the game server and the contest through these hooks (GameHooks.h).

#include "game/core/GameHooks.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/save/BaaSSaveBridge.h"

#include <string>

namespace online {

namespace {

const base::Hook<void()>::Registrar kContestHookInitGameServer{
    game::GameHooks::InitGameServer, [] {
        BaasMPServerUtil::Init();
        BaaSSaveBridge::Initialize(BaasMPServerUtil::ServerName());
        if (auto* contest = BaaSMPBridge::Instance()) {
            contest->Initialize();
        }
    }};

const base::Hook<std::string()>::Registrar kContestHookDownloadBaseUrl{
    game::GameHooks::ContestDownloadBaseUrl, [] { return BaasMPServerUtil::DownloadBaseUrl(); }};

const base::Hook<std::string(const std::string&)>::Registrar kContestHookSafeDownloadPath{
    game::GameHooks::ContestSafeDownloadPath,
    [](const std::string& urlOrPath) { return BaasMPServerUtil::GetSafeDownloadPath(urlOrPath); }};

const base::Hook<void()>::Registrar kContestHookUploadProfile{
    game::GameHooks::UploadProfileRoleData, [] { FCPlayerDataControl::UploadProfileRoleData(); }};

} // namespace

} // namespace online
