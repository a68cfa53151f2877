#pragma once
// BaaSSaveBridge: the cloud-save bridge. It answers whether the local progress is fresh, which the
// cloud save and the game's A/B tests ask before they touch a new player's data (reading the game
// record of the game context), and carries the start-up and privacy calls to the cloud-save
// backend. The backend's client is the SDK stand-in: each call is journalled, and the consent
// update reports the stand-in's answer "BaaSSaveBridge.UpdatePrivacyConsentAsync" (true unless
// scripted) on the main thread. Static; main thread only.

#include "online/client/IServerAuthInfo.h"
#include "online/client/SignMode.h"
#include "online/save/module/BaaSSaveEnums.h"
#include "online/save/module/LinkInfo.h"
#include "runtime/async/Task.h"
#include "runtime/base/Event.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Texture2D;
}

namespace online {

class BaaSSaveBridge {
public:
    // True while the game record shows a fresh player: level at most 1 and experience below 1.
    // False when there is no game record to read.
    static bool IsLocalDataOriginal();

    static void Initialize(const std::string& serverName);
    // Asks the server to store the consent; `done` hears whether the server accepted it.
    static void UpdatePrivacyConsentAsync(bool consent, const std::function<void(bool success)>& done);
    // Sends the forget-me request; nobody waits for its answer.
    static void RequestPrivacyForgetMeAsync();
    // Starts the cloud-save start-up flow, which waits while `busy` answers true. The stand-in
    // journals the call with busy's answer at the call ("true"/"false"; "false" without a test).
    static void LaunchBaaSStartUpFlow(const std::function<bool()>& busy);
    // The level-up flow; the stand-in has nothing to upload, journals busy's answer and runs
    // endAction at once.
    static void LaunchBaaSLevelUpFlow(const std::function<void()>& endAction, const std::function<bool()>& busy);
    // The cloud-sync check, which waits while busy answers true before it prompts; journalled.
    static void CheckICloudSync(const std::function<bool()>& busy);
    // Stops the running flow, if any; journalled.
    static void StopLaunchingFlow();
    // Runs the action once the game service is reachable (the stand-in's answer
    // "BaaSSaveBridge.ServiceAvailable", true unless scripted); otherwise drops it.
    static void CheckBaaSServiceThenRun(const std::function<void()>& action);
    // Whether a store holds data waiting for the start-up sync; each counts only where that
    // store's sync is enabled. The stand-in answers "BaaSSaveBridge.ICloudSyncEnabled",
    // "BaaSSaveBridge.ICloudPending", "BaaSSaveBridge.BaaSSyncEnabled", "BaaSSaveBridge.BaaSPending"
    // (false unless scripted).
    static bool HasICloudPending();
    static bool HasBaaSPending();

    // Renames the rider girl: a name that is still non-empty once cleaned becomes the girl's name
    // in the game record (saved), the current role becomes the girl, the global data's
    // nameChangedEvent is raised, the profile is uploaded and the name goes to the game server as
    // the account's display name (journalled by the stand-in; nobody waits for the answer).
    static void UpdateRoleDisplayName(const std::string& name);

    // The cloud-save parameters of an analytics event, added by the analytics sink before it sends
    // any event: while a game-server session is known, the events the cloud save follows get
    // "clientUserId", "nakamaUserID", "cloudUserId" and "authenticationType"; a value already there
    // (or empty) is never replaced. This build signs in nowhere, so without SetSession nothing is
    // added.
    static void AddEventParams(const std::string& eventName, std::map<std::string, std::any>& eventParams);
    // Takes the progress document as the cloud save's main data, to be uploaded by the cloud save;
    // the latest one waits (PendingMainData) until then. The stand-in journals the call with the
    // document's size.
    static void WriteMainData(const std::string& dataJson);
    static const std::string& PendingMainData();

    // The signed-in session the parameters come from; an empty user id ends it.
    static void SetSession(const std::string& deviceId, const std::string& userId,
                           const std::string& authType);

    // --- What the start page, the popups and the account panel ask of the cloud save: they
    // forward to BaaSSaveManager.
    // "gp" on Android, "ios" on iOS; elsewhere (the editor) "gp".
    static std::string CurrentPlatformId();
    static async::Task<std::shared_ptr<IServerAuthInfo>> StartUpAsync(bool create, bool waitIfProcessing);
    static bool IsCloudSyncEnabled();
    static bool IsCloudDataPending();
    static std::optional<std::string> AccountUserId();
    static bool IsSignModeLinkable(SignMode signMode);
    static LinkStatus GetSignLinkStatus(SignMode signMode);
    static async::Task<void> RefreshAllSignLinkStatusesAsync(bool explicitly, LinkFromSource source);
    // Connects an unlinked mode or offers to disconnect a linked one; answers the new status. Until
    // the link flows are in, the status stays as it is.
    static async::Task<LinkStatus> SwitchSignLinkStatusAsync(SignMode signMode, LinkFromSource source);
    // The social-login analytics event; journalled by the stand-in.
    static void SendSocialLoginEvent(SignMode signMode, ResultStatus status, const std::string& message,
                                     LinkFromSource source);
    // The start-up analytics event of the next run notes that the cover page stopped waiting.
    static void MarkStartupTimeout();
    static bool IsStartupTimeoutMarked();
    // The sign mode's avatar; none until an avatar was fetched.
    static engine::Texture2D* GetLinkedSignAvatar(SignMode signMode);
    static base::Event<>& OnSignAvatarUpdated();
};

} // namespace online
