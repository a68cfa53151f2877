/*
 * Connects a popup's AppModalView to the back-button service and the modal signals. Awake finds
 * the view, AddListeners hooks handlers to its completion events and RemoveListeners takes them
 * off; from then on the view's events decide when the popup listens for the back key and when its
 * id is dispatched.
 */
#include "framework/services/modality/BaseModalView.h"

#include "framework/services/modality/AppModalView.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

void BaseModalView::Awake() {
    // AddListeners depends on this reference, so it is set before the base class's Awake runs.
    _appModalView = engine::Ref<AppModalView>(GetComponent<AppModalView>());
    GameView::Awake();
}

void BaseModalView::AddListeners() {
    GameView::AddListeners();
    AppModalView* view = _appModalView.get();
    if (view == nullptr) {
        return;
    }
    // Each callback holds a bare this, so every token is kept for RemoveListeners to end.
    _openBack = view->OpenCompleteEvent().Subscribe([this] { SubscribeToBackButtonEvent(); });
    _openSignal = view->OpenCompleteEvent().Subscribe([this] { OnModalOpenComplete(); });
    _closeBack = view->CloseCompleteEvent().Subscribe([this] { UnSubscribeFromBackButtonEvent(); });
    _closeSignal = view->CloseCompleteEvent().Subscribe([this] { OnModalCloseComplete(); });
}

void BaseModalView::RemoveListeners() {
    if (AppModalView* view = _appModalView.get()) {
        view->OpenCompleteEvent().Unsubscribe(_openBack);
        view->OpenCompleteEvent().Unsubscribe(_openSignal);
        view->CloseCompleteEvent().Unsubscribe(_closeBack);
        view->CloseCompleteEvent().Unsubscribe(_closeSignal);
    }
    _openBack = _openSignal = _closeBack = _closeSignal = 0;
    GameView::RemoveListeners();
}

void BaseModalView::SubscribeToBackButtonEvent() {
    if (IBackButtonService* service = backButtonService.get()) {
        service->AddListener(this);
    }
}

void BaseModalView::UnSubscribeFromBackButtonEvent() {
    if (IBackButtonService* service = backButtonService.get()) {
        service->RemoveListener(this);
    }
}

bool BaseModalView::HandleBackButtonPress() {
    if (AppModalView* view = _appModalView.get()) {
        // The popup stays a back-key listener until the view's close completes, which is when the
        // service is told to drop it.
        view->Close();
    }
    return true;
}

std::string BaseModalView::GetId() {
    return gameObject()->name();
}

void BaseModalView::OnModalOpenComplete() {
    if (modalOpenedSignal) {
        modalOpenedSignal->Dispatch(GetId());
    }
}

void BaseModalView::OnModalCloseComplete() {
    if (modalClosedSignal) {
        modalClosedSignal->Dispatch(GetId());
    }
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::BaseModalView)
