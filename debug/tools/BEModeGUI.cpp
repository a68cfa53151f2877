/*
 * Draws the backend mode label and, through a hook that receives the mode, creates the object that
 * carries it. OnGUI keeps the style, text and rectangle between passes and builds them only when
 * needed.
 */
#include "debug/tools/BEModeGUI.h"

#include "online/liveops/BEEventControl.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/render/GUI.h"
#include "studio/core/debug/BEDebugData.h"
#include "studio/core/debug/DebugToolHooks.h"

#include <algorithm>
#include <cmath>

namespace debugtools {

bool BEModeGUI::ShouldShow(online::BEModeType mode) {
    return studio::BEDebugData::IsEnabled() && (studio::BEDebugData::IsLogEnabled() || mode == online::BEModeType::Staging);
}

std::string BEModeGUI::LabelText(bool testEnv, online::BEModeType mode) {
    return base::Format("BE [{0}<{1}>]", testEnv ? "TEST" : "PRO", online::BEModeTypeName(mode));
}

void BEModeGUI::OnGUI() {
    if (!m_TextStyle) {
        engine::GUIStyle style("BEModeGUI");
        // The style is built on the first pass and kept, so the size follows the screen height at
        // that moment: 1090 gives 54.5, rounded up to 55, while 400 gives 20, raised to 24.
        style.fontSize = std::max(static_cast<int>(std::ceil(0.05f * static_cast<float>(engine::Screen::height()))), 24);
        style.alignment = engine::TextAnchor::MiddleCenter;
        style.normal.textColor = engine::Color::green();
        m_TextStyle = style;
    }
    const online::BEModeType mode = online::BEEventControl::ModeType();
    const bool testEnv = studio::BEDebugData::UseTestEnvironment();
    // Measuring the text needs the style, so this stays after the block above. Between changes of
    // mode or environment the stored rectangle is reused.
    if (!m_InfoContent || mode != m_ModeType || testEnv != m_IsTestEnv) {
        m_ModeType = mode;
        m_IsTestEnv = testEnv;
        m_InfoContent = engine::GUIContent(LabelText(testEnv, mode));
        const engine::Vector2 size = m_TextStyle->CalcSize(*m_InfoContent);
        m_Rect = engine::Rect(0, 0, size.x + 4, size.y);
    }
    engine::GUI::Box(m_Rect, *m_InfoContent, *m_TextStyle);
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEModeGUI)

namespace {
// One label for the process, made when the backend reads its mode.
const decltype(studio::DebugToolHooks::ShowModeLabel)::Registrar kBEModeGUIHook{studio::DebugToolHooks::ShowModeLabel, [](online::BEModeType mode) {
    // The search for an existing label keeps a repeated call of the hook from adding a second one.
    if (debugtools::BEModeGUI::ShouldShow(mode) &&
        engine::Object::FindObjectOfType<debugtools::BEModeGUI>() == nullptr) {
        auto* label = engine::GameObject::Create("BEModeGUI");
        label->AddComponent<debugtools::BEModeGUI>();
        engine::Object::DontDestroyOnLoad(label);
    }
}};
} // namespace
