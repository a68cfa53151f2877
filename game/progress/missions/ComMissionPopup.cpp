#include "game/progress/missions/ComMissionPopup.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"

HF_REGISTER_COMPONENT(game::ComMissionPopup)

HF_TEMPLATE(game::ComMissionPopup::kTemplatePath, [] {
    auto* root = engine::GameObject::Create("ComMissionPopup");
    root->AddComponent<game::ComMissionPopup>();
    return root;
})
