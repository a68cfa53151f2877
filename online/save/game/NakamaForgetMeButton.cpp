#include "online/save/game/NakamaForgetMeButton.h"

#include "online/save/game/NakamaForgetMeConfirmPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace online {

void NakamaForgetMeButton::Start() {
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        engine::Ref<NakamaForgetMeButton> self(this);
        button->onClick().AddListener([self] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

void NakamaForgetMeButton::OnClick() { NakamaForgetMeConfirmPopup::Create(); }

} // namespace online

HF_REGISTER_COMPONENT(online::NakamaForgetMeButton)
