#pragma once
// MirraStoreModule: the store's module in the main controller's container, where the store binds its services. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class MirraStoreModule : public studio::MirraModuleBase {
    HF_COMPONENT(MirraStoreModule, "game::MirraStoreModule")
    HF_INJECTABLE(MirraStoreModule, studio::MirraModuleBase);

public:
    MirraStoreModule() = default;
    MirraStoreModule(const MirraStoreModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace game
