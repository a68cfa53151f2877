/*
 * Passes this view to the back button service when its listeners are added and withdraws it when
 * they are removed; without a service, nothing happens.
 */
#include "framework/services/store/PurchaseModalBackButtonListener.h"

HF_REGISTER_COMPONENT(fw::PurchaseModalBackButtonListener)

namespace fw {

void PurchaseModalBackButtonListener::SubscribeToBackButtonEvent() {
    if (IBackButtonService* service = BackButtonService.get()) {
        service->AddListener(this);
    }
}

void PurchaseModalBackButtonListener::UnSubscribeFromBackButtonEvent() {
    if (IBackButtonService* service = BackButtonService.get()) {
        service->RemoveListener(this);
    }
}

} // namespace fw
