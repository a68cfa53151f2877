/*
 * Steps a popup through its open and close states and raises events on the way. Open and Close set
 * a passing state and hand over to OnOpen and OnClose; the matching completion call settles the
 * state, in the same call or later when a subclass ends its presentation.
 */
#include "framework/services/modality/AppModalView.h"

#include "runtime/engine/core/GameObject.h"

namespace fw {

void AppModalView::Open() {
    if (_state == States::Opening || _state == States::Open) {
        return;
    }
    gameObject()->SetActive(true);
    _state = States::Opening;
    _openEvent.Invoke();
    OnOpen();
}

void AppModalView::Close() {
    if (_state == States::Closing) {
        return;
    }
    if (_state == States::Opening) {
        OnCloseComplete();
        return;
    }
    _state = States::Closing;
    if (_isInBackground) {
        OnCloseComplete();
    } else {
        OnClose();
    }
}

void AppModalView::OnOpen() {
    OnOpenComplete();
}

void AppModalView::OnClose() {
    OnCloseComplete();
}

void AppModalView::OnOpenComplete() {
    _state = States::Open;
    _openCompleteEvent.Invoke();
}

void AppModalView::OnCloseComplete() {
    _state = States::Closed;
    gameObject()->SetActive(false);
    // Raised last, with state and object settled, because subscribers may recycle the object
    // during the event.
    _closeCompleteEvent.Invoke();
}

void AppModalView::MoveToBackground() {
    if (_state == States::Closing) {
        // Finishes a close under way on the spot, so close subscribers run inside this call.
        OnCloseComplete();
        return;
    }
    _isInBackground = true;
    gameObject()->SetActive(false);
}

void AppModalView::RetunToForeground() {
    if (_state == States::Closing) {
        return;
    }
    _isInBackground = false;
    gameObject()->SetActive(true);
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::AppModalView)
