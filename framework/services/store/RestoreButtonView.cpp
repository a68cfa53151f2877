/*
 * Ties one button to the restore signals: Awake picks its starting state, a click goes out through
 * requestRestoreSignal, and a successful answer disables it.
 */
#include "framework/services/store/RestoreButtonView.h"

#include "framework/data/LMPlayerPrefs.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

HF_REGISTER_COMPONENT(fw::RestoreButtonView)

namespace fw {

void RestoreButtonView::Awake() {
    MainView::Awake();
    if (hideOnAndroid && engine::Application::platform() == engine::RuntimePlatform::Android) {
        gameObject()->SetActive(false);
    } else if (LMPlayerPrefs::GetValue("restoredPurchases", 0) == 1) {
        SetInteractable(false);
    }
}

void RestoreButtonView::SetInteractable(bool interactable) {
    if (auto* button = GetComponent<engine::Button>()) {
        button->set_interactable(interactable);
    }
}

void RestoreButtonView::AddListeners() {
    // The click lambda is not taken back in RemoveListeners, so without this flag a second
    // AddListeners would make one click dispatch twice. It is set only when a button was found, so
    // a later call can still hook one.
    if (!hooked_) {
        if (auto* button = GetComponent<engine::Button>()) {
            hooked_ = true;
            button->onClick().AddListener([this] { OnClick(); });
        }
    }
    purchasesRestoredSignal->AddListener(this, &RestoreButtonView::OnPurchasesRestored);
}

void RestoreButtonView::RemoveListeners() {
    purchasesRestoredSignal->RemoveListener(this, &RestoreButtonView::OnPurchasesRestored);
}

void RestoreButtonView::OnPurchasesRestored(const bool& success) {
    if (success) {
        SetInteractable(false);
    }
}

void RestoreButtonView::OnClick() {
    soundManager->PlaySound(SoundMapping::Map()->GeneralButtonClick, SoundLayer::Main);
    // With a null networkCheck the test is skipped and the request goes out.
    if (networkCheck && !networkCheck->HasInternetConnection()) {
        networkCheck->ShowNoConnectionPopup();
        return;
    }
    requestRestoreSignal->Dispatch();
}

} // namespace fw
