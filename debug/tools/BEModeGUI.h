#pragma once
// BEModeGUI: an on-screen label of the backend mode, "BE [PRO<Live>]", drawn at the screen's top
// left in every GUI pass. The backend adds it to its own object when backend debug is on and either
// its debug log is on or the mode is Staging (ShouldShow). Owned by the engine.

#include "online/liveops/BEModeType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/math/Rect.h"
#include "runtime/engine/render/GUIStyle.h"

#include <optional>
#include <string>

namespace debugtools {

class BEModeGUI : public engine::MonoBehaviour {
    HF_COMPONENT(BEModeGUI, "debugtools::BEModeGUI")
public:
    BEModeGUI() = default;
    BEModeGUI(const BEModeGUI& other) : engine::MonoBehaviour(other) {}

    // Whether the backend adds the label for the mode in force.
    static bool ShouldShow(online::BEModeType mode);
    // "BE [{0}<{1}>]": "TEST" or "PRO", and the mode's name.
    static std::string LabelText(bool testEnv, online::BEModeType mode);

    void OnGUI();

    const std::string& Text() const { return m_InfoContent ? m_InfoContent->text : m_Empty; }
    engine::Rect Rect() const { return m_Rect; }

private:
    std::optional<engine::GUIContent> m_InfoContent;
    bool m_IsTestEnv = false;
    online::BEModeType m_ModeType = online::BEModeType::Live;
    std::optional<engine::GUIStyle> m_TextStyle;
    engine::Rect m_Rect;
    std::string m_Empty;
};

} // namespace debugtools
