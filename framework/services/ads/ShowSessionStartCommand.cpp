/*
 * Decides whether the session-start placement may be shown, opens it, and asks for banners once it
 * has closed. Execute runs its checks first and returns at the first one that fails, before
 * anything is retained, so a skipped placement sends no banner request from here. OnClosed undoes
 * what Execute set up: it drops the handle and the listener, dispatches the request and releases
 * the command.
 */
#include "framework/services/ads/ShowSessionStartCommand.h"

#include "framework/kernel/boot/LgxSettingsData.h"
#include "framework/services/platform/ApplicationLocation.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/prefs/PlayerPrefs.h"

namespace fw {

void ShowSessionStartCommand::Execute() {
    Log("ShowSessionStartCommand: Attempting to show start if available");
    // Without an injected model the same default applies as the one passed to GetBool.
    const bool disableOnNoAds = generalParamtersConfigModel
                                    ? generalParamtersConfigModel->GetBool("DisableSessionStartOnNoAds", true)
                                    : true;
    if (disableOnNoAds && settingsStateModel && !settingsStateModel->ShowingAds()) {
        Log("ShowSessionStartCommand: No ads bought - skip showing session start");
        return;
    }
    const bool onFirstSession =
        generalParamtersConfigModel
            ? generalParamtersConfigModel->GetBool("ShowSessionStartOnFirstSession", true)
            : true;
    Log(std::string("ShowSessionStartOnFirstSession :") + (onFirstSession ? "True" : "False"));
    // A count that was never stored reads as 1 and so counts as the first session. With
    // onFirstSession false, 1 stops below and 2 goes on.
    const int launches = engine::PlayerPrefs::GetInt("TimesLaunched", 1);
    Log("App Launch count : " + std::to_string(launches));
    if (!onFirstSession && launches <= 1) {
        Log("ShowSessionStartCommand: skipping show in first game session");
        return;
    }
    if (engine::Application::isEditor()) {
        LgxSettingsData* settings = LgxSettingsData::Instance();
        if (settings == nullptr || !settings->IsShowingSessionStartInEditor()) {
            Log("ShowSessionStartCommand: skipping show in Vexa Editor");
            return;
        }
    }
    if (!locationManager) {
        return;
    }
    _popupHandle = locationManager->Get(fw::ApplicationLocation::AppLoaded());
    if (!_popupHandle) {
        return;
    }
    // Retaining and listening come before Open, so a placement that closes while Open is still
    // running finds the command alive and its listener registered.
    Retain();
    auto self = std::static_pointer_cast<ShowSessionStartCommand>(shared_from_this());
    // The lambda owns the command and the command owns the handle. This cycle keeps both alive
    // until OnClosed breaks it.
    _closedListener = _popupHandle->Closed()->AddListener(
        [self](const fw::LocationResult& result) { self->OnClosed(result); });
    const float timeout = generalParamtersConfigModel
                              ? generalParamtersConfigModel->GetFloat("SessionStartTimeOut", 10.0f)
                              : 10.0f;
    _popupHandle->Open(
        [self](const fw::LocationResult& result) {
            self->Log(std::string("ShowSessionStartCommand - result: ") +
                      (result.success ? "True" : "False"));
        },
        timeout);
}

void ShowSessionStartCommand::OnClosed(const fw::LocationResult&) {
    // The listener holds this command; take the handle out first so the removal cannot end it early.
    std::shared_ptr<fw::IPopupHandle> handle = std::move(_popupHandle);
    // Keeps the command alive to the end of this method, after the listener and Release have given
    // up their holds.
    auto self = shared_from_this();
    if (handle) {
        handle->Closed()->RemoveListener(_closedListener);
    }
    _closedListener = 0;
    Log("ShowSessionStartCommand - SessionStart Location closed");
    Log("ShowSessionStartCommand - after attempt to show session start, requesting banners to show");
    if (requestBannersSignal) {
        requestBannersSignal->Dispatch();
    }
    Release();
}

} // namespace fw
