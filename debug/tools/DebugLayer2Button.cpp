/*
 * Gives a clickable menu entry a label and an action that can be swapped while it lives. The
 * template wires the label reference, and Start subscribes to the engine Button on the same
 * object. The handler reads OnClickAction at the moment of the click, so the action may be set
 * before or after Start.
 */
#include "debug/tools/DebugLayer2Button.h"

#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

namespace debugtools {

void DebugLayer2Button::SetText(const std::string& text) {
    if (engine::Text* label = m_TextButton.get()) {
        label->set_text(text);
    }
}

std::string DebugLayer2Button::Text() const {
    const engine::Text* label = m_TextButton.get();
    return label != nullptr ? label->text() : std::string();
}

void DebugLayer2Button::Start() {
    if (engine::Button* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener([this] {
            if (OnClickAction) {
                OnClickAction();
            }
        });
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugLayer2Button)

HF_TEMPLATE("layer2_ItemButton", [] {
    auto* root = engine::GameObject::Create("layer2_ItemButton");
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({200, 56});
    root->AddComponent<engine::Image>();
    root->AddComponent<engine::Button>();
    auto* item = root->AddComponent<debugtools::DebugLayer2Button>();
    auto* label = engine::GameObject::Create("Text", root->transform());
    auto* rect = label->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no size delta stretch the label over the whole button.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    item->m_TextButton = label->AddComponent<engine::Text>();
    return root;
})
