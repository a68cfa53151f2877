/*
 * Gives a UI object a RectTransform on Awake if it has none, and finds it by a checked cast of the
 * transform.
 */
#include "runtime/engine/ui/UIBehaviour.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/RectTransform.h"

namespace engine {

void UIBehaviour::Awake() {
    if (GameObject* go = gameObject(); go != nullptr && rectTransform() == nullptr) {
        go->AddComponent<RectTransform>();
    }
}

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

} // namespace engine
