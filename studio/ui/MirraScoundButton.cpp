/*
 * Flips the global sound switch on a click and redraws the icon from the switch itself, so the
 * button keeps no on/off state of its own.
 */
#include "studio/ui/MirraScoundButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"
#include "studio/core/audio/MirraAudio.h"

namespace studio {

void MirraScoundButton::Start() {
    MirraUINormalButton::Start();
    if (m_IconImage.get() == nullptr) {
        m_IconImage = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    }
    // Runs after the icon lookup, since it does nothing while the icon is null.
    UpdateIcon();
}

void MirraScoundButton::OnClick() {
    MirraAudio::set_IsOn(!MirraAudio::IsOn());
    UpdateIcon();
}

void MirraScoundButton::UpdateIcon() {
    engine::Image* icon = m_IconImage.get();
    if (icon == nullptr) {
        return;
    }
    icon->set_sprite(MirraAudio::IsOn() ? OnSprite : OffSprite);
    icon->SetNativeSize();
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraScoundButton)
