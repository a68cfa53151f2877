#pragma once
// BEDebugStatusLayer: the status page of the backend debug popup. Two views: the backend's status
// values (BEDebugStatus) and its timing and count notes (BEDebugCategoryLog); showing the page
// reopens the view last chosen, the status view at first. Owned by the engine, inside the popup.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

namespace engine {
class Button;
class ScrollRect;
class Text;
} // namespace engine

namespace debugtools {

class BEDebugStatusLayer : public engine::MonoBehaviour {
    HF_COMPONENT(BEDebugStatusLayer, "debugtools::BEDebugStatusLayer")
public:
    BEDebugStatusLayer() = default;
    BEDebugStatusLayer(const BEDebugStatusLayer& other)
        : engine::MonoBehaviour(other), m_ButtonStatus(other.m_ButtonStatus), m_ButtonCategory(other.m_ButtonCategory),
          m_TextInfo(other.m_TextInfo), m_ScrollRect(other.m_ScrollRect) {}

    engine::Ref<engine::Button> m_ButtonStatus;
    engine::Ref<engine::Button> m_ButtonCategory;
    engine::Ref<engine::Text> m_TextInfo;
    engine::Ref<engine::ScrollRect> m_ScrollRect;

    // Shows the page with the view last chosen.
    void Show();
    void ShowStatus();
    void ShowCategory();
    bool IsCategoryView() const { return m_SelectButton.get() == m_ButtonCategory.get() && m_ButtonCategory; }

private:
    void Wire();
    void ShowText(const std::string& text, engine::Button* chosen);

    engine::Ref<engine::Button> m_SelectButton;
    bool m_Wired = false;
};

} // namespace debugtools
