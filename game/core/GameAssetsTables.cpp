/*
 * Ties table names to table classes in two directions. MakeCoreTable creates the object for a
 * name, and the typed accessors ask GetTable for a class under the same name. The strings are
 * repeated on both sides, so renaming a table means changing its branch and its accessor together.
 */
#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/core/GameGeneralGLD.h"
#include "game/core/GameGiftBoxesGLD.h"
#include "game/core/GameIAPLinkedGLD.h"
#include "game/core/GameResourceGLD.h"
#include "game/core/GameUpgradesGLD.h"

namespace game {

// Each match makes a new object that the caller owns; nothing is cached here. Names are compared
// exactly, including case.
std::unique_ptr<GameGLDBase> MakeCoreTable(const std::string& name) {
    if (name == "general") {
        return std::make_unique<GameGeneralGLD>();
    }
    if (name == "giftboxes") {
        return std::make_unique<GameGiftBoxesGLD>();
    }
    if (name == "IAPLinked") {
        return std::make_unique<GameIAPLinkedGLD>();
    }
    if (name == "resource") {
        return std::make_unique<GameResourceGLD>();
    }
    if (name == "activities") {
        return std::make_unique<GameActivitiesGLD>();
    }
    if (name == "upgraded") {
        return std::make_unique<GameUpgradesGLD>();
    }
    if (name == "PopupTexts") {
        return std::make_unique<GamePopupTextsGLD>();
    }
    // An unknown name is reported as null instead of an exception.
    return nullptr;
}

GameGeneralGLD* GameAssetsControl::gameGeneralGLD() {
    return GetTable<GameGeneralGLD>("general");
}

GameGiftBoxesGLD* GameAssetsControl::gameGiftBoxesGLD() {
    return GetTable<GameGiftBoxesGLD>("giftboxes");
}

// The key is "upgraded", which differs from the wording of the class and accessor.
GameUpgradesGLD* GameAssetsControl::gameUpgradesGLD() {
    return GetTable<GameUpgradesGLD>("upgraded");
}

GamePopupTextsGLD* GameAssetsControl::gamePopupTextsGLD() {
    return GetTable<GamePopupTextsGLD>("PopupTexts");
}

GameIAPLinkedGLD* GameAssetsControl::gameIAPLinkedGLD() {
    return GetTable<GameIAPLinkedGLD>("IAPLinked");
}

GameResourceGLD* GameAssetsControl::gameResourceGLD() {
    return GetTable<GameResourceGLD>("resource");
}

} // namespace game

namespace game {

GameActivitiesGLD* GameAssetsControl::gameActicitiesGLD() {
    return GetTable<GameActivitiesGLD>("activities");
}

} // namespace game
