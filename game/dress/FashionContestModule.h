#pragma once
// FashionContestModule: the fashion contest's sub-module of the game's start module. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class FashionContestModule : public studio::MirraModuleBase {
    HF_COMPONENT(FashionContestModule, "game::FashionContestModule")
    HF_INJECTABLE(FashionContestModule, studio::MirraModuleBase);

public:
    FashionContestModule() = default;
    FashionContestModule(const FashionContestModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace game
