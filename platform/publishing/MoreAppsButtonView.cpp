/*
 * Shows, dims or hides the button through SetVisible, which has two sources: Refresh goes by the
 * location manager's readiness, ShowIfOnline by the network connection. Refresh runs at
 * registration, after another location closes and from the routine that Start launches. The
 * routine runs while keepChecking holds, and either the attempt limit or OnDestroy clears it. Each
 * injected service is tested before use, and without a location manager the location counts as not
 * ready.
 */
#include "platform/publishing/MoreAppsButtonView.h"

#include "framework/net/NetworkCheck.h"
#include "framework/services/sound/ButtonClickBasicSound.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/CanvasGroup.h"

HF_REGISTER_COMPONENT(platform::MoreAppsButtonView)

namespace platform {

void MoreAppsButtonView::OnRegister() {
    fw::MainView::OnRegister();
    fw::HookClick(gameObject(), [this] { OnClick(); });
    Refresh();
    if (locationClosedSignal) {
        _closedListener = locationClosedSignal->AddListener([this](const fw::LocationResult& result) {
            const std::string name =
                result.location != nullptr ? result.location->Name() : std::string("null");
            engine::Debug::Log(base::Format(
                "MoreAppsButtonView.OnLocationClosed {0} - Refreshing more apps button visibility", name));
            if (result.location != fw::ApplicationLocation::MoreApps()) {
                Refresh();
            }
        });
    }
}

void MoreAppsButtonView::Start() {
    // A loop length of zero or less turns the periodic check off, leaving the other triggers in
    // place.
    fw::MainView::Start();
    // Routines run once the behaviour has started.
    if (checkShowAvailabilityLoopLength > 0 && keepChecking) {
        _refreshRoutine =
            StartCoroutine(RefreshRoutine(engine::Ref<MoreAppsButtonView>(this)), "RefreshRoutine");
    }
}

// Hiding works through the alpha of a CanvasGroup, added on first use, so the game object itself
// stays active. Raycasts follow visible while interactable goes to the Button alone, so a dimmed
// button still catches the touches that land on it.
void MoreAppsButtonView::SetVisible(bool visible, bool interactable) {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = gameObject()->AddComponent<engine::CanvasGroup>();
    }
    group->set_alpha(visible ? 1.0f : 0.0f);
    group->set_blocksRaycasts(visible);
    if (auto* button = GetComponent<engine::Button>()) {
        button->set_interactable(interactable);
    }
}

void MoreAppsButtonView::Refresh() {
    if (locationManager && locationManager->IsReady(fw::ApplicationLocation::MoreApps())) {
        SetVisible(true, true);
    } else if (hideIfNotReady) {
        SetVisible(false, false);
        engine::Debug::Log("MoreAppsButtonView - Hiding more apps since it is not ready");
    } else {
        SetVisible(true, false);
        engine::Debug::Log("MoreAppsButtonView - More apps set to non-interactable since it is not ready");
    }
}

engine::Routine MoreAppsButtonView::RefreshRoutine(engine::Ref<MoreAppsButtonView> self) {
    int attempts = 0;
    while (self.get() != nullptr && self->keepChecking) {
        const float wait = self->checkShowAvailabilityLoopLength;
        co_yield engine::WaitForSeconds{wait};
        // The view may have been destroyed during the wait, so it is fetched again before use.
        MoreAppsButtonView* view = self.get();
        if (view == nullptr) {
            co_return;
        }
        view->Refresh();
        // With the defaults of 3 attempts and 2 seconds, the counter passes the limit at the
        // fourth refresh, about eight seconds in, and the loop ends.
        if (++attempts > view->_maxRefreshAttempts) {
            view->keepChecking = false;
        }
    }
}

// Readiness is not asked here, so a later Refresh can hide or dim the button again. Offline, the
// current state stays as it is.
void MoreAppsButtonView::ShowIfOnline() {
    if (networkCheck && networkCheck->HasInternetConnection()) {
        SetVisible(true, true);
    }
}

void MoreAppsButtonView::OnApplicationFocus(bool focused) {
    if (focused) {
        ShowIfOnline();
    }
}

void MoreAppsButtonView::OnApplicationPause(bool paused) {
    if (!paused) {
        ShowIfOnline();
    }
}

void MoreAppsButtonView::OnClick() {
    if (soundManager) {
        soundManager->PlaySound(fw::SoundMapping::Map()->GeneralButtonClick, fw::SoundLayer::Main);
    }
    if (requestAppShelfSignal) {
        requestAppShelfSignal->Dispatch();
    }
}

// The closed listener captures a bare this, so it has to leave the signal before the view goes
// away.
void MoreAppsButtonView::OnDestroy() {
    keepChecking = false;
    StopCoroutine(_refreshRoutine);
    if (locationClosedSignal) {
        locationClosedSignal->RemoveListener(_closedListener);
    }
    fw::MainView::OnDestroy();
}

} // namespace platform
