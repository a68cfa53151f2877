/*
 * Assembles the log's UI objects in code. AddRect gives an object its rectangle, AddChild makes a
 * child object and passes it to AddRect, and the two larger builders use AddChild and then hook
 * the results up to the scroll view or the line component.
 */
#include "studio/core/debug/MWDebugTemplateParts.h"

#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebugInfoItem.h"

namespace studio::debugtemplates {

engine::RectTransform* AddRect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                               engine::Vector2 pivot, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_anchorMin(anchorMin);
    rect->set_anchorMax(anchorMax);
    rect->set_pivot(pivot);
    // A size delta is the real size only on an axis where both anchors meet; elsewhere it is added
    // to the span between them. Anchors {0, 1} and {1, 1} with {0, 10} give the parent's full
    // width and a height of 10.
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition({0, 0});
    return rect;
}

engine::RectTransform* AddChild(const char* name, engine::GameObject* parent, engine::Vector2 anchorMin,
                                engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size) {
    return AddRect(engine::GameObject::Create(name, parent->transform()), anchorMin, anchorMax, pivot, size);
}

engine::RectTransform* AddLogItemRoot(engine::ScrollRect* scroll) {
    auto* view = dynamic_cast<engine::RectTransform*>(scroll->transform());
    auto* content = AddChild("ItemRoot", scroll->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 10});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(2);
    // With control or expansion on, the layout would overwrite the sizes that
    // MWDebugInfoItem::Reload sets.
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    scroll->set_content(content);
    scroll->set_viewport(view);
    scroll->set_horizontal(false);
    return content;
}

void FillInfoItem(MWDebugInfoItem* item) {
    auto* bg = AddChild("Bg", item->gameObject(), {0, 1}, {0, 1}, {0, 1}, {800, 30});
    auto* image = bg->gameObject()->AddComponent<engine::Image>();
    image->set_color(engine::Color32(135, 135, 135, 255));
    auto* textRect = AddChild("Text", bg->gameObject(), {0, 1}, {0, 1}, {0, 1}, {800, 26});
    // Leaves 3 units above the label. Reload makes the label 6 lower than the background, so 3
    // units remain below it as well.
    textRect->set_anchoredPosition({0, -3});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(20);
    text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
    // Keeps the label out of pointer hit tests, leaving the background image as the tap target.
    text->set_raycastTarget(false);
    item->m_ImageBg = image;
    item->m_TextInfo = text;
}

} // namespace studio::debugtemplates
