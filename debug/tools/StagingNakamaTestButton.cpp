#include "debug/tools/StagingNakamaTestButton.h"

#include "debug/tools/StagingNakamaTestPopup.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace debugtools {

void StagingNakamaTestButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (button == nullptr) {
        engine::Debug::LogError("StagingNakamaTestButton->Awake: no button on " + gameObject()->name());
        return;
    }
    button->onClick().AddListener([] { StagingNakamaTestPopup::Create(); });
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::StagingNakamaTestButton)
