/*
 * Finds a popup's content setter by trying each component of its object with a dynamic cast,
 * because the setter interface is not itself a component type.
 */
#include "online/save/game/IPopupExtraInfoSetter.h"

#include "runtime/engine/core/Component.h"
#include "runtime/engine/core/GameObject.h"

namespace online {

IPopupExtraInfoSetter* IPopupExtraInfoSetter::FindOn(engine::GameObject* go) {
    if (go == nullptr) {
        return nullptr;
    }
    for (engine::Component* component : go->GetComponents<engine::Component>()) {
        if (auto* setter = dynamic_cast<IPopupExtraInfoSetter*>(component)) {
            return setter;
        }
    }
    return nullptr;
}

} // namespace online
