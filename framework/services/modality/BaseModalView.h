#pragma once
// BaseModalView: the injected view base of popups that take the back key. While its AppModalView
// is fully open the popup is a listener of the back-button service (the newest popup gets the key
// first) and the key closes it; it announces the end of its opening and of its closing with
// ModalOpenedSignal and ModalClosedSignal, carrying its id (the popup object's name). Lives in the
// game context; owned by the engine.
#include "framework/kernel/injection/GameView.h"
#include "framework/services/KernelServices.h"
#include "framework/services/modality/ModalSignals.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/Handle.h"

#include <memory>
#include <string>

namespace fw {

class AppModalView;

class BaseModalView : public GameView, public IBackButtonListener {
    HF_COMPONENT(BaseModalView, "fw::BaseModalView")
    HF_INJECTABLE(BaseModalView, GameView);

public:
    BaseModalView() = default;
    BaseModalView(const BaseModalView& other) : GameView(other) {}

    HF_INJECT(inject::Handle<IBackButtonService>, backButtonService);
    HF_INJECT(std::shared_ptr<ModalClosedSignal>, modalClosedSignal);
    HF_INJECT(std::shared_ptr<ModalOpenedSignal>, modalOpenedSignal);

    void Awake() override;

    void SubscribeToBackButtonEvent() override;
    void UnSubscribeFromBackButtonEvent() override;
    // Closes the popup; the key is consumed.
    bool HandleBackButtonPress() override;
    virtual std::string GetId();

    AppModalView* appModalView() const { return _appModalView.get(); }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    virtual void OnModalOpenComplete();
    virtual void OnModalCloseComplete();

    engine::Ref<AppModalView> _appModalView;

private:
    base::EventToken _openBack = 0, _openSignal = 0, _closeBack = 0, _closeSignal = 0;
};

} // namespace fw
