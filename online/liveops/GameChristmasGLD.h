#pragma once
// GameChristmasGLD: the design table "ChristmasGLD" of the seasonal outfits and their rewards. The
// design-data registry (GameAssetsControl) creates the one object and loads it with the other
// registry tables; readers reach it through GameAssetsControl::gameChristmasGld().

#include "game/core/GameGLDBase.h"

#include <string>

namespace online {

class GameChristmasGLD : public game::GameGLDBase {
public:
    GameChristmasGLD() { InitData(); }

    std::string resourcesPath() const override { return "ChristmasGLD"; }
};

} // namespace online
