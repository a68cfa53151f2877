#pragma once
// CDPiCloundToggleBtn: a debug button that turns the cross-device copy of the progress on and off
// by hand. A press flips the platform cloud's sync switch, shows toggleOnUi while sync is on and
// toggleOffUi while it is off, then clicks as any button. activeGo (its own object unless set) is
// shown in development builds only; in any other build it is hidden and a press changes nothing.
// Owned by the engine, on the debug layer's object.

#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class GameObject;
} // namespace engine

namespace online {

class CDPiCloundToggleBtn : public studio::MirraUINormalButton {
    HF_COMPONENT(CDPiCloundToggleBtn, "online::CDPiCloundToggleBtn")
    HF_INJECTABLE(CDPiCloundToggleBtn, studio::MirraUINormalButton);

public:
    CDPiCloundToggleBtn() = default;
    CDPiCloundToggleBtn(const CDPiCloundToggleBtn& other)
        : studio::MirraUINormalButton(other), toggleOnUi(other.toggleOnUi), toggleOffUi(other.toggleOffUi),
          activeGo(other.activeGo) {}

    engine::Ref<engine::GameObject> toggleOnUi;
    engine::Ref<engine::GameObject> toggleOffUi;
    engine::Ref<engine::GameObject> activeGo;

    void Start() override;
    void OnClick() override;

private:
    void ShowToggleState(bool on);
};

} // namespace online
