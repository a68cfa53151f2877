#include "game/competition/DressageFTUEIntro.h"

#include "game/core/GameGlobalData.h"
#include "game/ui/ComPopupData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "studio/core/modules/MirraRoot.h"

namespace game {

DressageFTUEIntro* DressageFTUEIntro::Create() {
    return engine::GameObject::Create("DressageFTUEIntro")->AddComponent<DressageFTUEIntro>();
}

void DressageFTUEIntro::CreateInQueue() {
    auto global = studio::MirraRoot::TryGetInstance<GameGlobalData>();
    if (!global) {
        engine::Debug::LogError("DressageFTUEIntro->CreateInQueue: no global data; the introduction is not queued");
        return;
    }
    const ComPopupData entry("DressageFTUEIntro", "DressageFTUEIntro", "", 1);
    global->AddPopupToDic(&entry, false);
}

} // namespace game

HF_REGISTER_COMPONENT(game::DressageFTUEIntro)
