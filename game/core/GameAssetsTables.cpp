#include "game/core/GameAssetsControl.h"

namespace game {

std::unique_ptr<GameGLDBase> MakeCoreTable(const std::string& name) {
    (void)name;
    return nullptr;
}

} // namespace game
