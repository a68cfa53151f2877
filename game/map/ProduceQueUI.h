#pragma once
// ProduceQueUI: the production queue view of a producing building (food mill, smith, water pump):
// one place per queue slot with the product's icon, and the running head slot's count-down bar.
// It keeps only the building type and reads the queue from the building state manager every frame
// (the queue control owns the records; they may move when queues are added). Owned by the engine
// under the building's panel.

#include "game/core/BuildingType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace game {

class NormalTimeBar;
struct ProduceQueData;

class ProduceQueUI : public engine::MonoBehaviour {
    HF_COMPONENT(ProduceQueUI, "game::ProduceQueUI")

public:
    ProduceQueUI() = default;
    ProduceQueUI(const ProduceQueUI& other) = default;

    BuildingType buildingType = BuildingType::None;
    std::vector<engine::Ref<engine::GameObject>> slotItems; // one per queue place
    std::vector<engine::Ref<engine::Image>> slotIcons;
    engine::Ref<NormalTimeBar> headTimeBar;

    // Builds the view of that building's queue under parent.
    static ProduceQueUI* Create(const ProduceQueData& queue, engine::Transform* parent);
    // Shows the slots of the queue as it is now.
    void Refresh();

    void Update() override;

private:
    std::vector<std::string> shownIcons_;
    bool missingLogged_ = false;
};

} // namespace game
