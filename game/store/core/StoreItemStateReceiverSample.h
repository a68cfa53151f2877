#pragma once
// StoreItemStateReceiverSample: a store item state receiver that only logs what it hears; an
// example for code that wants to follow an item's ownership. Owned by whoever creates it.

#include "game/store/core/IStoreItemStateReceiver.h"

namespace game {

class StoreItemStateReceiverSample : public IStoreItemStateReceiver {
public:
    explicit StoreItemStateReceiverSample(studio::MirraStoreID id) : _id(id) {}

    studio::MirraStoreID ListeningId() const override { return _id; }
    void ReceiveInitialState(StoreItemState state) override;
    void ReceiveStateChange(StoreItemState from, StoreItemState to) override;

private:
    studio::MirraStoreID _id;
};

} // namespace game
