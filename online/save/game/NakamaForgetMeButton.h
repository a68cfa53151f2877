#pragma once
// NakamaForgetMeButton: a debug button that lets testers ask for the cloud save's forget-me by
// hand: a click opens NakamaForgetMeConfirmPopup. Development builds only; in any other build the
// button does nothing. Owned by the engine, a component of the debug button's object.

#include "runtime/engine/core/MonoBehaviour.h"

namespace online {

class NakamaForgetMeButton : public engine::MonoBehaviour {
    HF_COMPONENT(NakamaForgetMeButton, "online::NakamaForgetMeButton")
public:
    // The layer-2 menu's entry that holds the button.
    static constexpr const char* kLayerTemplate = "layer2_nakama_forgetme";

    NakamaForgetMeButton() = default;
    NakamaForgetMeButton(const NakamaForgetMeButton& other) = default;

    void Start() override;
    void OnClick();
};

} // namespace online
