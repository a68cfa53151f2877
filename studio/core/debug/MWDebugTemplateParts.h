#pragma once
// Building blocks of the debug overlays' templates: rectangles with their anchors, pivot and
// size, the scrolling list a log's lines go into, and the log line itself (a grey background
// with a wrapping text). Used only while templates are built.

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/math/Vector2.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

namespace studio {

class MWDebugInfoItem;

namespace debugtemplates {

// A rectangle on the object, at its anchors' reference point.
engine::RectTransform* AddRect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                               engine::Vector2 pivot, engine::Vector2 size);
// A new child object with such a rectangle.
engine::RectTransform* AddChild(const char* name, engine::GameObject* parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size);
// The content of a vertical log list: "ItemRoot" at the top of the scroll view, 10 high, with a
// vertical layout (spacing 2) that leaves its lines' sizes alone.
engine::RectTransform* AddLogItemRoot(engine::ScrollRect* scroll);
// The background and text of a line on an object that has its rectangle and its line component.
void FillInfoItem(MWDebugInfoItem* item);

// A log line's template: the object, its rectangle (800 x 30 from the top left) and its line.
template <class Item> engine::GameObject* MakeInfoItem(const char* name) {
    engine::GameObject* root = engine::GameObject::Create(name);
    AddRect(root, {0, 1}, {0, 1}, {0, 1}, {800, 30});
    FillInfoItem(root->AddComponent<Item>());
    return root;
}

} // namespace debugtemplates
} // namespace studio
