#pragma once
// GameBuildingModelCreator: builds the building models of a scene under its object when the object
// becomes active: one building (m_InternalBuild, for the houses that scenes take place in) or, with
// None, every building of the farm; with m_UseEnvironment also the building's surroundings. The
// truck's model is put into the truck's state: a working truck's stop sign shows at once, a
// finished delivery's goods box sits on the truck. Owned by the engine with the scene object.

#include "game/core/BuildingType.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <map>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// What a GameBuildingModelCreator holds once it runs; a clone of its template starts without it.
struct GameBuildingModelCreatorRun {
    // The model of each building built so far.
    std::map<BuildingType, engine::Ref<engine::GameObject>> buildingMap;
};

class GameBuildingModelCreator : public engine::MonoBehaviour,
                                 public base::FreshOnCopyFields<GameBuildingModelCreatorRun> {
    HF_COMPONENT(GameBuildingModelCreator, "game::GameBuildingModelCreator")

public:
    GameBuildingModelCreator() = default;
    GameBuildingModelCreator(const GameBuildingModelCreator&) = default;

    BuildingType m_InternalBuild = BuildingType::None; // None: every building
    bool m_UseEnvironment = false;

    // The model's resource ("BuildingPrefabs/Model/Truck") and its surroundings' ("..._Environment").
    static std::string ModelPath(BuildingType type);
    static std::string EnvironmentPath(BuildingType type);

    // Builds the models not built yet.
    void Init();
    // The building's model, or null.
    engine::GameObject* GetModel(BuildingType type) const;

    void OnEnable() override;

private:
    void InitTruck(engine::GameObject* model);
};

} // namespace game
