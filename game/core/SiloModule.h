#pragma once
// SiloModule: the silo's capacity: the space the goods inventory takes (curCapacity, one unit per
// item of every goods type) and the maximum the silo's building level allows (the activities
// table's "Silo Activity"). A studio module added to the main controller's container by the start
// module, which binds it as a value in the game context; the engine owns the component.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class SiloModule : public studio::MirraModuleBase {
    HF_COMPONENT(SiloModule, "game::SiloModule")
    HF_INJECTABLE(SiloModule, studio::MirraModuleBase);

public:
    SiloModule() = default;
    SiloModule(const SiloModule&) = default;

    // The used capacity.
    int curCapacity = 0;

    // The silo capacity of the silo's current building level (a silo without a state record counts
    // as level 0); 0 without the activities table.
    int GetMaxCapacity();
    // Recounts curCapacity over the goods inventory.
    void UpgradeCurrentCapacity();

    void Start() override;
};

} // namespace game
