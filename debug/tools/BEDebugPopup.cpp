/*
 * Switches the popup between its two pages. A tab press or Start stores the layer type and
 * redraws: both pages are hidden, the matching one shows itself, and the tab marks are brought
 * into line with it. Closing only deactivates the popup, so the layer type is kept.
 */
#include "debug/tools/BEDebugPopup.h"

#include "debug/tools/BEDebugEventLayer.h"
#include "debug/tools/BEDebugStatusLayer.h"
#include "debug/tools/BEExtensions.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"

namespace debugtools {

void BEDebugPopup::Wire() {
    if (m_Wired) {
        return;
    }
    // Later ShowLayer calls stop at this flag, so a button never gets a second listener.
    m_Wired = true;
    if (m_ButttonState) {
        m_ButttonState->onClick().AddListener([this] { ShowLayer(LayerType::StatusLayer); });
    }
    if (m_ButtonEventJson) {
        m_ButtonEventJson->onClick().AddListener([this] { ShowLayer(LayerType::JsonLayer); });
    }
    if (m_ButtonClose) {
        m_ButtonClose->onClick().AddListener([this] { gameObject()->SetActive(false); });
    }
}

void BEDebugPopup::Start() {
    Wire();
    ShowLayer(LayerType::StatusLayer);
}

void BEDebugPopup::ShowLayer(LayerType type) {
    m_LayerType = type;
    ShowLayer();
}

void BEDebugPopup::ShowLayer() {
    Wire();
    if (m_StatusLayer) {
        m_StatusLayer->gameObject()->SetActive(false);
    }
    if (m_EventLayer) {
        m_EventLayer->gameObject()->SetActive(false);
    }
    // Stays null for LayerType::Other or a missing page; both tabs then lose their mark, and the
    // null test below keeps a missing button from matching.
    engine::Button* tab = nullptr;
    if (m_LayerType == LayerType::StatusLayer && m_StatusLayer) {
        m_StatusLayer->Show();
        tab = m_ButttonState.get();
    } else if (m_LayerType == LayerType::JsonLayer && m_EventLayer) {
        m_EventLayer->Show();
        tab = m_ButtonEventJson.get();
    }
    m_SelectButton = engine::Ref<engine::Button>(tab);
    BEButtonExtensions::SetSelect(m_ButttonState.get(), tab != nullptr && tab == m_ButttonState.get());
    BEButtonExtensions::SetSelect(m_ButtonEventJson.get(), tab != nullptr && tab == m_ButtonEventJson.get());
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebugPopup)
