/*
 * Shows or hides the cost panel and rebuilds its list from the activities table whenever Show
 * runs.
 */
#include "game/care/StableInfoPanel.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "game/map/NeedGoodsElement.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

HF_REGISTER_COMPONENT(game::StableInfoPanel)

namespace game {

void StableInfoPanel::Show() {
    gameObject()->SetActive(true);
    InitMaterialsInfo();
}

void StableInfoPanel::Hide() { gameObject()->SetActive(false); }

void StableInfoPanel::InitMaterialsInfo() {
    engine::Transform* root = _elementRoot ? _elementRoot.get() : transform();
    // Counting down keeps the indices still to visit valid even if a destroyed child leaves the
    // list at once.
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(root->GetChild(i)->gameObject());
    }
    _elements.clear();
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    // Without the activities table the row is still asked for, with an amount of 0.
    const int wheat = activities != nullptr ? activities->GetStableNeedWheat() : 0;
    if (NeedGoodsElement* element = NeedGoodsElement::Create(root, "Wheat", wheat)) {
        _elements.emplace_back(element);
    }
}

} // namespace game
