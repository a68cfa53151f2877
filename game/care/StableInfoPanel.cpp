#include "game/care/StableInfoPanel.h"

#include "game/core/GameActivitiesGLD.h"
#include "game/core/GameAssetsControl.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(game::StableInfoPanel)

namespace game {

void StableInfoPanel::Show() {
    gameObject()->SetActive(true);
    InitMaterialsInfo();
}

void StableInfoPanel::Hide() { gameObject()->SetActive(false); }

void StableInfoPanel::InitMaterialsInfo() {
    engine::Transform* root = _elementRoot ? _elementRoot.get() : transform();
    for (int i = root->childCount() - 1; i >= 0; --i) {
        engine::Object::Destroy(root->GetChild(i)->gameObject());
    }
    _elements.clear();
    GameActivitiesGLD* activities = GameAssetsControl::gameActicitiesGLD();
    const int wheat = activities != nullptr ? activities->GetStableNeedWheat() : 0;
    engine::GameObject* element = engine::GameObject::Create("Wheat", root);
    element->AddComponent<engine::Text>()->set_text("Wheat x" + std::to_string(wheat));
    _elements.emplace_back(element);
}

} // namespace game
