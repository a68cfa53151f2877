/*
 * Drives a button that sends app requests and then shows them as sent. Registration either
 * deactivates the view's object or sets the button's look and hooks its click; a click checks
 * again for an open request before it sends. The first friend id alone decides the look and
 * whether a click sends, while SendRequest receives the whole list.
 */
#include "framework/net/SendRequestView.h"

#include "runtime/engine/render/Sprite.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"

namespace fw {

void SendRequestView::OnRegister() {
    MainView::OnRegister();
    const bool online = networkCheck && networkCheck->HasInternetConnection();
    const bool signedIn = socialService && socialService->IsAuthenticated();
    if (!online || !signedIn || friendID.empty() ||
        (requestManager && requestManager->IsPlayerID(friendID.front()))) {
        gameObject()->SetActive(false);
        return;
    }
    ShowSent(RequestPending());
    // _hooked keeps a second OnRegister from adding another listener, which would run OnClick
    // twice per click.
    if (!_hooked && sendRequestButton) {
        _hooked = true;
        sendRequestButton->onClick().AddListener([self = engine::Ref<SendRequestView>(this)] {
            if (SendRequestView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

bool SendRequestView::RequestPending() const {
    return !friendID.empty() && requestManager &&
           requestManager->HasOpenRequest(friendID.front(), requestType);
}

void SendRequestView::ShowSent(bool sent) {
    if (engine::Button* button = sendRequestButton.get()) {
        button->set_interactable(!sent);
        if (engine::Image* image = button->image()) {
            image->set_sprite(sent ? requestSent : requestAvailable);
        }
    }
}

void SendRequestView::OnClick() {
    if (RequestPending() || !requestManager) {
        return;
    }
    requestManager->SendRequest(friendID, requestType);
    ShowSent(true);
    engine::Debug::Log("<b>RequestManagerView:</b> SendRequest fired!");
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SendRequestView)
