/*
 * Writes both kinds of notice to the log at error level, with the item's name and the state names.
 */
#include "game/store/core/StoreItemStateReceiverSample.h"

#include "runtime/base/Format.h"
#include "runtime/engine/core/Debug.h"

namespace game {

void StoreItemStateReceiverSample::ReceiveInitialState(StoreItemState state) {
    engine::Debug::LogError(
        base::Format("init state [{0}]: [{1}]", studio::ToString(_id), StoreItemStateName(state)));
}

// StoreItemStateListener calls this only when the two states differ, before it stores the new one.
void StoreItemStateReceiverSample::ReceiveStateChange(StoreItemState from, StoreItemState to) {
    engine::Debug::LogError(base::Format("change state [{0}]: [{1}] -> [{2}]", studio::ToString(_id),
                                         StoreItemStateName(from), StoreItemStateName(to)));
}

} // namespace game
