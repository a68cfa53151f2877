#pragma once
// MirraUISelectableButton: a button with a selected look (tabs, colour swatches, toggles): an
// extra object shown exactly while selected, the main image optionally hidden meanwhile, and an
// optional pressed sprite for the selected look. The look follows every write of IsSelected and is
// applied once at registration. Owned by the engine; it lives with its object.

#include "runtime/engine/core/Ref.h"
#include "studio/ui/MirraOptionalSpriteProperty.h"
#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
} // namespace engine

namespace studio {

class MirraUISelectableButton : public MirraUINormalButton {
    HF_COMPONENT(MirraUISelectableButton, "studio::MirraUISelectableButton")
    HF_INJECTABLE(MirraUISelectableButton, MirraUINormalButton);

public:
    MirraUISelectableButton() = default;
    MirraUISelectableButton(const MirraUISelectableButton& other)
        : MirraUINormalButton(other), m_IsSelected(other.m_IsSelected),
          m_HideMainOnSelected(other.m_HideMainOnSelected), m_SelectGo(other.m_SelectGo),
          selectPressSprite(other.selectPressSprite), m_SelectImage(other.m_SelectImage),
          m_OriginSelectSprite(other.m_OriginSelectSprite) {}

    bool m_IsSelected = false;
    bool m_HideMainOnSelected = true;
    engine::Ref<engine::GameObject> m_SelectGo;
    MirraOptionalSpriteProperty selectPressSprite;
    // Set by scene data, else the first image under m_SelectGo at registration.
    engine::Ref<engine::Image> m_SelectImage;
    engine::Ref<engine::Sprite> m_OriginSelectSprite;

    bool IsSelected() const { return m_IsSelected; }
    // Stores the flag and applies the look: the select object, and the main image hidden while
    // selected (its component when it sits on the button's own object, else its object).
    void set_IsSelected(bool selected);

    // Unselected: the base look. Selected: the select image's pressed sprite, when one is in use.
    void SwitchSpriteOnPress(bool isPress) override;

protected:
    void OnRegister() override;
};

} // namespace studio
