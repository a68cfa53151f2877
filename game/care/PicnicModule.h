#pragma once
// PicnicModule: the picnic activity's module in the main controller's container. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class PicnicModule : public studio::MirraModuleBase {
    HF_COMPONENT(PicnicModule, "game::PicnicModule")
    HF_INJECTABLE(PicnicModule, studio::MirraModuleBase);

public:
    PicnicModule() = default;
    PicnicModule(const PicnicModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace game
