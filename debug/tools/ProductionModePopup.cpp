/*
 * Checks a typed code against a salted SHA-256 hash and reports a match through OnSaveAction. The
 * salt and the parsed digest sit in one process-wide record, made from the build's macros at first
 * use and replaced as a whole by SetAccessCodeHash. Start connects the buttons to OnCheck and
 * OnClose, and the actions come from whoever uses the popup. The template at the end builds the
 * object and fills the four references these methods work on.
 */
#include "debug/tools/ProductionModePopup.h"

#include "runtime/base/Sha256.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/RectTransform.h"
#include "runtime/engine/ui/Text.h"

#include <openssl/crypto.h>

#include <array>
#include <optional>

namespace debugtools {

namespace {
#ifdef HF_STAGING_ACCESS_SALT
constexpr const char* kProductionModePopupBuiltSalt = HF_STAGING_ACCESS_SALT;
#else
constexpr const char* kProductionModePopupBuiltSalt = "";
#endif
#ifdef HF_STAGING_ACCESS_SHA256
constexpr const char* kProductionModePopupBuiltHash = HF_STAGING_ACCESS_SHA256;
#else
constexpr const char* kProductionModePopupBuiltHash = "";
#endif

using ProductionModePopupDigest = base::Sha256Digest;

// The digest decides whether there is an access code; without it nothing matches, whatever the
// salt holds.
struct ProductionModePopupCode {
    std::string salt;
    std::optional<ProductionModePopupDigest> digest;
};

// Turns 64 hex digits into 32 bytes, two digits to a byte with the high one first: "3f" gives 3 *
// 16 + 15 = 63. A wrong length or a single foreign character yields no digest at all, so a partly
// filled one never gets out.
std::optional<ProductionModePopupDigest> ProductionModePopupParseHex(const std::string& hex) {
    if (hex.size() != 64) {
        return std::nullopt;
    }
    // Upper and lower case count the same: 'b' and 'B' both give 1 + 10 = 11. -1 marks a character
    // that is not a hex digit.
    const auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    ProductionModePopupDigest out{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int hi = nibble(hex[2 * i]);
        const int lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        out[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return out;
}

// An empty hash is the normal way to have no code and is not logged. A non-empty one that does not
// parse is logged, since it would otherwise look the same as a build without the setting.
ProductionModePopupCode ProductionModePopupMakeCode(std::string salt, const std::string& hex) {
    ProductionModePopupCode code{std::move(salt), ProductionModePopupParseHex(hex)};
    if (!hex.empty() && !code.digest) {
        engine::Debug::LogError("ProductionModePopup: the staging access code's hash is not 64 hex digits; "
                                "the switch stays closed");
    }
    return code;
}

// The static inside the function is made at the first call, so it does not depend on the order in
// which the statics of different files are set up. The result is a reference because
// SetAccessCodeHash assigns through it.
ProductionModePopupCode& ProductionModePopupCurrentCode() {
    static ProductionModePopupCode code =
        ProductionModePopupMakeCode(kProductionModePopupBuiltSalt, kProductionModePopupBuiltHash);
    return code;
}
} // namespace

bool ProductionModePopup::HasAccessCode() {
    return ProductionModePopupCurrentCode().digest.has_value();
}

bool ProductionModePopup::MatchesAccessCode(const std::string& typed) {
    const auto& code = ProductionModePopupCurrentCode();
    // The text is taken exactly as typed: a blank after a 40-character code makes 41 and is
    // refused here, before anything is hashed.
    if (!code.digest || typed.size() != kAccessCodeLength) {
        return false;
    }
    const std::string salted = code.salt + typed;
    const base::Sha256Digest digest = base::Sha256(salted);
    // CRYPTO_memcmp goes through all bytes wherever the first difference is, so its time does not
    // tell how much of the digest agrees; memcmp may stop early.
    return CRYPTO_memcmp(digest.data(), code.digest->data(), digest.size()) == 0;
}

void ProductionModePopup::SetAccessCodeHash(std::string salt, std::string sha256Hex) {
    // Salt and digest change together. A malformed hash therefore ends with no code, not with the
    // former one still in force.
    ProductionModePopupCurrentCode() = ProductionModePopupMakeCode(std::move(salt), sha256Hex);
}

void ProductionModePopup::ResetAccessCode() {
    SetAccessCodeHash(kProductionModePopupBuiltSalt, kProductionModePopupBuiltHash);
}

void ProductionModePopup::Start() {
    if (m_ButtonClose) {
        // The listeners hold a bare this, so the buttons must not outlive the popup; in the
        // template they are its children. Running Start twice would add each listener twice.
        m_ButtonClose->onClick().AddListener([this] { OnClose(); });
    }
    if (m_ButtonCheck) {
        m_ButtonCheck->onClick().AddListener([this] { OnCheck(); });
    }
}

void ProductionModePopup::OnClose() {
    // Hidden before the action runs, so OnCloseAction finds the popup inactive and can show it
    // again without being undone here.
    gameObject()->SetActive(false);
    if (OnCloseAction) {
        OnCloseAction();
    }
}

void ProductionModePopup::OnCheck() {
    if (!m_InputField || !MatchesAccessCode(m_InputField->text())) {
        return;
    }
    // The copy constructor leaves both actions out, so a clone has none until they are set; hence
    // the check. A match does not close the popup, which keeps the result line readable until
    // Close is pressed.
    if (OnSaveAction) {
        OnSaveAction(kStagingName);
    }
    if (m_Result) {
        m_Result->set_text("switch to Staging !!");
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::ProductionModePopup)

namespace {

engine::RectTransform* ProductionModePopupPart(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                               engine::Vector2 size) {
    auto* rect = engine::GameObject::Create(name, parent->transform())->AddComponent<engine::RectTransform>();
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(at);
    return rect;
}

engine::Text* ProductionModePopupLabel(engine::GameObject* parent, const std::string& text) {
    auto* rect = ProductionModePopupPart("Text", parent, {0, 0}, {0, 0});
    // Anchors on the parent's corners with a size delta of 0 stretch the label over its whole
    // parent, for example 220 x 80 in a button.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    auto* label = rect->gameObject()->AddComponent<engine::Text>();
    label->set_text(text);
    return label;
}

engine::Button* ProductionModePopupButton(const char* name, engine::GameObject* parent, engine::Vector2 at,
                                          const std::string& text) {
    auto* rect = ProductionModePopupPart(name, parent, at, {220, 80});
    rect->gameObject()->AddComponent<engine::Image>();
    ProductionModePopupLabel(rect->gameObject(), text);
    return rect->gameObject()->AddComponent<engine::Button>();
}

} // namespace

// A 600 x 400 panel at the centre of its canvas: the access-code field, the result line, and the
// Check and Close buttons below them.
HF_TEMPLATE(debugtools::ProductionModePopup::kTemplate, [] {
    auto* root = engine::GameObject::Create(debugtools::ProductionModePopup::kTemplate);
    root->AddComponent<engine::RectTransform>()->set_sizeDelta({600, 400});
    root->AddComponent<engine::Image>()->set_color(engine::Color(0, 0, 0, 0.8f));
    auto* popup = root->AddComponent<debugtools::ProductionModePopup>();

    auto* input = ProductionModePopupPart("InputField", root, {0, 100}, {500, 80});
    input->gameObject()->AddComponent<engine::Image>();
    auto* field = input->gameObject()->AddComponent<engine::InputField>();
    // The field shows its typed text through this label, which therefore starts empty.
    field->set_textComponent(ProductionModePopupLabel(input->gameObject(), ""));
    popup->m_InputField = field;

    auto* result = ProductionModePopupPart("Result", root, {0, 0}, {500, 60});
    popup->m_Result = result->gameObject()->AddComponent<engine::Text>();

    // Centred at -130 and 130 with a width of 220, the buttons span -240 to -20 and 20 to 240: a
    // gap of 40 between them, and 60 to each edge of the panel.
    popup->m_ButtonCheck = ProductionModePopupButton("ButtonCheck", root, {-130, -120}, "Check");
    popup->m_ButtonClose = ProductionModePopupButton("ButtonClose", root, {130, -120}, "Close");
    return root;
})
