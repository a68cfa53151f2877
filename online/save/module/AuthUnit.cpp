/*
 * Signs this installation in anonymously, repeats a failed attempt when asked, and renews the
 * running session from a background loop. An authentication result goes back to the caller and,
 * through the manager, to the game's adapter, but AnonymousAuthAsync does not install it as the
 * current session; the manager does that. The loop, the account upload and IsAuthenticated then
 * read that shared session from BaaSManager. Coroutines that can outlast the unit either watch its
 * lifetime or work on shared state only.
 */
#include "online/save/module/AuthUnit.h"

#include "online/client/BaaSManager.h"
#include "online/client/NakamaAccountUpdateContent.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "runtime/async/Delay.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"

#include <cmath>

namespace online {

namespace {

Logger& Log() {
    return BaaSManager::Instance()->Logger();
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// The manager may be asked for only while an engine holds it; without one nothing is enabled.
bool AuthenticationAllowed() {
    auto* manager = BaaSSaveManager::Instance();
    return manager && !manager->IsServiceDisabled() && manager->IsAuthenticationEnabled();
}

} // namespace

AuthUnit::AuthUnit() : _refresh(std::make_shared<RefreshState>()) {}

AuthUnit::~AuthUnit() {
    // A loop still waiting ends at its next wake-up instead of outliving the unit's owner.
    _refresh->enabled = false;
}

// A wait already under way keeps the clock it started with; the next wait takes the new one. After
// null, the next wait makes a real-time clock again.
void AuthUnit::set_DelayClock(std::shared_ptr<async::IDelayClock> clock) {
    _refresh->clock = std::move(clock);
}

// Built at the first wait and then kept, so a clock set before that is used instead.
std::shared_ptr<async::IDelayClock> AuthUnit::RefreshState::Clock() {
    if (!clock) {
        clock = std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime);
    }
    return clock;
}

void AuthUnit::Init(const std::string& serverName) {
    auto* baas = BaaSManager::Instance();
    baas->RegisterSigner(SignMode::PersistentAnonymous, nullptr, false);
    baas->RegisterSigner(SignMode::DynamicAnonymous, nullptr, false);
    if (auto* manager = BaaSSaveManager::Instance()) {
        // These modes are filled by the manager's InitSettings, which therefore has to run before
        // this; otherwise the set is empty and no social signer is registered.
        for (SignMode mode : manager->LinkableSignModes()) {
            baas->RegisterSigner(mode, nullptr, false);
        }
    }
    baas->Setup(serverName, ServerStorageAccess::Read);
}

async::Task<std::shared_ptr<IServerAuthInfo>> AuthUnit::AnonymousAuthAsync(bool create, bool retry) {
    auto* baas = BaaSManager::Instance();
    // Taken before the first suspension and asked after each one, before any member is touched:
    // the unit may be destroyed while a call is on its way.
    const UnitLifetime::Watch life = _lifetime.Take();
    std::shared_ptr<RefreshState> state = _refresh;
    std::shared_ptr<ISignAuthInfo> signInfo = co_await baas->SignInAsync(SignMode::PersistentAnonymous, true);
    if (life.IsGone()) {
        co_return baas->MakeAuthFault("the cloud save went meanwhile");
    }
    // Checked after the sign-in rather than before it, because the service can be switched off
    // during that wait.
    if (!AuthenticationAllowed()) {
        Log().LogWarning("AuthUnit->AnonymousAuthAsync: authentication feature is NOT enabled");
        co_return baas->MakeAuthFault("authentication feature is NOT enabled");
    }
    std::shared_ptr<IServerAuthInfo> authInfo = co_await baas->AuthenticateAsync(signInfo, create);
    if (life.IsGone()) {
        // Returns without the event, since sending it would use the unit that has gone.
        co_return authInfo;
    }
    SendServerActionEvent(authInfo);
    if (authInfo && authInfo->Status() == ResultStatus::Completed) {
        co_return authInfo;
    }
    const double interval = BaaSSaveSettings::AuthRetryInterval();
    // The negated comparison also catches NaN. With an interval of 0, a negative one or infinity
    // there is no retry, and the first answer is returned as it is.
    if (!create || !retry || !(interval > 0.0) || !std::isfinite(interval)) {
        co_return authInfo;
    }
    while (true) {
        // Fetched anew each round, so a clock set between two attempts is used for the next wait.
        std::shared_ptr<async::IDelayClock> clock = state->Clock();
        co_await async::Delay(interval, *clock);
        if (life.IsGone()) {
            co_return authInfo;
        }
        // Switching the service or the feature off ends the retries: nobody wants the session now.
        if (!AuthenticationAllowed()) {
            Log().LogWarning("AuthUnit->AnonymousAuthAsync: authentication feature is NOT enabled");
            co_return authInfo;
        }
        Log().LogVerbose("AuthUnit->AnonymousAuthAsync: retry authenticate");
        // The identity from the first sign-in is reused; only the server call is repeated. A retry
        // that fails is not reported to the adapter, which hears of the first result and of a
        // later success.
        std::shared_ptr<IServerAuthInfo> retried = co_await baas->AuthenticateAsync(signInfo, true);
        if (life.IsGone()) {
            co_return retried ? retried : authInfo;
        }
        if (retried && retried->Status() == ResultStatus::Completed) {
            SendServerActionEvent(retried);
            co_return retried;
        }
        // Keeps the newest failure for the caller; a null answer leaves the earlier one in place.
        if (retried) {
            authInfo = std::move(retried);
        }
    }
}

void AuthUnit::EnableAuthRefresh(bool enable) {
    Log().LogVerbose("AuthUnit->EnableAuthRefresh: origin: " + BoolText(_refresh->enabled) +
                     ", enable: " + BoolText(enable));
    if (enable == _refresh->enabled) {
        return;
    }
    _refresh->enabled = enable;
    // A loop still waiting from before a clear finds the flag set again and goes on: one loop only.
    if (enable && !_refresh->running) {
        AutoRefreshAuthAsync();
    }
}

bool AuthUnit::IsAutoRefreshing() const {
    return _refresh->enabled;
}

// The task is not awaited: the loop runs on beside the caller until the flag is cleared.
void AuthUnit::AutoRefreshAuthAsync() {
    RunRefreshLoop(_refresh);
}

// Static and given its own reference to the state, so nothing here depends on the unit still
// existing.
async::Task<void> AuthUnit::RunRefreshLoop(std::shared_ptr<RefreshState> state) {
    state->running = true;
    Log().LogVerbose("AuthUnit->AutoRefreshAuthAsync: check start");
    auto* baas = BaaSManager::Instance();
    while (state->enabled) {
        const double interval = BaaSSaveSettings::AuthCheckInterval();
        std::shared_ptr<async::IDelayClock> clock = state->Clock();
        // An interval that is zero, negative, NaN or infinite becomes 30.0, which keeps the loop
        // from spinning without a pause. A setting of 45 is used as it is.
        co_await async::Delay(interval > 0.0 && std::isfinite(interval) ? interval : 30.0, *clock);
        if (!state->enabled) {
            break;
        }
        // Read again each round, because the manager may have switched or dropped the session
        // during the wait.
        std::shared_ptr<IServerAuthInfo> session = baas->PreferredAuthInfo();
        // Only the session's state: an auth info is never logged.
        Log().LogVerbose("AuthUnit->AutoRefreshAuthAsync: check auth info: " +
                         (session ? "status: " + ResultStatusName(session->Status()) +
                                        ", authenticated: " + BoolText(session->IsAuthenticated())
                                  : std::string("null")));
        const float offset = BaaSSaveSettings::AuthExpireOffset();
        if (session && session->HasExpired(offset)) {
            Log().LogInfo("AuthUnit->AutoRefreshAuthAsync: refresh start");
            std::shared_ptr<ISignAuthInfo> signInfo = co_await baas->SignInAsync(SignMode::PersistentAnonymous, true);
            std::shared_ptr<IServerAuthInfo> renewed = co_await baas->AuthenticateAsync(signInfo, false);
            // A failed renewal leaves the present session in place, and the next round checks it
            // again.
            if (renewed && renewed->Status() == ResultStatus::Completed) {
                baas->set_PreferredAuthInfo(renewed);
            }
            // Goes through the manager to whichever unit it holds now, as the one that started the
            // loop may have been replaced.
            SendServerActionEventOf(renewed);
            Log().LogInfo("AuthUnit->AutoRefreshAuthAsync: refresh end");
        }
    }
    // Cleared only on leaving, so that a later enable starts a new loop.
    state->running = false;
    Log().LogVerbose("AuthUnit->AutoRefreshAuthAsync: check end");
}

async::Task<bool> AuthUnit::UploadAccountInfoAsync(std::optional<std::string> displayName,
                                                   std::optional<std::string> avatarUrl) {
    auto* baas = BaaSManager::Instance();
    std::shared_ptr<IServerAuthInfo> session = baas->PreferredAuthInfo();
    if (!session) {
        co_return false;
    }
    auto content = std::make_shared<NakamaAccountUpdateContent>();
    content->set_DisplayName(std::move(displayName));
    content->set_AvatarUrl(std::move(avatarUrl));
    std::shared_ptr<IServerAccountUpdateInfo> info = co_await baas->UpdateAccountInfoAsync(content, session);
    co_return info && info->Status() == ResultStatus::Completed;
}

void AuthUnit::SendServerActionEvent(std::shared_ptr<IServerAuthInfo> authInfo) {
    auto* manager = BaaSSaveManager::Instance();
    if (!manager || !manager->Adapter()) {
        return;
    }
    manager->Adapter()->OnAuthenticationChanged(LastLinkedSignMode(), std::move(authInfo), true, false);
}

void AuthUnit::SendServerActionEventOf(std::shared_ptr<IServerAuthInfo> authInfo) {
    auto* manager = BaaSSaveManager::Instance();
    if (!manager) {
        return;
    }
    manager->AuthUnit().SendServerActionEvent(std::move(authInfo));
}

// Looks at the shared session, not at the last authentication result: a successful attempt counts
// only once the manager has made it the current session.
bool AuthUnit::IsAuthenticated() const {
    auto authInfo = BaaSManager::Instance()->PreferredAuthInfo();
    return authInfo != nullptr && authInfo->IsAuthenticated();
}

} // namespace online
