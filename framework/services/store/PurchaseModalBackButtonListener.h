#pragma once
// PurchaseModalBackButtonListener: sits on the waiting modal of a purchase and takes the back key
// while it is shown, so that the key does nothing until the store answers. Owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "runtime/inject/Handle.h"

namespace fw {

class PurchaseModalBackButtonListener : public GameView, public IBackButtonListener {
    HF_COMPONENT(PurchaseModalBackButtonListener, "fw::PurchaseModalBackButtonListener")
    HF_INJECTABLE(PurchaseModalBackButtonListener, GameView);

public:
    PurchaseModalBackButtonListener() = default;
    PurchaseModalBackButtonListener(const PurchaseModalBackButtonListener& other) : GameView(other) {}

    HF_INJECT(inject::Handle<IBackButtonService>, BackButtonService);

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    // Consumed: the key goes no further.
    bool HandleBackButtonPress() override { return true; }

protected:
    void AddListeners() override { SubscribeToBackButtonEvent(); }
    void RemoveListeners() override { UnSubscribeFromBackButtonEvent(); }
};

} // namespace fw
