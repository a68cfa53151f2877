// The game's base reaches the game server and the contest through these hooks (GameHooks.h); the
// contest's log channel (fw::FCDebug) reaches the on-screen debug log through its own (FCDebugHooks.h).

#include "framework/core/logging/FCDebugHooks.h"
#include "game/core/GameHooks.h"
#include "online/contest/game/BaaSMPBridge.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "online/contest/game/FCPlayerDataControl.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "online/save/BaaSSaveBridge.h"
#include "studio/core/debug/MWDebug.h"

#include <string>

namespace online {

namespace {

// A namespace-scope object, built during static initialization; the lambda body runs only when the
// hook is called.
const base::Hook<void()>::Registrar kContestHookInitGameServer{
    game::GameHooks::InitGameServer, [] {
        // Must come first: it chooses the server name that the cloud save is initialized with on
        // the next line, and that name is empty before it. The contest bridge follows and is
        // skipped when there is none.
        BaasMPServerUtil::Init();
        BaaSSaveBridge::Initialize(BaasMPServerUtil::ServerName());
        if (auto* contest = BaaSMPBridge::Instance()) {
            contest->Initialize();
        }
    }};

// The lambda returns a copy of the string, so the caller holds no reference into the server state.
const base::Hook<std::string()>::Registrar kContestHookDownloadBaseUrl{
    game::GameHooks::ContestDownloadBaseUrl, [] { return BaasMPServerUtil::DownloadBaseUrl(); }};

const base::Hook<std::string(const std::string&)>::Registrar kContestHookSafeDownloadPath{
    game::GameHooks::ContestSafeDownloadPath,
    [](const std::string& urlOrPath) { return BaasMPServerUtil::GetSafeDownloadPath(urlOrPath); }};

const base::Hook<void()>::Registrar kContestHookUploadProfile{
    game::GameHooks::UploadProfileRoleData, [] { FCPlayerDataControl::UploadProfileRoleData(); }};

const base::Hook<bool()>::Registrar kContestHookOpenOnScreenLog{
    fw::FCDebugHooks::OpenOnScreenLog, [] {
        // With logging off the on-screen log is not initialized, and false tells the caller so.
        if (!FashionContestBuildDebugData::LogEnable()) {
            return false;
        }
        studio::MWDebug::Init();
        return true;
    }};

// Forwards the text without testing LogEnable itself; that test is made only in the opening hook
// above.
const base::Hook<void(const std::string&)>::Registrar kContestHookOnScreenLog{
    fw::FCDebugHooks::OnScreenLog, [](const std::string& text) { studio::MWDebug::Log(text); }};

} // namespace

} // namespace online
