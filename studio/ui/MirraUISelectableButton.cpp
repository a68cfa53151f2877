/*
 * Adds a selected state to the normal button by showing a select object and, if so configured,
 * hiding the main image meanwhile. Registration finds the images, then applies the stored flag
 * through the same setter that later changes use.
 */
#include "studio/ui/MirraUISelectableButton.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/Sprite.h"
#include "runtime/engine/ui/Image.h"

namespace studio {

void MirraUISelectableButton::OnRegister() {
    MirraUINormalButton::OnRegister();
    engine::GameObject* selectGo = m_SelectGo.get();
    if (selectGo != nullptr && m_SelectImage.get() == nullptr) {
        // The selected look's own image: searched under the select object, since the button's
        // own first image is the main image, which is hidden while selected.
        m_SelectImage = engine::Ref<engine::Image>(selectGo->GetComponentInChildren<engine::Image>(true));
    }
    if (engine::Image* image = m_SelectImage.get()) {
        m_OriginSelectSprite = image->sprite();
    }
    // Runs after the base registration, which finds the main image that the setter may hide.
    set_IsSelected(m_IsSelected);
}

void MirraUISelectableButton::set_IsSelected(bool selected) {
    m_IsSelected = selected;
    if (engine::GameObject* selectGo = m_SelectGo.get()) {
        selectGo->SetActive(selected);
    }
    if (!m_HideMainOnSelected) {
        return;
    }
    engine::Image* main = MainImage();
    if (main == nullptr) {
        return;
    }
    // Deactivating the button's own object would take the whole button away with the image, so
    // only the image component is switched there.
    if (main->gameObject() == gameObject()) {
        main->set_enabled(!selected);
    } else {
        main->gameObject()->SetActive(!selected);
    }
}

void MirraUISelectableButton::SwitchSpriteOnPress(bool isPress) {
    if (!m_IsSelected) {
        MirraUINormalButton::SwitchSpriteOnPress(isPress);
        return;
    }
    // With no pressed sprite for the selected look, a press leaves the select image alone.
    if (!selectPressSprite.Used()) {
        return;
    }
    if (engine::Image* image = m_SelectImage.get()) {
        if (isPress) {
            image->set_sprite(selectPressSprite.Value());
        } else {
            image->set_sprite(m_OriginSelectSprite);
        }
    }
}

} // namespace studio

HF_REGISTER_COMPONENT(studio::MirraUISelectableButton)
