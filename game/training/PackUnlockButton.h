#pragma once
// PackUnlockButton: the saddle bag's upgrade button: the price of the next level and its
// currency's icon. Owned by the engine with the bag panel.

#include "studio/ui/MirraUINormalButton.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

struct BagData;

class PackUnlockButton : public studio::MirraUINormalButton {
    HF_COMPONENT(PackUnlockButton, "game::PackUnlockButton")
    HF_INJECTABLE(PackUnlockButton, studio::MirraUINormalButton);

public:
    PackUnlockButton() = default;
    PackUnlockButton(const PackUnlockButton&) = default;

    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::Image> _currencyType;

    // Shows the row's price and its currency ("Gem" or "Coin").
    void Init(const BagData& row);
};

} // namespace game
