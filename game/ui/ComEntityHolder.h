#pragma once
// ComEntityHolder: an ordered list of objects of a model that code reaches by index (on a gift
// box: the opening effect first, the shooting effect second). Owned by the engine; it lives with
// its object.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace game {

class ComEntityHolder : public engine::MonoBehaviour {
    HF_COMPONENT(ComEntityHolder, "game::ComEntityHolder")
public:
    ComEntityHolder() = default;
    ComEntityHolder(const ComEntityHolder&) = default;

    std::vector<engine::Ref<engine::GameObject>> entities;

    // The object at the index, or none (out of range or gone).
    engine::GameObject* Get(int index) const {
        if (index < 0 || index >= static_cast<int>(entities.size())) {
            return nullptr;
        }
        return entities[static_cast<std::size_t>(index)].get();
    }
};

} // namespace game
