#pragma once
// Shows or hides a part of a screen that may be gone: a reference that reads as empty (the part was
// destroyed, or its template never built it) is left alone, so callers need no check of their own.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Ref.h"

namespace game {

inline void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) {
        go->SetActive(shown);
    }
}

} // namespace game
