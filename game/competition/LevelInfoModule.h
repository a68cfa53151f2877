#pragma once
// LevelInfoModule: the module of the competition levels' information in the main controller's
// container. On its object step it adds the LevelInfoManager to its own object and binds it in the
// game context; its clean-up unbinds it. The engine owns the component; it lives until the start
// module removes it.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class LevelInfoModule : public studio::MirraModuleBase {
    HF_COMPONENT(LevelInfoModule, "game::LevelInfoModule")
    HF_INJECTABLE(LevelInfoModule, studio::MirraModuleBase);

public:
    LevelInfoModule() = default;
    LevelInfoModule(const LevelInfoModule&) = default;

protected:
    void InitObjects() override;
    void CleanObjects() override;
};

} // namespace game
