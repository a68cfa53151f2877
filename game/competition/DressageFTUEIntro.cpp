#include "game/competition/DressageFTUEIntro.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/GameObject.h"

namespace game {

DressageFTUEIntro* DressageFTUEIntro::Create() {
    return engine::GameObject::Create("DressageFTUEIntro")->AddComponent<DressageFTUEIntro>();
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageFTUEIntro)
