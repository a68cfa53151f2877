#pragma once
// ProductionModePopup: the popup of the hidden server-mode switch. Typing the staging access code
// and pressing Check saves the server name "staging"; Close hides the popup. The access code is a
// setting of the build (HF_STAGING_ACCESS_SALT and HF_STAGING_ACCESS_SHA256, the SHA-256 in hex of
// the salt followed by the 40-character code); only its salted hash is kept, and the typed text is
// compared with it in constant time. A build without the setting has no access code: nothing typed
// matches and the switch never opens the popup. Owned by the engine; a component of the popup's
// object under the expansion-file scene.

#include "runtime/engine/core/MonoBehaviour.h"
#include "runtime/engine/core/Ref.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"

#include <functional>
#include <string>

namespace debugtools {

class ProductionModePopup : public engine::MonoBehaviour {
    HF_COMPONENT(ProductionModePopup, "debugtools::ProductionModePopup")
public:
    static constexpr const char* kTemplate = "ProductionModePopup";
    static constexpr std::size_t kAccessCodeLength = 40;
    static constexpr const char* kStagingName = "staging";

    ProductionModePopup() = default;
    ProductionModePopup(const ProductionModePopup& other)
        : engine::MonoBehaviour(other), m_Result(other.m_Result), m_InputField(other.m_InputField),
          m_ButtonCheck(other.m_ButtonCheck), m_ButtonClose(other.m_ButtonClose) {}

    engine::Ref<engine::Text> m_Result;
    engine::Ref<engine::InputField> m_InputField;
    engine::Ref<engine::Button> m_ButtonCheck;
    engine::Ref<engine::Button> m_ButtonClose;
    std::function<void(const std::string&)> OnSaveAction;
    std::function<void()> OnCloseAction;

    // Whether this build has an access code at all.
    static bool HasAccessCode();
    // The whole typed text against the access code (case-sensitive, constant time).
    static bool MatchesAccessCode(const std::string& typed);
    // Replaces the build's setting (tools and tests); an empty or malformed hash means no code.
    static void SetAccessCodeHash(std::string salt, std::string sha256Hex);
    // Back to what the build says.
    static void ResetAccessCode();

    void Start() override;

    void OnCheck();
    void OnClose();
};

} // namespace debugtools
