#include "game/core/GameAssetsControl.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameResourceGLD.h"

namespace game {

std::unique_ptr<GameGLDBase> MakeCoreTable(const std::string& name) {
    if (name == "IAPLinked") {
        return std::make_unique<GameIAPLinkedGLD>();
    }
    if (name == "resource") {
        return std::make_unique<GameResourceGLD>();
    }
    return nullptr;
}

GameIAPLinkedGLD* GameAssetsControl::gameIAPLinkedGLD() {
    return GetTable<GameIAPLinkedGLD>("IAPLinked");
}

GameResourceGLD* GameAssetsControl::gameResourceGLD() {
    return GetTable<GameResourceGLD>("resource");
}

} // namespace game
