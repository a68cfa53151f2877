#pragma once
// RestoreButtonView: the settings button that restores earlier purchases. Hidden on Android (where
// restoring runs by itself) unless told otherwise; disabled once a restore has answered (the
// preference "restoredPurchases", reset by every new purchase) or succeeded. A click asks for the
// restore when there is a connection and shows the no-connection dialog otherwise. A main-context
// view; owned by the engine.

#include "framework/kernel/injection/GameView.h"
#include "framework/net/NetworkCheck.h"
#include "framework/services/KernelServices.h"
#include "framework/services/sound/SoundManager.h"
#include "framework/services/store/BillingSignals.h"

#include <memory>

namespace fw {

class RestoreButtonView : public MainView {
    HF_COMPONENT(RestoreButtonView, "fw::RestoreButtonView")
    HF_INJECTABLE(RestoreButtonView, MainView);

public:
    RestoreButtonView() = default;
    RestoreButtonView(const RestoreButtonView& other) : MainView(other), hideOnAndroid(other.hideOnAndroid) {}

    bool hideOnAndroid = true;

    HF_INJECT(std::shared_ptr<RequestRestoreSignal>, requestRestoreSignal);
    HF_INJECT(std::shared_ptr<NetworkCheck>, networkCheck);
    HF_INJECT(std::shared_ptr<PurchasesRestoredSignal>, purchasesRestoredSignal);
    HF_INJECT(std::shared_ptr<SoundManager>, soundManager);

    void Awake() override;
    void OnClick();

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnPurchasesRestored(const bool& success);
    void SetInteractable(bool interactable);

    bool hooked_ = false;
};

} // namespace fw
