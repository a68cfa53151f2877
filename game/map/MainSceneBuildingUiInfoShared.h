#pragma once

// Small helpers shared by the building panel's sources.

#include "game/core/GameGoodsConfig.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/BuildingState.h"
#include "game/progress/hud/SatisfactionManager.h"
#include "game/progress/missions/UiMissionControl.h"
#include "game/ui/ObjectShow.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"

#include <memory>
#include <string>

namespace game::building_ui_info {

inline void SetChildActive(const engine::Ref<engine::GameObject>& object, int child, bool active) {
    engine::GameObject* go = object.get();
    if (go != nullptr && go->transform()->childCount() > child) {
        go->transform()->GetChild(child)->gameObject()->SetActive(active);
    }
}

inline std::shared_ptr<GameRecordStateModel> Record() {
    return studio::MirraRoot::TryGetInstance<GameRecordStateModel>();
}

inline base::TimeSpan Left(const BuildingState& state) {
    auto record = Record();
    const base::DateTime now = record ? record->nowTime() : base::DateTime::Now();
    return state.CountDownEndTime - now;
}

inline std::string GoodsIcon(const std::string& goods) {
    const auto& icons = GameGoodsConfig::goodsMapingIcon();
    auto found = icons.find(goods);
    return found != icons.end() ? found->second : std::string();
}

// The horse's satisfaction is in its lowest band.
inline bool SatisfactionLow() {
    const SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    return satisfaction != nullptr && satisfaction->CurState == BarState::Red;
}

// The satisfaction check of the training scene passes (else it shows its own tip).
inline bool SatisfactionAllowsTraining() {
    SatisfactionManager* satisfaction = SatisfactionManager::Instance();
    return satisfaction == nullptr || satisfaction->DoCheckEnough(studio::MirraSceneID::Training);
}

// The live mission control when its object is active. Asked by every building's tag every frame:
// the control's own slot answers at once where a search of the loaded objects would scan them all.
inline UiMissionControl* Missions() {
    UiMissionControl* control = UiMissionControl::instance();
    return control != nullptr && control->gameObject() != nullptr && control->gameObject()->activeInHierarchy()
               ? control
               : nullptr;
}

} // namespace game::building_ui_info
