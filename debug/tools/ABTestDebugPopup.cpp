#include "debug/tools/ABTestDebugPopup.h"

#include "debug/tools/ABTestDebugItemLayer.h"
#include "game/core/ABTestConfigData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"

#include <vector>

HF_REGISTER_COMPONENT(debugtools::ABTestDebugPopup)

namespace debugtools {

ABTestDebugPopup* ABTestDebugPopup::Create() {
    auto* templ = engine::Resources::Load<engine::GameObject>(kTemplatePath);
    if (templ == nullptr) {
        engine::Debug::LogError(std::string("ABTestDebugPopup->Create: no template [") + kTemplatePath + "]");
        return nullptr;
    }
    auto* go = engine::Object::Instantiate(templ);
    auto* popup = go != nullptr ? go->GetComponent<ABTestDebugPopup>() : nullptr;
    if (popup == nullptr) {
        engine::Debug::LogError("ABTestDebugPopup->Create: the template holds no popup");
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        return nullptr;
    }
    return popup;
}

void ABTestDebugPopup::Start() {
    if (m_CloseButton) {
        m_CloseButton->onClick().AddListener([this] { Close(); });
    }
    if (!m_Root || !m_ItemTemplate) {
        engine::Debug::LogError("ABTestDebugPopup->Start: the popup has no line template");
        return;
    }
    m_ItemTemplate->gameObject()->SetActive(false);
    const std::vector<game::ABTestConfigItemData> items = game::ABTestConfigData::LoadItemList();
    float sum = 0.0f;
    for (const game::ABTestConfigItemData& item : items) {
        auto* go = engine::Object::Instantiate(m_ItemTemplate->gameObject(), m_Root->transform(), false);
        auto* layer = go != nullptr ? go->GetComponent<ABTestDebugItemLayer>() : nullptr;
        if (layer == nullptr) {
            continue;
        }
        go->SetActive(true);
        layer->Init(item);
        sum += layer->height;
    }
    const engine::RectOffset padding = m_Root->padding();
    const float spacing = items.empty() ? 0.0f : m_Root->spacing() * static_cast<float>(items.size() - 1);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_Root->transform())) {
        rect->set_sizeDelta({rect->sizeDelta().x, sum + spacing + static_cast<float>(padding.top + padding.bottom)});
    }
}

void ABTestDebugPopup::Close() {
    // Taken first: the object and this component go with the destroy.
    std::function<void()> onClose = std::move(OnCloseAction);
    OnCloseAction = nullptr;
    engine::Object::Destroy(gameObject());
    if (onClose) {
        onClose();
    }
}

} // namespace debugtools
