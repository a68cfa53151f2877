#pragma once
// IStoreItemStateReceiver: an object following the ownership of one store item through the store
// item state listener: the item it follows, the state at registration and every later change. The
// receiver owns itself and unregisters from the listener before it goes.

#include "game/store/core/StoreItemState.h"
#include "studio/core/store/MirraStoreID.h"

namespace game {

class IStoreItemStateReceiver {
public:
    virtual ~IStoreItemStateReceiver() = default;
    virtual studio::MirraStoreID ListeningId() const = 0;
    virtual void ReceiveInitialState(StoreItemState state) = 0;
    virtual void ReceiveStateChange(StoreItemState from, StoreItemState to) = 0;
};

} // namespace game
