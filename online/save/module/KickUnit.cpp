/*
 * Ends the game on this installation when another one becomes the account's active one, and keeps
 * listening for that. StartKickerAsync creates the kicker and subscribes to it, LoginKickerAsync
 * publishes this installation, and EndKickerAsync takes the kicker down. Kicker events hop to the
 * main thread, where a foreign login leads to LogoutKickerAsync and a broken connection to
 * RetryListenAsync; both check the cloud's active record before kicking out. Two separate disable
 * keys on DataUnit hold server writes meanwhile. InitThread has to run first, because events
 * without a dispatcher are dropped. Coroutines take a lifetime watch and test it after waiting,
 * before touching members.
 */
#include "online/save/module/KickUnit.h"

#include "online/client/BaaSManager.h"
#include "online/save/module/BaaSSaveManager.h"
#include "online/save/module/BaaSSaveSettings.h"
#include "online/save/module/BaaSSaveUtil.h"
#include "online/save/module/DataUnit.h"
#include "online/save/module/IBaaSSaveAdapter.h"
#include "online/save/module/PopupShowOptions.h"
#include "online/save/module/PopupUtil.h"
#include "runtime/async/Delay.h"
#include "runtime/base/Format.h"
#include "runtime/engine/bootstrap/EngineDelayClock.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/threading/VexaThreadDispatcher.h"

#include <cmath>
#include <exception>
#include <typeinfo>

namespace online {

namespace {

Logger& KickUnitLog() { return BaaSManager::Instance()->Logger(); }

BaaSSaveManager* Manager() { return BaaSSaveManager::Instance(); }

bool KickOutEnabled() {
    BaaSSaveManager* manager = Manager();
    return manager != nullptr && manager->IsKickOutEnabled();
}

// DataUnit keeps the keys in a set, so disabling twice under one key needs a single EnableWrite.
// Keys are independent: with both the log-out and the retry key set, releasing one still leaves
// writes held.
void DisableWrite(const char* key) {
    if (BaaSSaveManager* manager = Manager()) {
        manager->DataUnit().DisableDataWrite(key);
    }
}

void EnableWrite(const char* key) {
    if (BaaSSaveManager* manager = Manager()) {
        manager->DataUnit().EnableDataWrite(key);
    }
}

// Falls back to 10 seconds for zero, negative, NaN or infinite settings, so the retry loop can
// neither spin nor wait forever. A setting of 2.5 is used as it is; NaN fails the first test, and
// infinity passes it but fails the second.
double RetryInterval() {
    const double interval = BaaSSaveSettings::KickerListenRetryInterval();
    return interval > 0.0 && std::isfinite(interval) ? interval : 10.0;
}

// A warning the popup layer could not show answers -1 at once; it is shown again after this pause
// instead of in a tight loop.
constexpr double kUnshownWarningPause = 1.0;

} // namespace

KickUnit::~KickUnit() = default;

// Reuses a dispatcher already on the manager's game object and adds one only when there is none,
// so calling this again adds no second component. Without a manager or its object nothing is set.
void KickUnit::InitThread() {
    BaaSSaveManager* manager = Manager();
    engine::GameObject* owner = manager != nullptr ? manager->gameObject() : nullptr;
    if (owner == nullptr) {
        return;
    }
    auto* dispatcher = owner->GetComponent<studio::VexaThreadUpdateDispatcher>();
    if (dispatcher == nullptr) {
        dispatcher = owner->AddComponent<studio::VexaThreadUpdateDispatcher>();
    }
    _threadDispatcher = dispatcher;
}

void KickUnit::RunOnThread(std::function<void()> action) {
    if (studio::VexaThreadUpdateDispatcher* dispatcher = _threadDispatcher.get()) {
        studio::ThreadExtensions::RunOnThread(*dispatcher, std::move(action));
        return;
    }
    // Without a dispatcher (the manager's object is gone) there is no safe way onto the main thread.
    KickUnitLog().LogWarning("KickUnit->RunOnThread: no thread dispatcher, event dropped");
}

async::IDelayClock& KickUnit::Clock() {
    if (!_delayClock) {
        _delayClock = std::make_shared<engine::EngineDelayClock>(engine::EngineDelayClock::Kind::Realtime);
    }
    return *_delayClock;
}

async::Task<void> KickUnit::WaitRealSeconds(double seconds) {
    // Called only for its side effect: it fills _delayClock when no clock has been set, so the
    // copy below is not null.
    Clock();
    // Held for the wait: the clock must outlive it even if the unit's is replaced meanwhile.
    std::shared_ptr<async::IDelayClock> clock = _delayClock;
    co_await async::Delay(seconds, *clock);
}

async::Task<void> KickUnit::StartKickerAsync() {
    // An existing kicker makes a second start a no-op, so the handlers are not subscribed twice.
    if (_kicker) {
        co_return;
    }
    if (!KickOutEnabled()) {
        KickUnitLog().LogWarning("KickUnit->StartKickerAsync: kick out feature NOT enabled");
        co_return;
    }
    KickUnitLog().LogVerbose("KickUnit->StartKickerAsync: start");
    std::shared_ptr<IServerAuthInfo> authInfo = BaaSManager::Instance()->PreferredAuthInfo();
    // Leaves before _kicker is set, so a later call, made once a user id is known, can still
    // start.
    if (authInfo == nullptr || authInfo->UserId().empty()) {
        co_return;
    }
    const DeviceInfo device = BaaSSaveUtil::CurrentDeviceInfo();
    _kicker = std::make_unique<Kicker<KickInfo>>(authInfo->UserId(), KickInfo(device.deviceId, device.deviceName));
    // The connector must be in place before ListenAsync runs below.
    if (_connector) {
        _kicker->set_Connector(_connector);
    }
    const UnitLifetime::Watch life = _lifetime.Take();
    // The kicker raises both on the socket's thread: the handling moves to the main thread.
    _otherLoginHandler = _kicker->SubscribeOtherLogin([this, life](const KickInfo& other) {
        // Tested here on the socket's thread and again inside the posted action, since the unit
        // can go between posting and running. The inner lambda copies the info because the
        // reference is only good during this call.
        if (life.IsGone()) {
            return;
        }
        RunOnThread([this, life, other] {
            if (!life.IsGone()) {
                OnOtherKickerLogin(other);
            }
        });
    });
    // Needs no hop here, because OnListenInterrupted posts to the main thread itself.
    _interruptedHandler = _kicker->SubscribeListenInterrupted([this, life] {
        if (!life.IsGone()) {
            OnListenInterrupted();
        }
    });
    // Listening starts after both subscriptions, so an event raised during connecting already
    // finds its handler. A false result is only logged; the kicker stays in _kicker.
    async::Task<bool> listen = _kicker->ListenAsync();
    const bool started = co_await listen;
    KickUnitLog().LogInfo(base::Format("{0}->{1}: end, started: {2}", "KickUnit", "StartKickerAsync", started));
}

async::Task<void> KickUnit::EndKickerAsync() {
    if (!_kicker) {
        co_return;
    }
    KickUnitLog().LogVerbose("KickUnit->EndKickerAsync: start");
    _loginStatus = LoginStatus::None;
    // Moved out before the first wait, so _kicker is already empty while unlistening runs: a
    // running RetryListenAsync sees that and stops, and StartKickerAsync could create a new one.
    // The local keeps the old kicker alive until it is disposed.
    std::unique_ptr<Kicker<KickInfo>> kicker = std::move(_kicker);
    // Unsubscribing comes before unlistening, so closing the connection does not reach the unit as
    // an interruption and start a retry.
    kicker->UnsubscribeOtherLogin(_otherLoginHandler);
    kicker->UnsubscribeListenInterrupted(_interruptedHandler);
    async::Task<bool> unlisten = kicker->UnlistenAsync();
    co_await unlisten;
    kicker->Dispose();
    KickUnitLog().LogInfo("KickUnit->EndKickerAsync: end");
}

// Disposes at once without unlistening or waiting. Unlike EndKickerAsync it leaves the object in
// _kicker, so StartKickerAsync still counts it as started.
void KickUnit::QuitKicker() {
    if (_kicker) {
        _kicker->Dispose();
    }
}

async::Task<bool> KickUnit::LoginKickerAsync() {
    if (!_kicker) {
        co_return false;
    }
    if (!KickOutEnabled()) {
        KickUnitLog().LogWarning("KickUnit->LoginKickerAsync: kick out feature NOT enabled");
        co_return false;
    }
    KickUnitLog().LogInfo("KickUnit->LoginKickerAsync");
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<bool> login = _kicker->LoginSelfAsync();
    const bool published = co_await login;
    if (life.IsGone()) {
        co_return false;
    }
    // This status steers RetryListenAsync: Pending makes it publish again, LoggedIn makes it check
    // the cloud record instead. The early returns above leave the status as it was.
    _loginStatus = published ? LoginStatus::LoggedIn : LoginStatus::Pending;
    co_return published;
}

// Reached from the kicker's login event and from RetryListenAsync. While one kick-out is running,
// further logins are ignored, so there is one warning at a time.
void KickUnit::OnOtherKickerLogin(const KickInfo& otherKickInfo) {
    if (_isKickingOut) {
        return;
    }
    // Writes are held before the cloud is asked, so nothing goes up while it is still open who is
    // active. LogoutKickerAsync releases this key only when it cancels.
    DisableWrite(DISABLE_KEY_KICK_LOG_OUT);
    async::Task<void> check = LogoutKickerAsync(otherKickInfo);
    (void)check;
}

// Gives nothing when the read throws, does not complete or finds no record. The record may well be
// this installation's own, so callers compare it through IsOtherKickerInfo.
async::Task<std::optional<KickInfo>> KickUnit::ReadCloudActiveKickInfo() {
    async::Task<ResultData<std::optional<ActiveInfo>>> read =
        BaaSSaveUtil::ReadActiveInfoAsync(BaaSManager::Instance()->PreferredAuthInfo());
    ResultData<std::optional<ActiveInfo>> result;
    try {
        result = co_await read;
    } catch (const std::exception& e) {
        // An unreadable record cancels the check, as a missing one does.
        KickUnitLog().LogWarning(std::string("KickUnit->LogoutKickerAsync: cloud active info unreadable: ") + e.what());
        co_return std::nullopt;
    }
    if (!result.Completed || !result.Data) {
        co_return std::nullopt;
    }
    const DeviceInfo& device = result.Data->deviceInfo;
    KickUnitLog().LogVerbose(base::Format("{0}->{1}: cloud device info: {2}", "KickUnit", "LogoutKickerAsync", device.ToString()));
    co_return KickInfo(device.deviceId, device.deviceName);
}

// The reference must stay valid while this runs; LogoutKickerAsync keeps the value in its own
// frame and awaits the result. Without a value the popup gets an empty KickInfo.
async::Task<int> KickUnit::ShowKickOutWarningAsync(const std::optional<KickInfo>& cloudKickInfo) {
    auto options = std::make_shared<PopupShowOptions>();
    options->autoShow = true;
    options->forceOnTop = true;
    options->dontDestroy = true;
    options->disableBackButton = true;
    auto extra = std::make_shared<PopupExtraInfo>(cloudKickInfo.value_or(KickInfo{}));
    async::Task<int> shown = PopupUtil::ShowSelectionPopupAsync(PopupType::KickOut, options, extra);
    co_return co_await shown;
}

// The login event is only a trigger, so its info is unused: the cloud's active record decides
// whether this installation has to go.
async::Task<void> KickUnit::LogoutKickerAsync(KickInfo /*otherKickInfo*/) {
    _isKickingOut = true;
    KickUnitLog().LogInfo("KickUnit->LogoutKickerAsync: start, check cloud active info");
    const UnitLifetime::Watch life = _lifetime.Take();
    async::Task<std::optional<KickInfo>> read = ReadCloudActiveKickInfo();
    const std::optional<KickInfo> cloud = co_await read;
    if (life.IsGone()) {
        co_return;
    }
    if (!_kicker || !_kicker->IsOtherKickerInfo(cloud ? &*cloud : nullptr)) {
        KickUnitLog().LogVerbose("KickUnit->LogoutKickerAsync: self active, cancel kick out");
        EnableWrite(DISABLE_KEY_KICK_LOG_OUT);
        _isKickingOut = false;
        co_return;
    }
    KickUnitLog().LogVerbose("KickUnit->LogoutKickerAsync: show kick out popup");
    // The game is told of the logout before the warning appears, not after the player answers.
    OnAuthenticationChanged(false, false);
    bool settled = false;
    // Answer 0 exits, 1 asks for confirmation of a reset, and a negative one waits a second before
    // trying again. For example, 1 followed by a declined confirmation shows the warning again,
    // and a 0 then ends the loop.
    while (!settled) {
        async::Task<int> warning = ShowKickOutWarningAsync(cloud);
        const int answer = co_await warning;
        if (life.IsGone()) {
            co_return;
        }
        if (answer == 0) {
            KickUnitLog().LogVerbose("KickUnit->LogoutKickerAsync: exit game");
            settled = true;
        } else if (answer == 1) {
            auto options = std::make_shared<PopupShowOptions>();
            options->forceOnTop = true;
            options->dontDestroy = true;
            async::Task<int> confirm = PopupUtil::ShowSelectionPopupAsync(PopupType::KickOutReset, options, nullptr);
            const int confirmed = co_await confirm;
            if (life.IsGone()) {
                co_return;
            }
            if (confirmed == 0) {
                KickUnitLog().LogVerbose("KickUnit->LogoutKickerAsync: reset game");
                // ResetGameAsync catches standard exceptions itself, so after such a failure the
                // indicator is still hidden and the game still exits.
                PopupUtil::ShowProgressIndicator(PopupUtil::INDICATOR_KEY_KICK);
                async::Task<void> reset = ResetGameAsync();
                co_await reset;
                if (life.IsGone()) {
                    co_return;
                }
                PopupUtil::HideProgressIndicator(PopupUtil::INDICATOR_KEY_KICK);
                settled = true;
            }
        } else if (answer < 0) {
            async::Task<void> pause = WaitRealSeconds(kUnshownWarningPause);
            co_await pause;
            if (life.IsGone()) {
                co_return;
            }
        }
    }
    // The log-out key is not released on this path, so writes stay held while the game exits.
    _isKickingOut = false;
    KickUnitLog().LogInfo("KickUnit->LogoutKickerAsync: logout end");
    if (BaaSSaveManager* manager = Manager()) {
        manager->ExitGame();
    }
}

async::Task<void> KickUnit::ResetGameAsync() {
    BaaSSaveManager* manager = Manager();
    if (manager == nullptr) {
        co_return;
    }
    // The manager owns the unit: once the unit is gone, so is the manager it started with.
    const UnitLifetime::Watch life = _lifetime.Take();
    try {
        async::Task<bool> unlinked = manager->UnlinkDeviceAsync(false);
        // The answer is not looked at: a false still goes on to the reset. An exception skips the
        // reset, is logged below and does not reach the caller.
        co_await unlinked;
        if (life.IsGone()) {
            co_return;
        }
        async::Task<void> reset = manager->ResetGameAsync(true);
        co_await reset;
    } catch (const std::exception& e) {
        KickUnitLog().LogError(std::string("KickUnit->ResetGameAsync: exception: [") + typeid(e).name() + "] " + e.what() +
                       "\n");
    }
}

void KickUnit::OnListenInterrupted() {
    if (!_kicker) {
        return;
    }
    const UnitLifetime::Watch life = _lifetime.Take();
    RunOnThread([this, life] {
        if (!life.IsGone()) {
            async::Task<void> retry = RetryListenAsync();
            (void)retry;
        }
    });
}

async::Task<void> KickUnit::RetryListenAsync() {
    // One loop serves all interruptions; those arriving while it runs are ignored, as it listens
    // again anyway.
    if (_isRetrying) {
        co_return;
    }
    KickUnitLog().LogInfo("KickUnit->RetryListenAsync: start");
    _isRetrying = true;
    DisableWrite(DISABLE_KEY_KICK_RETRY_LISTEN);
    // Once the unit is gone the retry stops where it is: its kicker went with it, and the hold it
    // put on writes belongs to the save manager that went too.
    const UnitLifetime::Watch life = _lifetime.Take();
    bool resumeWrite = true;
    // Ends when EndKickerAsync has taken the kicker. For example, with status Pending: listening
    // works but the login fails, the loop waits RetryInterval, listens again, logs in and leaves.
    while (_kicker) {
        async::Task<bool> listen = _kicker->ListenAsync();
        const bool listening = co_await listen;
        if (life.IsGone()) {
            co_return;
        }
        if (listening) {
            KickUnitLog().LogVerbose(base::Format("{0}->{1}: check login status: {2}", "KickUnit", "RetryListenAsync",
                                          static_cast<int>(_loginStatus)));
            if (_loginStatus != LoginStatus::Pending) {
                // A login elsewhere may have gone unheard while the connection was down, so an
                // installation that was logged in checks the cloud record. With status None there
                // is nothing to restore and the loop just ends.
                if (_loginStatus == LoginStatus::LoggedIn && _kicker) {
                    KickUnitLog().LogVerbose("KickUnit->RetryListenAsync: check cloud active info");
                    async::Task<std::optional<KickInfo>> read = ReadCloudActiveKickInfo();
                    const std::optional<KickInfo> cloud = co_await read;
                    if (life.IsGone()) {
                        co_return;
                    }
                    // _kicker is tested again because EndKickerAsync may have emptied it during
                    // the cloud read.
                    if (_kicker && _kicker->IsOtherKickerInfo(cloud ? &*cloud : nullptr)) {
                        // The kick-out ends the game; writes stay held under this key until then.
                        OnOtherKickerLogin(*cloud);
                        resumeWrite = false;
                    }
                }
                break;
            }
            async::Task<bool> login = LoginKickerAsync();
            const bool relogged = co_await login;
            if (life.IsGone()) {
                co_return;
            }
            KickUnitLog().LogInfo(base::Format("{0}->{1}: re-login result: {2}", "KickUnit", "RetryListenAsync", relogged));
            if (relogged) {
                break;
            }
        } else {
            KickUnitLog().LogWarning("KickUnit->RetryListenAsync: retry listen failed");
        }
        // Skips a pointless pause when the kicker was taken during the waits above.
        if (!_kicker) {
            break;
        }
        async::Task<void> pause = WaitRealSeconds(RetryInterval());
        co_await pause;
        if (life.IsGone()) {
            co_return;
        }
    }
    if (resumeWrite) {
        EnableWrite(DISABLE_KEY_KICK_RETRY_LISTEN);
    }
    _isRetrying = false;
    KickUnitLog().LogInfo("KickUnit->RetryListenAsync: end");
}

// Passes the change to the game's adapter with the last linked sign mode and the preferred auth
// info; without a manager or an adapter it does nothing.
void KickUnit::OnAuthenticationChanged(bool login, bool isInitiator) {
    BaaSSaveManager* manager = Manager();
    IBaaSSaveAdapter* adapter = manager != nullptr ? manager->Adapter() : nullptr;
    if (adapter != nullptr) {
        adapter->OnAuthenticationChanged(manager->LastLinkedSignMode(), BaaSManager::Instance()->PreferredAuthInfo(),
                                         login, isInitiator);
    }
}

} // namespace online
