/*
 * Gathers the bar controls and the mission control as components of one object, so a scene gets
 * its whole display from one call.
 */
#include "app/SceneHud.h"

#include "game/progress/hud/UiCoinControl.h"
#include "game/progress/hud/UiDiamondControl.h"
#include "game/progress/hud/UiEnergyControl.h"
#include "game/progress/hud/UiXpControl.h"
#include "game/progress/missions/UiMissionControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"

namespace app {

void SceneHud::Create(engine::GameObject* parent) {
    // A null parent is accepted: the object is then created without a parent transform.
    auto* hud = engine::GameObject::Create("Hud", parent != nullptr ? parent->transform() : nullptr);
    hud->AddComponent<game::UiCoinControl>();
    hud->AddComponent<game::UiDiamondControl>();
    hud->AddComponent<game::UiEnergyControl>();
    hud->AddComponent<game::UiXpControl>();
    hud->AddComponent<game::UiMissionControl>();
}

} // namespace app
