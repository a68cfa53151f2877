/*
 * Sets the label and visibility once, at registration; a switch changed later shows only after the
 * button registers again.
 */
#include "debug/tools/GameShowInterstitialButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/CommonDebugData.h"

namespace debugtools {

std::string GameShowInterstitialButton::LabelText() {
    // The wording is inverted: skipping enabled means interstitials do not show, hence "false".
    return studio::CommonDebugData::IsSkipInterstitialEnabled() ? "Show Interstitial:false"
                                                        : "Show Interstitial:true";
}

void GameShowInterstitialButton::OnRegister() {
    studio::MirraUINormalButton::OnRegister();
    if (!nameText) {
        // Passing true also searches inactive children, so a hidden label is found.
        nameText = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
    }
    if (!studio::CommonDebugData::IsGodMode()) {
        gameObject()->SetActive(false);
        return;
    }
    if (nameText) {
        nameText->set_text(LabelText());
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameShowInterstitialButton)
