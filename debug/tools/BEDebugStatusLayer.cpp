/*
 * Puts one of two debug texts into a single shared label. Both views end in ShowText, which sets
 * the text, fits the label, returns the scroll view to the top and remembers the chosen button.
 * That remembered button is the only record of the current view, and Show reads it to reopen the
 * same one.
 */
#include "debug/tools/BEDebugStatusLayer.h"

#include "debug/tools/BEExtensions.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/ScrollRect.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/BEDebugStatus.h"

namespace debugtools {

void BEDebugStatusLayer::Wire() {
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (m_ButtonStatus) {
        m_ButtonStatus->onClick().AddListener([this] { ShowStatus(); });
    }
    if (m_ButtonCategory) {
        m_ButtonCategory->onClick().AddListener([this] { ShowCategory(); });
    }
}

void BEDebugStatusLayer::Show() {
    Wire();
    gameObject()->SetActive(true);
    // No button is remembered at first, so with a category button present this falls to the status
    // view.
    if (IsCategoryView()) {
        ShowCategory();
    } else {
        ShowStatus();
    }
}

void BEDebugStatusLayer::ShowStatus() { ShowText(studio::BEDebugStatus::Instance().GetLog(), m_ButtonStatus.get()); }

void BEDebugStatusLayer::ShowCategory() {
    ShowText(studio::BEDebugStatus::CategoryLog().ToString(), m_ButtonCategory.get());
}

void BEDebugStatusLayer::ShowText(const std::string& text, engine::Button* chosen) {
    if (engine::Text* label = m_TextInfo.get()) {
        label->set_text(text);
        // Measured after the text is set; a preferred height of 200 gives 210.
        BERectTransformExtensions::SetHeight(dynamic_cast<engine::RectTransform*>(label->transform()),
                                             label->preferredHeight() + 10);
    }
    if (engine::ScrollRect* scroll = m_ScrollRect.get()) {
        scroll->StopMovement();
        // In normalized terms y = 1 is the top.
        scroll->set_normalizedPosition({0, 1});
    }
    m_SelectButton = engine::Ref<engine::Button>(chosen);
    BEButtonExtensions::SetSelect(m_ButtonStatus.get(), chosen == m_ButtonStatus.get());
    BEButtonExtensions::SetSelect(m_ButtonCategory.get(), chosen == m_ButtonCategory.get());
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEDebugStatusLayer)
