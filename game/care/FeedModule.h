#pragma once
// FeedModule: the feeding activity's module in the main controller's container. The engine owns the component; it lives until the start module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class FeedModule : public studio::MirraModuleBase {
    HF_COMPONENT(FeedModule, "game::FeedModule")
    HF_INJECTABLE(FeedModule, studio::MirraModuleBase);

public:
    FeedModule() = default;
    FeedModule(const FeedModule& other) : studio::MirraModuleBase(other) {}
};

} // namespace game
