/*
 * Lets a tester switch the backend mode by typing an access key into a popup. Keys arrive through
 * a hook and are kept in per-world state; until then the key check answers NoKeys and no gesture
 * detector is made. A match on the detector opens the popup, whose OK button passes the typed text
 * through CheckKey to MatchKey, and the result decides both what is stored and which tip is shown.
 * The running mode is not changed here: the choice is saved for the next start and the cached
 * backend document is removed.
 */
#include "debug/BEDebugData/BEModePopup.h"

#include "debug/tools/BECipherPlayer.h"
#include "debug/tools/BETipPopup.h"
#include "online/liveops/BEEventControl.h"
#include "online/liveops/BELogger.h"
#include "online/liveops/BEModeTypeControl.h"
#include "online/liveops/BERawDataLoader.h"
#include "runtime/base/Format.h"
#include "runtime/engine/app/SystemInfo.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "runtime/engine/ui/Button.h"
#include "runtime/engine/ui/InputField.h"
#include "runtime/engine/ui/Text.h"
#include "studio/core/debug/DebugToolHooks.h"
#include "studio/core/singleton/SingletonWorld.h"
#include "studio/core/util/MirraLoad.h"

#include <filesystem>
#include <system_error>

namespace debugtools {

namespace {
// The keys stay unset until SetCheatData runs, which is how "no keys yet" differs from "wrong
// key". The popup reference follows the most recently created popup.
struct BEModePopupState {
    std::optional<studio::BECheatData> keys;
    engine::Ref<BEModePopup> popup;
};
BEModePopupState& BEModePopupWorld() { return studio::detail::World<BEModePopupState>(); }

// Compares without stopping at the first difference, so the time taken tells nothing of the key.
bool BEModePopupSameKey(const std::string& typed, const std::string& key) {
    // Without the empty test, an empty input would equal an empty key, since the loop would run
    // zero times and leave diff at 0. Equal sizes also keep typed[i] in range.
    if (key.empty() || typed.size() != key.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Differing bits pile up and are never cleared: 'a' (0x61) against 'c' (0x63) leaves 0x02,
        // and later equal bytes cannot bring diff back to 0.
        diff |= static_cast<unsigned char>(typed[i] ^ key[i]);
    }
    return diff == 0;
}

// The cached document sits in persistent storage under its fixed name; a link there is removed
// itself, never what it points at.
void BEModePopupDeleteCachedDocument() {
    const std::filesystem::path path = online::BERawDataLoader::BEDataFilePath();
    std::error_code ec;
    // symlink_status looks at the link itself, so even a link whose target is gone counts as
    // existing and reaches the removal below. A missing document, or a status that cannot be read,
    // ends the function without a log line.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        return;
    }
    // remove() would delete an empty folder, so folders are turned away first. A link to a folder
    // is not caught here, because its own status is that of a link.
    if (std::filesystem::is_directory(status)) {
        engine::Debug::LogError("BEModePopup: the cached backend document is a folder; left as it is");
        return;
    }
    // The error_code overload reports failure through ec instead of throwing. A file that has
    // vanished since the status check is not an error.
    std::filesystem::remove(path, ec);
    if (ec) {
        engine::Debug::LogError("BEModePopup: cannot delete the cached backend document: " + ec.message());
    }
}
} // namespace

void BEModePopup::SetCheatData(const studio::BECheatData& keys) { BEModePopupWorld().keys = keys; }

const std::optional<studio::BECheatData>& BEModePopup::CheatData() { return BEModePopupWorld().keys; }

BEModePopup::KeyResult BEModePopup::MatchKey(const std::string& typed) {
    const auto& keys = BEModePopupWorld().keys;
    if (!keys) {
        return KeyResult::NoKeys;
    }
    // Both comparisons always run.
    const bool live = BEModePopupSameKey(typed, keys->liveKey);
    // Kept as its own statement before any return, so a live match does not skip the staging
    // comparison. If both keys were equal, Live would win.
    const bool staging = BEModePopupSameKey(typed, keys->stagingKey);
    if (live) {
        return KeyResult::Live;
    }
    return staging ? KeyResult::Staging : KeyResult::Wrong;
}

BEModePopup::KeyResult BEModePopup::CheckKey(const std::string& typed) {
    const KeyResult result = MatchKey(typed);
    if (result == KeyResult::Wrong) {
        online::BELogger::Log(base::Format("{0}.5: mode key [{1}] NOT matched.", kStepDataCheck,
                                           engine::SystemInfo::MaskSecret(typed)));
    }
    // NoKeys leaves here without a log line, while Wrong has already been logged in masked form.
    // Past this point the result is Live or Staging, which the two-way choice below relies on.
    if (result != KeyResult::Live && result != KeyResult::Staging) {
        return result;
    }
    const online::BEModeType chosen = result == KeyResult::Live ? online::BEModeType::Live : online::BEModeType::Staging;
    // A key for the mode already in force still returns its match, but writes nothing and keeps
    // the cached document.
    if (chosen == online::BEEventControl::ModeType()) {
        return result;
    }
    online::BEModeTypeControl::SaveBEModeType(chosen);
    BEModePopupDeleteCachedDocument();
    online::BELogger::Log("backend mode " + online::BEModeTypeName(chosen) + " stored for the next start");
    return result;
}

engine::Transform* BEModePopup::CreateCipherPlayer(engine::Transform* parent) {
    // Having no keys or no detector template is an ordinary case, answered with null and no error
    // log.
    if (!BEModePopupWorld().keys || !engine::Templates::Has(kDetectorTemplate)) {
        return nullptr;
    }
    auto* detector =
        studio::MirraLoad::Instantiate<BECipherPlayer>(kDetectorTemplate, parent, studio::MirraLoad::TransStayOption::Non);
    if (detector == nullptr) {
        return nullptr;
    }
    // The callback captures nothing, so it does not depend on the detector or its parent still
    // existing when it runs.
    detector->OnMatchAction = [] { BEModePopup::Create(); };
    return detector->transform();
}

BEModePopup* BEModePopup::Instance() { return BEModePopupWorld().popup.get(); }

BEModePopup* BEModePopup::Create() {
    auto* popup = studio::MirraLoad::Instantiate<BEModePopup>(kTemplate, nullptr, studio::MirraLoad::TransStayOption::Non);
    if (popup == nullptr) {
        engine::Debug::LogError("BEModePopup->Create: no popup template");
        return nullptr;
    }
    // Replaces the earlier reference without closing that popup; Instance() reports the newest one
    // from here on.
    BEModePopupWorld().popup = engine::Ref<BEModePopup>(popup);
    popup->Init();
    return popup;
}

std::string BEModePopup::TitleOf(online::BEModeType mode) { return online::BEModeTypeName(mode) + " Mode"; }

void BEModePopup::Init() {
    if (m_TitleTxt) {
        m_TitleTxt->set_text(TitleOf(online::BEEventControl::ModeType()));
    }
    // The title is refreshed on each call, but the buttons are wired once, as a second AddListener
    // would make one click run its handler twice. The copy constructor leaves m_Wired false, so a
    // copied popup still wires its own buttons.
    if (m_Wired) {
        return;
    }
    m_Wired = true;
    if (m_CloseBtn) {
        m_CloseBtn->onClick().AddListener([this] { OnClose(); });
    }
    if (m_OKBtn) {
        m_OKBtn->onClick().AddListener([this] { OnOK(); });
    }
}

void BEModePopup::OnClose() { engine::Object::Destroy(gameObject()); }

// Without stored keys the button does nothing. A wrong key closes nothing and shows no tip; the
// only trace is the masked log line from CheckKey.
void BEModePopup::OnOK() {
    if (!CheatData()) {
        return;
    }
    m_InputTxt = m_InputField ? m_InputField->text() : std::string();
    // Read before the key check, so the comparison below uses the mode that was in force when OK
    // was pressed.
    const online::BEModeType current = online::BEEventControl::ModeType();
    const KeyResult result = CheckKey(m_InputTxt);
    if (result != KeyResult::Live && result != KeyResult::Staging) {
        return;
    }
    const online::BEModeType chosen = result == KeyResult::Live ? online::BEModeType::Live : online::BEModeType::Staging;
    const std::string name = online::BEModeTypeName(chosen);
    if (chosen == current) {
        BETipPopup::Create(transform(), base::Format("Current mode is {0}, needn't change", name));
        return;
    }
    if (m_TitleTxt) {
        // The title already shows the chosen mode although it applies from the next start; another
        // Init would put back the mode in force.
        m_TitleTxt->set_text(TitleOf(chosen));
    }
    BETipPopup::Create(transform(), base::Format("Welcome to {0} mode, please restart the game", name));
}

void BEModePopup::OnDestroy() {
    auto& state = BEModePopupWorld();
    // An older popup may be destroyed after a newer one was created. The test keeps it from
    // clearing the newer popup's reference.
    if (state.popup.get() == this) {
        state.popup = nullptr;
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::BEModePopup)

HF_TEMPLATE(debugtools::BEModePopup::kTemplate, [] {
    // Builds the objects and fills in the popup's references only; titles and listeners are left
    // to Init, which Create calls on the instance.
    auto* root = engine::GameObject::Create("BEModePopup");
    auto* popup = root->AddComponent<debugtools::BEModePopup>();
    popup->m_TitleTxt = engine::GameObject::Create("TitleTxt", root->transform())->AddComponent<engine::Text>();
    popup->m_InputField = engine::GameObject::Create("InputField", root->transform())->AddComponent<engine::InputField>();
    popup->m_OKBtn = engine::GameObject::Create("OKBtn", root->transform())->AddComponent<engine::Button>();
    popup->m_CloseBtn = engine::GameObject::Create("CloseBtn", root->transform())->AddComponent<engine::Button>();
    return root;
})

namespace {
// Registers the detector with the studio hooks during static initialisation. The lambda drops the
// transform that CreateCipherPlayer returns.
const decltype(studio::DebugToolHooks::CreateCipherPlayer)::Registrar kBEModePopupCipherHook{studio::DebugToolHooks::CreateCipherPlayer, 
    [](engine::Transform* parent) { debugtools::BEModePopup::CreateCipherPlayer(parent); }};
const decltype(studio::DebugToolHooks::SetCheatData)::Registrar kBEModePopupCheatHook{studio::DebugToolHooks::SetCheatData, 
    &debugtools::BEModePopup::SetCheatData};
} // namespace
