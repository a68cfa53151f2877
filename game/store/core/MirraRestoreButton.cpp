/*
 * Reports a tap on the restore button as "restore" on the store click signal, which AddListeners
 * looks up if it was not set before. Without a signal, only the base class's click handling runs.
 */
#include "game/store/core/MirraRestoreButton.h"

#include "game/store/core/StoreClickSignal.h"
#include "runtime/engine/core/ComponentType.h"
#include "studio/core/modules/MirraRoot.h"

HF_REGISTER_COMPONENT(game::MirraRestoreButton)

namespace game {

void MirraRestoreButton::AddListeners() {
    studio::MirraUINormalButton::AddListeners();
    if (!storeClickSingal) {
        storeClickSingal = studio::MirraRoot::TryGetInstance<StoreClickSignal>();
    }
}

void MirraRestoreButton::OnClick() {
    studio::MirraUINormalButton::OnClick();
    if (storeClickSingal) {
        storeClickSingal->Dispatch("restore");
    }
}

} // namespace game
