#pragma once
// Helpers for the UI tests: an overlay canvas with a raycaster and an event system, and UI
// objects placed by anchored position and size.

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/EventSystem.h"
#include "runtime/engine/ui/GraphicRaycaster.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"

#include <string>

namespace engine::uitest {

inline RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchored, Vector2 size) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(anchored);
    return rt;
}

// An image (a raycast target) centred at `anchored` in its parent.
inline Image* MakeImage(const std::string& name, Transform* parent, Vector2 anchored, Vector2 size) {
    return MakeRect(name, parent, anchored, size)->gameObject()->AddComponent<Image>();
}

// A 1000 x 1000 screen, an overlay canvas covering it, and an event system.
inline Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
    Screen::SetResolution(1000, 1000, true);
    auto* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->set_sortingOrder(sortingOrder);
    go->AddComponent<GraphicRaycaster>();
    if (EventSystem::current() == nullptr) {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    return canvas;
}

} // namespace engine::uitest
