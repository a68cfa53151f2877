#pragma once
// ProductionBarControl: the production bar of the food mill ("UI/FodderBar") or the smith
// ("UI/SmithBar"): the scrolling row of recipes the player drags into the queue. Reset scrolls the
// row back to its start; the panel asks for it at the next opening after a product was queued.
// Owned by the engine under the building's panel.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class ProductionBarControl : public engine::MonoBehaviour {
    HF_COMPONENT(ProductionBarControl, "game::ProductionBarControl")

public:
    static constexpr const char* kFodderBarPath = "UI/FodderBar";
    static constexpr const char* kSmithBarPath = "UI/SmithBar";

    ProductionBarControl() = default;
    ProductionBarControl(const ProductionBarControl& other) = default;

    engine::Ref<engine::Transform> content; // the scrolled row
    engine::Vector3 startPosition = engine::Vector3::zero();

    void Reset();
};

} // namespace game
