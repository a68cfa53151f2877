/*
 * Runs a popup from opening to closing. Start resolves the references, starts the growing
 * animation and announces the popup; the close paths meet in ClosePopup, directly or after the
 * shrinking animation. Two flags, _closing and _closed, guard these paths against repeats.
 * AddListeners and RemoveListeners pair the click, remove-popup and back-key subscriptions.
 */
#include "studio/ui/MirraGenericPopupBase.h"

#include "framework/services/modality/AppModalView.h"
#include "framework/services/sound/SoundManager.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/tween/Tween.h"
#include "studio/core/MirraMainController.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/ui/MirraUINormalButton.h"

namespace studio {

void MirraGenericPopupBase::Start() {
    fw::GameView::Start();
    // Init comes first so that the modal view and main controller are in place before the popup
    // shows. The show signal goes out once the animation has been started, not when it has ended.
    Init();
    ShowPopup();
    if (popupShowSignal) {
        popupShowSignal->Dispatch(m_PopupKey);
    }
}

void MirraGenericPopupBase::Init() {
    // A view already set is kept; otherwise it is looked up on the popup's own object.
    if (!m_ModaleView) {
        m_ModaleView = gameObject()->GetComponent<fw::AppModalView>();
    }
    m_MainController = MirraMainController::Instance();
}

void MirraGenericPopupBase::Clean() {
    m_ModaleView = engine::Ref<fw::AppModalView>();
}

void MirraGenericPopupBase::OnDestroy() {
    Clean();
    fw::GameView::OnDestroy();
}

void MirraGenericPopupBase::ShowPopup() {
    if (m_NeedAudio && soundManagerPop) {
        soundManagerPop->PlaySound({"showPopupAudio"}, fw::SoundLayer::Main, false);
    }
    // The panel is shrunk before the object is activated, so it does not appear at full size ahead
    // of the animation.
    if (engine::GameObject* panel = m_ScaleParent.get()) {
        panel->transform()->set_localScale(engine::Vector3::zero());
    }
    gameObject()->SetActive(true);
    TweenScale(1.0f, [this] { OnShowFinished(); });
}

void MirraGenericPopupBase::CloseBtnClick() {
    if (_closing) {
        return;
    }
    // Set before the tween starts, so a second request during the shrinking returns above instead
    // of starting another one.
    _closing = true;
    TweenScale(0.0f, [this] { ClosePopup(); });
}

void MirraGenericPopupBase::ClosePopup() {
    if (_closed) {
        return;
    }
    // Both flags are set before anything outside is called, so a listener that asks to close again
    // gets nowhere. If code calls ClosePopup during the shrinking, the tween's own later call
    // stops at _closed.
    _closing = true;
    _closed = true;
    if (fw::AppModalView* modal = m_ModaleView.get()) {
        modal->Close();
    }
    if (popupClosedSignal) {
        popupClosedSignal->Dispatch(m_PopupKey);
    }
    if (onClose) {
        onClose();
    }
}

// Animates the panel from its current scale to a uniform target, then runs done. The callbacks
// hold Refs and test them before use, because panel or popup may be gone by the time they run.
void MirraGenericPopupBase::TweenScale(float to, std::function<void()> done) {
    engine::Ref<engine::GameObject> panel = m_ScaleParent;
    engine::Ref<MirraGenericPopupBase> self(this);
    auto finish = [self, done = std::move(done)] {
        if (self) {
            done();
        }
    };
    // Without a panel there is nothing to animate, so done runs before this method returns. A
    // popup with no panel therefore closes within CloseBtnClick.
    if (!panel) {
        finish();
        return;
    }
    tween::Tween::To([panel] { return panel ? panel->transform()->localScale() : engine::Vector3::zero(); },
                     [panel](engine::Vector3 s) {
                         if (panel) {
                             panel->transform()->set_localScale(s);
                         }
                     },
                     engine::Vector3{to, to, to}, mNormalAniTime)
        .SetEase(tween::Ease::InOutSine)
        .SetUpdate(m_IgnoreTimeScale)
        .SetLink([panel] { return static_cast<bool>(panel); })
        .OnComplete(std::move(finish));
}

void MirraGenericPopupBase::AddListeners() {
    fw::GameView::AddListeners();
    // Services set beforehand are kept, and only absent ones are looked up. This must precede the
    // subscriptions below, which skip whatever is still null.
    if (!soundManagerPop) {
        soundManagerPop = MirraRoot::TryGetInstance<fw::SoundManager>();
    }
    if (!uiButtonClickSignal) {
        uiButtonClickSignal = MirraRoot::TryGetInstance<MirraUIButtonClickSignal>();
    }
    if (!backButtonService) {
        backButtonService = MirraRoot::TryGetInstance<fw::IBackButtonService>();
    }
    if (uiButtonClickSignal) {
        _clickListener = uiButtonClickSignal->AddListener(
            [this](MirraUINormalButton* const& button) { OnUIButtonClick(button); });
    }
    if (m_CloseSignal) {
        _removeListener = m_CloseSignal->AddListener([this] { CloseBtnClick(); });
    }
    SubscribeToBackButtonEvent();
}

void MirraGenericPopupBase::RemoveListeners() {
    if (uiButtonClickSignal && _clickListener != 0) {
        uiButtonClickSignal->RemoveListener(_clickListener);
    }
    // The ids are reset to 0, meaning not subscribed, so a repeated call removes nothing twice.
    _clickListener = 0;
    if (m_CloseSignal && _removeListener != 0) {
        m_CloseSignal->RemoveListener(_removeListener);
    }
    _removeListener = 0;
    UnSubscribeFromBackButtonEvent();
    fw::GameView::RemoveListeners();
}

void MirraGenericPopupBase::SubscribeToBackButtonEvent() {
    if (backButtonService) {
        backButtonService->AddListener(this);
        // Records that the subscription was really made, so that unsubscribing without one does
        // not reach the service.
        _subscribedToBack = true;
    }
}

void MirraGenericPopupBase::UnSubscribeFromBackButtonEvent() {
    if (_subscribedToBack && backButtonService) {
        backButtonService->RemoveListener(this);
    }
    _subscribedToBack = false;
}

void MirraGenericPopupBase::OnUIButtonClick(MirraUINormalButton* button) {
    if (button == nullptr || !gameObject()->activeInHierarchy()) {
        return;
    }
    // The button itself decides which hook runs: its id when it uses one, otherwise its key.
    if (button->UseButtonID()) {
        OnButtonClickWithButtonId(button->ButtonID());
    } else {
        OnButtonClickWithButtonName(button->ButtonKey());
    }
}

void MirraGenericPopupBase::OnButtonClickWithButtonId(MirraUIButtonID id) {
    if (id == MirraUIButtonID::Popup_Close) {
        CloseBtnClick();
    }
}

bool MirraGenericPopupBase::OnBackButtonPress() {
    MirraMainController* main = m_MainController.get();
    // A null main controller counts as touch being on, so the back key still closes the popup.
    if (main == nullptr || main->TouchEnable()) {
        CloseBtnClick();
    }
    return true;
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraGenericPopupBase)
