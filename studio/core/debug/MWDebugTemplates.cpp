// The templates of the on-screen debug log: the overlay (a sliding panel with a scroll view, its
// buttons and the show button outside the panel) and one line (a grey background with a text).
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/math/Color32.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Canvas.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/MWDebug.h"
#include "studio/core/debug/MWDebugInfoItem.h"

namespace {

engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                            engine::Vector2 pivot, engine::Vector2 size) {
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->set_anchorMin(anchorMin);
    rect->set_anchorMax(anchorMax);
    rect->set_pivot(pivot);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition({0, 0});
    return rect;
}

engine::RectTransform* Child(const char* name, engine::GameObject* parent, engine::Vector2 anchorMin,
                             engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 size) {
    return Rect(engine::GameObject::Create(name, parent->transform()), anchorMin, anchorMax, pivot, size);
}

engine::Button* Button(const char* name, const char* label, engine::GameObject* parent, float x) {
    auto* rect = Child(name, parent, {0, 1}, {0, 1}, {0, 1}, {120, 48});
    rect->set_anchoredPosition({x, 0});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* text = Child("Text", rect->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    text->gameObject()->AddComponent<engine::Text>()->set_text(label);
    return rect->gameObject()->AddComponent<engine::Button>();
}

} // namespace

HF_TEMPLATE("MWDebugLayer", [] {
    auto* root = engine::GameObject::Create("MWDebugLayer");
    Rect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->set_sortingOrder(32000);
    auto* debug = root->AddComponent<studio::MWDebug>();

    auto* move = Child("MoveRoot", root, {0, 0}, {0, 0}, {0, 0}, {800, 400});
    move->gameObject()->AddComponent<engine::Image>()->set_color(engine::Color32(0, 0, 0, 160));
    auto* scrollView = Child("ScrollView", move->gameObject(), {0, 0}, {1, 1}, {0, 1}, {0, -56});
    scrollView->set_anchoredPosition({0, -56});
    auto* scroll = scrollView->gameObject()->AddComponent<engine::ScrollRect>();
    auto* content = Child("ItemRoot", scrollView->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 10});
    auto* layout = content->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(2);
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    scroll->set_content(content);
    scroll->set_viewport(scrollView);
    scroll->set_horizontal(false);

    debug->m_ItemRoot = content;
    debug->m_MoveRoot = move;
    debug->m_ScrollRect = scroll;
    debug->m_ItemRootLayoutGroup = layout;
    debug->m_ButtonClose = Button("ButtonClose", "Close", move->gameObject(), 0);
    debug->m_ButtonClear = Button("ButtonClear", "Clear", move->gameObject(), 124);
    debug->m_ButtonLeftBottm = Button("ButtonLeftBottom", "Small", move->gameObject(), 248);
    debug->m_ButtonLeft = Button("ButtonLeft", "Tall", move->gameObject(), 372);
    debug->m_ButtonFullScreen = Button("ButtonFullScreen", "Full", move->gameObject(), 496);
    debug->m_ButtonShow = Button("ButtonShow", "Log", root, 0);
    debug->m_ButtonShow->gameObject()->SetActive(false);
    return root;
})

HF_TEMPLATE("MWDebugInfoItem", [] {
    auto* root = engine::GameObject::Create("MWDebugInfoItem");
    Rect(root, {0, 1}, {0, 1}, {0, 1}, {800, 30});
    auto* item = root->AddComponent<studio::MWDebugInfoItem>();
    auto* bg = Child("Bg", root, {0, 1}, {0, 1}, {0, 1}, {800, 30});
    auto* image = bg->gameObject()->AddComponent<engine::Image>();
    image->set_color(engine::Color32(135, 135, 135, 255));
    auto* textRect = Child("Text", bg->gameObject(), {0, 1}, {0, 1}, {0, 1}, {800, 26});
    textRect->set_anchoredPosition({0, -3});
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->set_fontSize(20);
    text->set_horizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->set_raycastTarget(false);
    item->m_ImageBg = image;
    item->m_TextInfo = text;
    return root;
})
