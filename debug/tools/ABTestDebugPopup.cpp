/*
 * Puts the A/B-test chooser on screen and hands control back to its opener when it closes. The
 * hook at the end of the file calls Create, which instantiates the template registered under
 * kTemplatePath, and then stores the caller's callback in OnCloseAction. Start copies the hidden
 * line once per configured test, lets each copy build its own buttons, and sizes the list from
 * their heights. Close destroys the object and then runs the callback.
 */
#include "debug/tools/ABTestDebugPopup.h"

#include "debug/tools/ABTestDebugItemButton.h"
#include "debug/tools/ABTestDebugItemLayer.h"
#include "game/core/ABTestConfigData.h"
#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/LayoutGroup.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/DebugToolHooks.h"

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
        // An instance without the popup component is of no use to the caller, so it is destroyed
        // here instead of being left in the scene.
        if (go != nullptr) {
            engine::Object::Destroy(go);
        }
        return nullptr;
    }
    return popup;
}

void ABTestDebugPopup::Start() {
    // Wired before the template check below, so a popup that cannot build its list can still be
    // closed.
    if (m_CloseButton) {
        m_CloseButton->onClick().AddListener([this] { Close(); });
    }
    if (!m_Root || !m_ItemTemplate) {
        engine::Debug::LogError("ABTestDebugPopup->Start: the popup has no line template");
        return;
    }
    // Hides the line that serves as the pattern; each copy is switched on separately below.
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
        // Init must come before height is read, because the layout sets it. A line whose Init
        // stops early for want of a button template adds 0.
        layer->Init(item);
        sum += layer->height;
    }
    const engine::RectOffset padding = m_Root->padding();
    // The gaps lie between lines, so there is one fewer than there are tests; the empty case is
    // split off because size() - 1 is unsigned and would wrap around. Two lines of 180 and 110
    // with spacing 10 and padding 10 + 10 give a list height of 290 + 10 + 20 = 320.
    const float spacing = items.empty() ? 0.0f : m_Root->spacing() * static_cast<float>(items.size() - 1);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_Root->transform())) {
        rect->set_sizeDelta({rect->sizeDelta().x, sum + spacing + static_cast<float>(padding.top + padding.bottom)});
    }
}

void ABTestDebugPopup::Close() {
    // Taken first: the object and this component go with the destroy.
    std::function<void()> onClose = std::move(OnCloseAction);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // Close before the object is gone then finds no callback to run.
    OnCloseAction = nullptr;
    engine::Object::Destroy(gameObject());
    if (onClose) {
        onClose();
    }
}

} // namespace debugtools

// The chooser: a vertical list holding one hidden test line (its name and a grid of four buttons a
// row holding one hidden group button) and a close button.
HF_TEMPLATE(debugtools::ABTestDebugPopup::kTemplatePath, [] {
    // The parts are linked by assigning the component fields directly, so a part added here also
    // has to be assigned to its field, or Start and Init will treat it as absent.
    auto* root = engine::GameObject::Create("ABTestDebugPopup");
    root->AddComponent<engine::RectTransform>();
    auto* popup = root->AddComponent<debugtools::ABTestDebugPopup>();
    auto* list = engine::GameObject::Create("Root", root->transform())->AddComponent<engine::VerticalLayoutGroup>();
    list->set_spacing(10.0f);
    list->set_padding(engine::RectOffset(10, 10, 10, 10));
    popup->m_Root = list;

    auto* lineGo = engine::GameObject::Create("ABTestDebugItemLayer", list->transform());
    lineGo->AddComponent<engine::RectTransform>();
    auto* line = lineGo->AddComponent<debugtools::ABTestDebugItemLayer>();
    line->m_TextName = engine::GameObject::Create("Name", lineGo->transform())->AddComponent<engine::Text>();
    auto* grid = engine::GameObject::Create("Buttons", lineGo->transform())->AddComponent<engine::GridLayoutGroup>();
    // The cell height, the spacing and the padding feed the height computed by
    // ABTestDebugItemLayer::Layout, so changing them here changes the line height too.
    grid->set_cellSize({160.0f, 60.0f});
    grid->set_spacing({10.0f, 10.0f});
    grid->set_padding(engine::RectOffset(0, 0, 5, 5));
    line->m_ButtonRoot = grid;
    auto* buttonGo = engine::GameObject::Create("Button", grid->transform());
    auto* button = buttonGo->AddComponent<debugtools::ABTestDebugItemButton>();
    button->m_Bg = buttonGo->AddComponent<engine::Image>();
    button->m_Button = buttonGo->AddComponent<engine::Button>();
    button->m_Text = engine::GameObject::Create("Text", buttonGo->transform())->AddComponent<engine::Text>();
    line->m_ButtonTemplate = button;
    // The button and the line are stored inactive, since they serve as patterns to copy and should
    // not show up as an extra choice or test.
    buttonGo->SetActive(false);
    lineGo->SetActive(false);
    popup->m_ItemTemplate = line;

    popup->m_CloseButton = engine::GameObject::Create("CloseButton", root->transform())->AddComponent<engine::Button>();
    return root;
})

namespace {
// A namespace-scope object whose construction installs the hook, so no explicit call is needed to
// make the chooser available.
const decltype(studio::DebugToolHooks::OpenABTestChooser)::Registrar kABTestDebugPopupHook{studio::DebugToolHooks::OpenABTestChooser, 
    [](std::function<void()> onClose) {
        debugtools::ABTestDebugPopup* chooser = debugtools::ABTestDebugPopup::Create();
        // False tells the caller that no chooser was opened; onClose is not run in that case, so
        // the caller has to go on by itself.
        if (chooser == nullptr) {
            return false;
        }
        chooser->OnCloseAction = std::move(onClose);
        return true;
    }};
} // namespace
