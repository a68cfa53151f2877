/*
 * Creates building models under this object and remembers them by type in buildingMap. Init picks
 * the types, skips those already present, and places the optional surroundings below each new
 * model. A new truck model also goes through InitTruck, which reads the stored work state and adds
 * the stop sign or the goods box to match.
 */
#include "game/map/GameBuildingModelCreator.h"

#include "game/core/GameUpgradesGLD.h"
#include "game/map/BuildingStateManager.h"
#include "game/map/GameBuildingEffectCarView.h"
#include "game/map/GameCarGoodsBoxControl.h"
#include "game/map/GameCarModelTag.h"
#include "game/map/GameCarStopSignView.h"
#include "runtime/base/Format.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/modules/MirraRoot.h"
#include "studio/core/util/MirraLoad.h"

HF_REGISTER_COMPONENT(game::GameBuildingModelCreator)

namespace game {

std::string GameBuildingModelCreator::ModelPath(BuildingType type) {
    return base::Format("BuildingPrefabs/Model/{0}", BuildingTypeName(static_cast<int>(type)));
}

std::string GameBuildingModelCreator::EnvironmentPath(BuildingType type) {
    return ModelPath(type) + "_Environment";
}

void GameBuildingModelCreator::OnEnable() {
    // Enabling can happen repeatedly; Init skips models it already holds, so switching the object
    // off and on does not double them.
    Init();
}

engine::GameObject* GameBuildingModelCreator::GetModel(BuildingType type) const {
    auto found = buildingMap.find(type);
    return found != buildingMap.end() ? found->second.get() : nullptr;
}

void GameBuildingModelCreator::Init() {
    std::vector<BuildingType> types;
    if (m_InternalBuild != BuildingType::None) {
        types.push_back(m_InternalBuild);
    } else {
        types = BuildingStateManager::initTypes();
    }
    for (BuildingType type : types) {
        // An entry whose ref yields null counts as not built, and the assignment below then
        // replaces it.
        if (GetModel(type) != nullptr) {
            continue;
        }
        engine::GameObject* model = studio::MirraLoad::InstantiateOrCreate(
            ModelPath(type), transform(), studio::MirraLoad::TransStayOption::Non);
        if (model == nullptr) {
            engine::Debug::LogError(base::Format("GameBuildingModelCreator: no model for building {0}",
                                                 BuildingTypeName(static_cast<int>(type))));
            // One missing model does not stop the others. It gets no entry in the map, so the next
            // Init tries it again.
            continue;
        }
        buildingMap[type] = engine::Ref<engine::GameObject>(model);
        if (m_UseEnvironment) {
            // The surroundings are children of the model, so they move, hide and go away with it.
            studio::MirraLoad::InstantiateOrCreate(EnvironmentPath(type), model->transform(),
                                                   studio::MirraLoad::TransStayOption::Non);
        }
        if (type == BuildingType::Truck) {
            // Runs only for a model just created; later state changes are not followed here.
            InitTruck(model);
        }
    }
}

void GameBuildingModelCreator::InitTruck(engine::GameObject* model) {
    auto manager = studio::MirraRoot::TryGetInstance<BuildingStateManager>();
    const BuildingStateStruct* state =
        manager ? manager->GetBuildingStateStruct(BuildingType::Truck) : nullptr;
    if (state == nullptr) {
        // Without a record the truck stays as its template made it, as it also does when its work
        // is idle.
        return;
    }
    if (state->NormalState.State == BuildingState::Status::Progress) {
        GameCarStopSignView* sign = nullptr;
        if (auto* view = model->GetComponentInChildren<GameBuildingEffectCarView>(true)) {
            // Going through the view makes the sign if needed and leaves the view holding it, so
            // the view later hides this same sign and does not create a second one. Without a
            // view, only a sign already in the model can be shown.
            sign = view->StopSign();
        } else {
            sign = model->GetComponentInChildren<GameCarStopSignView>(true);
        }
        if (sign != nullptr) {
            sign->PlayAnim("show", 0.0f);
        }
    } else if (state->NormalState.State == BuildingState::Status::Finish) {
        // The truck's box control keeps one box: let it attach when the model carries one.
        if (auto* boxes = model->GetComponentInChildren<GameCarGoodsBoxControl>(true)) {
            boxes->EnableBox(true);
            // Stops here so that the box made below is not added on top of the one the control
            // looks after.
            return;
        }
        auto* carTag = model->GetComponentInChildren<GameCarModelTag>(true);
        if (carTag == nullptr) {
            return;
        }
        // The tag's own transform stands in when no box bone is set; a model without a tag gets no
        // box.
        engine::Transform* bone = carTag->m_BoxBone ? carTag->m_BoxBone.get() : carTag->transform();
        studio::MirraLoad::InstantiateOrCreate(GameCarGoodsBoxControl::kBoxPath, bone,
                                               studio::MirraLoad::TransStayOption::Local);
    }
}

} // namespace game
