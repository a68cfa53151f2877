#pragma once
// InnerPopUpOpenClose: a panel inside a popup that opens and closes with the animations
// "openPanel" and "closePanel", shows its mask object while open and, when the template asks for
// it (hideHudElements), tells the HUD to hide its elements while the panel is open. An injected
// view; owned by the engine.
#include "framework/services/modality/ModalSignals.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/inject/View.h"

#include <memory>

namespace engine {
class Animator;
}

namespace fw {

class InnerPopUpOpenClose : public inject::View {
    HF_COMPONENT(InnerPopUpOpenClose, "fw::InnerPopUpOpenClose")
    HF_INJECTABLE(InnerPopUpOpenClose, inject::View);

public:
    InnerPopUpOpenClose() = default;
    InnerPopUpOpenClose(const InnerPopUpOpenClose& other)
        : inject::View(other), maskGameObject(other.maskGameObject), hideHudElements(other.hideHudElements) {}

    HF_INJECT(std::shared_ptr<InnerPopUpHideHudElementsSignal>, hideHudElementsSignal);

    void Awake() override;
    void OpenPanel();
    void ClosePanel();

    // Optional; shown while the panel is open.
    engine::Ref<engine::GameObject> maskGameObject;
    bool hideHudElements = false;

private:
    engine::Ref<engine::Animator> _animator;
};

} // namespace fw
