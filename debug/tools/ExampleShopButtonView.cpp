#include "debug/tools/ExampleShopButtonView.h"

#include "framework/services/sound/SoundMapping.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

void ExampleShopButtonView::AddListeners() {
    fw::GameView::AddListeners();
    if (_hooked) {
        return;
    }
    if (auto* button = GetComponent<engine::Button>()) {
        _hooked = true;
        button->onClick().AddListener([self = engine::Ref<ExampleShopButtonView>(this)] {
            if (ExampleShopButtonView* view = self.get()) {
                view->OnClick();
            }
        });
    }
}

void ExampleShopButtonView::OnClick() {
    if (!studio::CommonDebugData::IsGlobalEnabled()) {
        engine::Debug::LogError(
            "ExampleShopButtonView: the debug settings are off; the example shop stays shut");
        return;
    }
    if (soundManager) {
        soundManager->PlaySound(fw::SoundMapping::Map()->GeneralButtonClick, fw::SoundLayer::Main, false);
    }
    if (openShopSignal) {
        openShopSignal->Dispatch();
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::ExampleShopButtonView)
