#pragma once
// BaaSSaveBridge: the cloud-save bridge. It answers whether the local progress is fresh, which the
// cloud save and the game's A/B tests ask before they touch a new player's data (reading the game
// record of the game context), and carries the start-up and privacy calls to the cloud-save
// backend. The backend's client is the SDK stand-in: each call is journalled, and the consent
// update reports the stand-in's answer "BaaSSaveBridge.UpdatePrivacyConsentAsync" (true unless
// scripted) on the main thread. Static; main thread only.

#include "online/client/SignMode.h"
#include "runtime/base/Event.h"
#include "runtime/engine/core/Ref.h"

#include <any>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Texture;
}

namespace online {

class SignAvatarUpdater;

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

    // --- sign avatars: one updater per engine world
    static SignAvatarUpdater& SignAvatars();
    // The picture of the mode's linked identity; empty when none was downloaded.
    static engine::Ref<engine::Texture> GetLinkedSignAvatar(SignMode signMode);
    static base::Event<>& OnSignAvatarUpdated();
    // After the linked-sign record changed: the last linked mode's recorded picture.
    static void RefreshLinkedSignAvatar();
};

} // namespace online
