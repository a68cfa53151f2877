#include "runtime/engine/ui/UIBehaviour.h"

#include "runtime/engine/ui/RectTransform.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

} // namespace engine
