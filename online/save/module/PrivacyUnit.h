#pragma once
// PrivacyUnit: turns the player's privacy decisions into cloud-save behaviour. Without consent the
// service is switched off and its state reset; with consent it comes back and the start-up runs
// again; a forget-me sends the account deletion, tells the player and keeps the service off. The
// forget-me is stored, so a later launch creates and uploads nothing until consent is given again.
// Owned by BaaSSaveManager for the process; main thread only.

#include "online/client/ILogHandler.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/RpcResponse.h"
#include "online/save/module/UnitLifetime.h"
#include "runtime/async/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace async {
class IDelayClock;
}

namespace online {

class IPopupExtraInfo;
class IServerAuthInfo;

class PrivacyUnit {
public:
    // Stored-preference key of a forget-me not yet answered by a new consent.
    static constexpr const char* PREFS_KEY_FORGET_ME = "mw_baas_privacy_forget_me";
    // The data-write hold from the deletion until the service is off.
    static constexpr const char* DISABLE_KEY_FORGET_ME = "FORGET_ME";

    PrivacyUnit() = default;
    virtual ~PrivacyUnit();
    PrivacyUnit(const PrivacyUnit&) = delete;
    PrivacyUnit& operator=(const PrivacyUnit&) = delete;

    // The player's choice is known and it is no consent.
    bool IsReadyForNoConsent() const;
    virtual async::Task<void> ChangeToNoConsentAsync();
    virtual async::Task<void> ChangeToConsentAsync();
    // None when no usable session could be got (nothing was sent, no popup shown).
    async::Task<std::optional<RpcResponse>> ForgetMeAsync();
    // False, after the unavailable popup, while the service is off.
    async::Task<bool> CheckServiceAvailableAsync();
    // True when the start-up it runs ends Completed.
    async::Task<bool> StartUpAndCheckAuthChangeAsync();
    async::Task<void> DisableGameAsync();
    async::Task<void> ResumeGameAsync();
    async::Task<std::shared_ptr<IServerAuthInfo>> GetAuthInfoAsync();
    async::Task<void> ProcessAdditionalRpcRequestsAsync(std::shared_ptr<IServerAuthInfo> authInfo);
    async::Task<RpcResponse> DeleteAccountAsync(std::shared_ptr<IServerAuthInfo> authInfo);
    // Ends once no pass of the write buffer is on its way to the server.
    async::Task<void> WaitForBufferPassAsync();
    async::Task<int> ShowPopupAsync(PopupType popupType, std::string methodKey,
                                    std::shared_ptr<IPopupExtraInfo> extraInfo);

    bool IsForgettingMe() const { return _isForgettingMe; }
    // A forget-me stored by an earlier run and not yet answered by consent.
    static bool IsForgetMeStored();

private:
    static void Log(LogLevel level, const std::string& key, const std::string& message);
    static void StoreForgetMe(bool forget);

    bool _isForgettingMe = false;
    std::shared_ptr<async::IDelayClock> _delayClock;
    // The unit's coroutines wait on the server and the player: once the unit is gone they stop.
    UnitLifetime _lifetime;
};

} // namespace online
