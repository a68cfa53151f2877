#pragma once
// MirraScoundButton: the studio's sound on/off button. A click switches the audio facade's global
// sound switch (MirraAudio::IsOn) and updates the icon: OnSprite while sound is on, OffSprite
// otherwise, at the sprite's native size. Its click replaces the plain button click: no click
// signal, no click event, no click sound. Owned by the engine; it lives with its object.

#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace studio {

class MirraScoundButton : public MirraUINormalButton {
    HF_COMPONENT(MirraScoundButton, "studio::MirraScoundButton")
    HF_INJECTABLE(MirraScoundButton, MirraUINormalButton);

public:
    MirraScoundButton() = default;
    MirraScoundButton(const MirraScoundButton& other)
        : MirraUINormalButton(other), m_IconImage(other.m_IconImage), OnSprite(other.OnSprite),
          OffSprite(other.OffSprite) {}

    // The icon; when none is set, the image on the button's own object is taken at start.
    engine::Ref<engine::Image> m_IconImage;
    engine::Ref<engine::Sprite> OnSprite;
    engine::Ref<engine::Sprite> OffSprite;

    void OnClick() override;
    // Shows the sprite of the current switch; nothing without an icon.
    void UpdateIcon();

protected:
    void Start() override;
};

} // namespace studio
