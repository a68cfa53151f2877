#pragma once
// BEModePopup: the tester's backend-mode switch. The backend's start-up campaign hands it the two
// access keys; a key typed into the popup that equals one of them stores that mode for the next
// start, drops the cached backend document and tells the tester to restart. The keys act only
// through the key check and are never logged; a typed text that matches nothing is logged masked.
// Keys and the open popup are kept per engine world; the popup is owned by the engine and destroys
// itself on Close.

#include "online/liveops/BEModeType.h"
#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "studio/core/debug/BECheatData.h"

#include <optional>
#include <string>

namespace engine {
class Button;
class InputField;
class Text;
class Transform;
} // namespace engine

namespace debugtools {

class BEModePopup : public engine::MonoBehaviour {
    HF_COMPONENT(BEModePopup, "debugtools::BEModePopup")
public:
    static constexpr const char* kTemplate = "BEModePopup";
    static constexpr const char* kDetectorTemplate = "BECipherPlayer";
    static constexpr int kStepDataCheck = 7;

    enum class KeyResult { NoKeys, Wrong, Live, Staging };

    BEModePopup() = default;
    BEModePopup(const BEModePopup& other)
        : engine::MonoBehaviour(other), m_CloseBtn(other.m_CloseBtn), m_OKBtn(other.m_OKBtn),
          m_TitleTxt(other.m_TitleTxt), m_InputField(other.m_InputField) {}

    engine::Ref<engine::Button> m_CloseBtn;
    engine::Ref<engine::Button> m_OKBtn;
    engine::Ref<engine::Text> m_TitleTxt;
    engine::Ref<engine::InputField> m_InputField;
    // The last key typed (kept for the popup only, never logged).
    std::string m_InputTxt;

    static void SetCheatData(const studio::BECheatData& keys);
    static const std::optional<studio::BECheatData>& CheatData();
    // Which stored key the typed text equals (whole text, case-sensitive, compared in constant
    // time; an empty key never matches). Changes nothing.
    static KeyResult MatchKey(const std::string& typed);
    // The key check: with a match for a mode other than the one in force, stores that mode for
    // the next start and deletes the cached backend document. A text matching nothing is logged
    // masked. Returns the match.
    static KeyResult CheckKey(const std::string& typed);
    // With keys stored, puts the gesture detector (template "BECipherPlayer") under the parent,
    // opening the popup on a match; else nothing. Null when nothing was made.
    static engine::Transform* CreateCipherPlayer(engine::Transform* parent);
    // Opens the popup (template "BEModePopup", no parent) and initialises it; null without the
    // template.
    static BEModePopup* Create();
    static BEModePopup* Instance();

    // Title for the mode in force and the two buttons.
    void Init();
    // What OK does: the key check on the input's text, the title and the tip.
    void OnOK();
    void OnClose();

    void OnDestroy() override;

    // "Live Mode", "Staging Mode", "QA Mode".
    static std::string TitleOf(online::BEModeType mode);

private:
    bool m_Wired = false;
};

} // namespace debugtools
