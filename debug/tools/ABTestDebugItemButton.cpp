/*
 * Passes clicks on the wired Button to the owner's OnClickAction and shows the group name and
 * highlight; template parts that are not set are skipped.
 */
#include "debug/tools/ABTestDebugItemButton.h"

#include "runtime/engine/core/ComponentType.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

HF_REGISTER_COMPONENT(debugtools::ABTestDebugItemButton)

namespace debugtools {

void ABTestDebugItemButton::Awake() {
    if (m_Button) {
        m_Button->onClick().AddListener([this] {
            // Looked up at click time, so the owner may set the action after Awake.
            if (OnClickAction) {
                OnClickAction(this);
            }
        });
    }
}

void ABTestDebugItemButton::SetKey(const std::string& group) {
    m_GroupName = group;
    if (m_Text) {
        m_Text->set_text(group);
    }
}

void ABTestDebugItemButton::SetSelect(bool selected) {
    if (m_Bg) {
        m_Bg->set_color(selected ? engine::Color::green() : engine::Color::white());
    }
}

} // namespace debugtools
