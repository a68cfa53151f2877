#include "online/save/BaaSSaveBridge.h"

#include "framework/data/IGameDB.h"
#include "game/core/GameRecordStateModel.h"
#include "studio/core/modules/MirraRoot.h"

namespace online {

bool BaaSSaveBridge::IsLocalDataOriginal() {
    // The record needs the game database; without one nothing can be told about the progress.
    if (!studio::MirraRoot::TryGetInstance<fw::IGameDB>()) {
        return false;
    }
    auto record = studio::MirraRoot::TryGetInstance<game::GameRecordStateModel>();
    return record != nullptr && record->level() <= 1 && record->xp() < 1;
}

} // namespace online
