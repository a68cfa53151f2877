#pragma once
// GameShowInterstitialButton: a label button that tells testers whether interstitials show: it
// reads "Show Interstitial:false" while the debug settings' skip-interstitial switch is on, else
// "Show Interstitial:true". Shown only in god mode (outside it the button hides itself when it
// registers). A click does only what any studio button does. Owned by the engine with its object.

#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraUINormalButton.h"

#include <string>

namespace engine {
class Text;
}

namespace debugtools {

class GameShowInterstitialButton : public studio::MirraUINormalButton {
    HF_COMPONENT(GameShowInterstitialButton, "debugtools::GameShowInterstitialButton")
public:
    GameShowInterstitialButton() = default;
    GameShowInterstitialButton(const GameShowInterstitialButton& other)
        : studio::MirraUINormalButton(other), nameText(other.nameText) {}

    // The child label; the first text below the button when the template sets none.
    engine::Ref<engine::Text> nameText;

    // The label for the current switches.
    static std::string LabelText();

protected:
    void OnRegister() override;
};

} // namespace debugtools
