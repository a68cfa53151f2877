#pragma once
// MirraRestoreButton: the restore button of store screens. It only reports the tap ("restore");
// restores arrive through the framework's store by themselves. Owned by the engine.

#include "studio/ui/MirraUINormalButton.h"

#include <memory>

namespace game {

class StoreClickSignal;

class MirraRestoreButton : public studio::MirraUINormalButton {
    HF_COMPONENT(MirraRestoreButton, "game::MirraRestoreButton")
    HF_INJECTABLE(MirraRestoreButton, studio::MirraUINormalButton);

public:
    MirraRestoreButton() = default;
    MirraRestoreButton(const MirraRestoreButton& other) : studio::MirraUINormalButton(other) {}

    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<StoreClickSignal> storeClickSingal;

    void OnClick() override;

protected:
    void AddListeners() override;
};

} // namespace game
