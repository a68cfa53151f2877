/*
 * Fills a debug menu entry with buttons, either at run time or while a template is being built.
 * AddButton clones the button template and hands over label and action, whereas BuildButton
 * assembles bare objects whose behaviour the caller supplies. Both place their buttons under
 * m_ButtonRoot, which BuildLayer sets to a grid child, and fall back to the layer's own transform.
 */
#include "debug/tools/DebugLayer2ChildLayer.h"

#include "debug/tools/DebugLayer2Button.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/util/MirraLoad.h"

namespace debugtools {

DebugLayer2Button* DebugLayer2ChildLayer::AddButton(const std::string& text, std::function<void()> onClick) {
    engine::Transform* parent = m_ButtonRoot ? m_ButtonRoot.get() : transform();
    auto* button = studio::MirraLoad::Instantiate<DebugLayer2Button>(DebugLayer2Button::PrefabsName, parent,
                                                                     studio::MirraLoad::TransStayOption::Non);
    if (button == nullptr) {
        engine::Debug::LogError("DebugLayer2ChildLayer->AddButton: no button template");
        return nullptr;
    }
    // Label and action are in place before the button is activated. An empty onClick is accepted:
    // the click handler tests it and does nothing.
    button->SetText(text);
    button->OnClickAction = std::move(onClick);
    button->gameObject()->SetActive(true);
    return button;
}

DebugLayer2ChildLayer* DebugLayer2ChildLayer::BuildLayer(const std::string& name) {
    auto* root = engine::GameObject::Create(name);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({0, 64});
    auto* layer = root->AddComponent<DebugLayer2ChildLayer>();
    auto* buttons = engine::GameObject::Create("ButtonRoot", root->transform());
    buttons->AddComponent<engine::RectTransform>()->set_anchorMax({1, 1});
    auto* grid = buttons->AddComponent<engine::GridLayoutGroup>();
    // The cell matches the 200 x 56 size of both kinds of button; with the spacing of 8, a second
    // column starts at 208.
    grid->set_cellSize({200, 56});
    grid->set_spacing({8, 8});
    layer->m_ButtonRoot = buttons->transform();
    return layer;
}

// Leaves the Button without a listener and adds no DebugLayer2Button, so the caller has to attach
// the reaction to clicks. The layer is dereferenced at once and must not be null.
engine::GameObject* DebugLayer2ChildLayer::BuildButton(DebugLayer2ChildLayer* layer, const std::string& name,
                                                       const std::string& label) {
    engine::Transform* parent = layer->m_ButtonRoot ? layer->m_ButtonRoot.get() : layer->transform();
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::RectTransform>()->set_sizeDelta({200, 56});
    go->AddComponent<engine::Image>();
    go->AddComponent<engine::Button>();
    auto* text = engine::GameObject::Create("Text", go->transform());
    auto* textRect = text->AddComponent<engine::RectTransform>();
    textRect->set_anchorMin({0, 0});
    textRect->set_anchorMax({1, 1});
    textRect->set_sizeDelta({0, 0});
    text->AddComponent<engine::Text>()->set_text(label);
    return go;
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugLayer2ChildLayer)

HF_TEMPLATE("layer2_ChildPrefabs", [] {
    return debugtools::DebugLayer2ChildLayer::BuildLayer("layer2_ChildPrefabs")->gameObject();
})
