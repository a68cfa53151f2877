#pragma once
// ABTestDebugItemButton: one group button of an A/B test's line in the A/B-test debug popup, or
// its "Clear" button. Clicking raises OnClickAction with the button; the line decides what the
// click means. A highlighted button has a green background, the others white. Owned by the engine.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace debugtools {

class ABTestDebugItemButton : public engine::MonoBehaviour {
    HF_COMPONENT(ABTestDebugItemButton, "debugtools::ABTestDebugItemButton")

public:
    static constexpr const char* kClearGroup = "Clear";

    ABTestDebugItemButton() = default;
    ABTestDebugItemButton(const ABTestDebugItemButton& other)
        : engine::MonoBehaviour(other), m_Button(other.m_Button), m_Bg(other.m_Bg), m_Text(other.m_Text),
          m_GroupName(other.m_GroupName) {}

    // Template parts.
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_Bg;
    engine::Ref<engine::Text> m_Text;

    std::function<void(ABTestDebugItemButton*)> OnClickAction;

    // The group this button stands for, shown as its text.
    void SetKey(const std::string& group);
    void SetSelect(bool selected);
    const std::string& GroupName() const { return m_GroupName; }

    void Awake() override;

private:
    std::string m_GroupName;
};

} // namespace debugtools
