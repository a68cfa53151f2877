#pragma once
// GameGoodsModule: the studio module that creates the goods inventory's control: when its objects
// are set up it adds the one GameGoodsControl to its own object, which then lives for the whole
// process. The start module adds it to the main controller's container right after the silo
// module; the engine owns the component.

#include "studio/core/modules/MirraModuleBase.h"

namespace game {

class GameGoodsModule : public studio::MirraModuleBase {
    HF_COMPONENT(GameGoodsModule, "game::GameGoodsModule")
    HF_INJECTABLE(GameGoodsModule, studio::MirraModuleBase);

public:
    GameGoodsModule() = default;
    GameGoodsModule(const GameGoodsModule&) = default;

protected:
    void InitObjects() override;
};

} // namespace game
