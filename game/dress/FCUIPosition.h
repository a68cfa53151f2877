#pragma once
// FCUIPosition: a panel that slides between a shown and a hidden anchored position when a contest
// screen asks for one of the actions it lists (the outfit preview moves the map's panels away).
// A component on the panel; the map control lists them.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/math/Vector2.h"

#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

class FCUIPosition : public engine::MonoBehaviour {
    HF_COMPONENT(FCUIPosition, "game::FCUIPosition")
public:
    enum class ActionType { None = 0, PreviewLayer = 1 };

    engine::Ref<engine::RectTransform> m_RectTransform;
    engine::Vector2 pos_show;
    engine::Vector2 pos_hide;
    std::vector<ActionType> m_ActionList;

    // Move only when the rectangle is set and the list holds the action.
    void Show(ActionType type);
    void Hide(ActionType type);

private:
    bool Handles(ActionType type) const;
};

} // namespace game
