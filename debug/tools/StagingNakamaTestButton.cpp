/*
 * Adds a staging server entry to the debug menu and opens the sign-in test when its button is
 * pressed. The registered template builds the layer with one button and puts this component on
 * that button's object, where Awake finds the button and binds the click.
 */
#include "debug/tools/StagingNakamaTestButton.h"

#include "debug/tools/DebugLayer2ChildLayer.h"
#include "debug/tools/StagingNakamaTestPopup.h"
#include "online/contest/game/BaasMPServerUtil.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"

namespace debugtools {

void StagingNakamaTestButton::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    // Without a button the entry stays inert and the log names the object.
    if (button == nullptr) {
        engine::Debug::LogError("StagingNakamaTestButton->Awake: no button on " + gameObject()->name());
        return;
    }
    button->onClick().AddListener([] { StagingNakamaTestPopup::Create(); });
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::StagingNakamaTestButton)

// The layer-2 menu's entry of the staging server: a row holding the button that opens the test.
HF_TEMPLATE(online::BaasMPServerUtil::STAGING_DEBUG_LAYER, [] {
    auto* layer = debugtools::DebugLayer2ChildLayer::BuildLayer(online::BaasMPServerUtil::STAGING_DEBUG_LAYER);
    debugtools::DebugLayer2ChildLayer::BuildButton(layer, "StagingNakamaTestButton", "Staging Nakama Test")
        ->AddComponent<debugtools::StagingNakamaTestButton>();
    return layer->gameObject();
})
