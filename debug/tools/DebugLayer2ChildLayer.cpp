#include "debug/tools/DebugLayer2ChildLayer.h"

#include "debug/tools/DebugLayer2Button.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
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
    button->SetText(text);
    button->OnClickAction = std::move(onClick);
    button->gameObject()->SetActive(true);
    return button;
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::DebugLayer2ChildLayer)

HF_TEMPLATE("layer2_ChildPrefabs", [] {
    auto* root = engine::GameObject::Create("layer2_ChildPrefabs");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta({0, 64});
    auto* layer = root->AddComponent<debugtools::DebugLayer2ChildLayer>();
    auto* buttons = engine::GameObject::Create("ButtonRoot", root->transform());
    buttons->AddComponent<engine::RectTransform>()->set_anchorMax({1, 1});
    auto* grid = buttons->AddComponent<engine::GridLayoutGroup>();
    grid->set_cellSize({200, 56});
    grid->set_spacing({8, 8});
    layer->m_ButtonRoot = buttons->transform();
    return root;
})
