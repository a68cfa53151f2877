#pragma once
// MirraNoadsButton: the store button of the no-ads item. While ads are on it shows "remove ads"
// with the price; once they are removed (bought, or through the settings' no-ads flag) it shows
// "no ads" alone, centred. Owned by the engine; it lives with its object.

#include "game/store/core/MirraStoreItemButton.h"

namespace game {

class MirraNoadsButton : public MirraStoreItemButton {
    HF_COMPONENT(MirraNoadsButton, "game::MirraNoadsButton")
    HF_INJECTABLE(MirraNoadsButton, MirraStoreItemButton);

public:
    MirraNoadsButton() { m_StoreID = studio::MirraStoreID::NoAds; }
    MirraNoadsButton(const MirraNoadsButton&) = default;

    // Set on the component: the item's name label.
    engine::Ref<engine::Text> m_ItemName;

    void UpdatePrice() override;

protected:
    // Shows the name with the key's text at the local height.
    void ShowName(engine::Text* name, const char* key, float height);
};

} // namespace game
