#pragma once
// MirraRestoreButton: the restore button of store screens. It only reports the tap ("restore");
// restores arrive through the framework's store by themselves. Owned by the engine.

#include "runtime/base/FreshOnCopy.h"
#include "studio/ui/MirraUINormalButton.h"

#include <memory>

namespace game {

class StoreClickSignal;

// What a MirraRestoreButton holds once it runs; a clone of its template starts without it.
struct MirraRestoreButtonRun {
    // Found in the game context when the listeners are added, unless set before.
    std::shared_ptr<StoreClickSignal> storeClickSingal;
};

class MirraRestoreButton : public studio::MirraUINormalButton,
                           public base::FreshOnCopyFields<MirraRestoreButtonRun> {
    HF_COMPONENT(MirraRestoreButton, "game::MirraRestoreButton")
    HF_INJECTABLE(MirraRestoreButton, studio::MirraUINormalButton);

public:
    MirraRestoreButton() = default;
    MirraRestoreButton(const MirraRestoreButton&) = default;

    void OnClick() override;

protected:
    void AddListeners() override;
};

} // namespace game
