/*
 * Connects the debug button to the forget-me confirm popup and registers the template that builds
 * it. The template puts the Button on the same object as this component, which is where Start
 * looks for it.
 */
#include "online/save/game/NakamaForgetMeButton.h"

#include "online/save/game/NakamaForgetMeConfirmPopup.h"
#include "framework/kernel/boot/BuildSettings.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace online {

void NakamaForgetMeButton::Start() {
    // In other builds no listener is added, so the button stays visible but dead. The popup's
    // Create checks the build again by itself.
    if (!fw::BuildSettings::IsDevelopmentBuild()) {
        return;
    }
    if (auto* button = gameObject()->GetComponent<engine::Button>()) {
        // The handler tests this reference at click time, so a click after the component is gone
        // does nothing.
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

HF_TEMPLATE(online::NakamaForgetMeButton::kLayerTemplate, [] {
    auto* root = engine::GameObject::Create(online::NakamaForgetMeButton::kLayerTemplate);
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 64});
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    root->AddComponent<online::NakamaForgetMeButton>();
    auto* label = engine::GameObject::Create("Text", root->transform());
    label->AddComponent<engine::RectTransform>()->set_sizeDelta({400, 64});
    label->AddComponent<engine::Text>()->set_text("Nakama ForgetMe");
    return root;
})
