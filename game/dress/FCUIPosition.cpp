/*
 * Moves a rect between a shown and a hidden anchored position for the action types in its list;
 * other types leave it where it is.
 */
#include "game/dress/FCUIPosition.h"

#include "runtime/engine/ui/RectTransform.h"

#include <algorithm>

HF_REGISTER_COMPONENT(game::FCUIPosition)

namespace game {

// Also false without a rect transform, which lets Show and Hide use it unchecked.
bool FCUIPosition::Handles(ActionType type) const {
    return m_RectTransform && std::find(m_ActionList.begin(), m_ActionList.end(), type) != m_ActionList.end();
}

void FCUIPosition::Show(ActionType type) {
    if (Handles(type)) {
        m_RectTransform->set_anchoredPosition(pos_show);
    }
}

void FCUIPosition::Hide(ActionType type) {
    if (Handles(type)) {
        m_RectTransform->set_anchoredPosition(pos_hide);
    }
}

} // namespace game
