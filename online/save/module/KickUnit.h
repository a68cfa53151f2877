#pragma once
// KickUnit: keeps the account in play on one installation at a time. Once this installation's
// active record is on the server it publishes its kick info through the game-server client's kicker;
// when another installation of the account publishes its own, the unit holds every server write,
// checks the cloud's active record and, when that names the other device, shows the kick-out
// warning, which ends the game (after a reset of this device when the player asks for it). While
// the socket is down it keeps listening again. Owned by BaaSSaveManager for the process; its state is
// touched on the main thread only (socket events are moved there through the dispatcher).

#include "online/client/Kicker.h"
#include "online/save/module/KickInfo.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/async/Task.h"
#include "runtime/engine/core/Ref.h"

#include <memory>
#include <optional>

namespace async {
class IDelayClock;
}
namespace studio {
class VexaThreadUpdateDispatcher;
}

namespace online {

class IServerConnector;

class KickUnit {
public:
    static constexpr const char* DISABLE_KEY_KICK_LOG_OUT = "KickLogOut";
    static constexpr const char* DISABLE_KEY_KICK_RETRY_LISTEN = "KickRetryListen";

    enum class LoginStatus : int { None = 0, Pending = 1, LoggedIn = 2 };

    KickUnit() = default;
    virtual ~KickUnit();
    KickUnit(const KickUnit&) = delete;
    KickUnit& operator=(const KickUnit&) = delete;

    // Takes (or adds) the per-frame dispatcher on the manager's object.
    virtual void InitThread();
    void Init() { InitThread(); }
    virtual async::Task<void> StartKickerAsync();
    virtual async::Task<void> EndKickerAsync();
    // Disposes the kicker when the application quits.
    virtual void QuitKicker();
    void Clear() { QuitKicker(); }
    // Publishes this installation's kick info; false without a kicker or with kick-out off.
    virtual async::Task<bool> LoginKickerAsync();
    void LogoutKicker() { _loginStatus = LoginStatus::None; }

    void OnOtherKickerLogin(const KickInfo& otherKickInfo);
    async::Task<void> LogoutKickerAsync(KickInfo otherKickInfo);
    async::Task<std::optional<KickInfo>> ReadCloudActiveKickInfo();
    async::Task<void> ResetGameAsync();
    void OnListenInterrupted();
    async::Task<void> RetryListenAsync();
    void OnAuthenticationChanged(bool login, bool isInitiator);
    void RunOnThread(std::function<void()> action);

    // True while a kick-out check or warning runs; the active record waits for it.
    virtual bool IsKickingOut() const { return _isKickingOut; }
    void set_IsKickingOut(bool kickingOut) { _isKickingOut = kickingOut; }
    LoginStatus CurrentLoginStatus() const { return _loginStatus; }
    bool HasKicker() const { return _kicker != nullptr; }
    bool IsRetrying() const { return _isRetrying; }

    // The socket the kicker uses (the client's own when none); tests hand in a scripted one.
    void set_Connector(std::shared_ptr<IServerConnector> connector) { _connector = std::move(connector); }
    // The clock of the real-time waits (listen retries, a warning that could not be shown).
    void set_DelayClock(std::shared_ptr<async::IDelayClock> clock) { _delayClock = std::move(clock); }

private:
    async::IDelayClock& Clock();
    async::Task<void> WaitRealSeconds(double seconds);
    async::Task<int> ShowKickOutWarningAsync(const std::optional<KickInfo>& cloudKickInfo);

    std::unique_ptr<Kicker<KickInfo>> _kicker;
    Kicker<KickInfo>::HandlerId _otherLoginHandler = 0;
    Kicker<KickInfo>::HandlerId _interruptedHandler = 0;
    LoginStatus _loginStatus = LoginStatus::None;
    bool _isRetrying = false;
    bool _isKickingOut = false;
    engine::Ref<studio::VexaThreadUpdateDispatcher> _threadDispatcher;
    std::shared_ptr<IServerConnector> _connector;
    std::shared_ptr<async::IDelayClock> _delayClock;
    // Socket events and the unit's own coroutines that come back after the unit went do nothing.
    UnitLifetime _lifetime;
};

} // namespace online
