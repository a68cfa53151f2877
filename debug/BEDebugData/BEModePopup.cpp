#include "debug/BEDebugData/BEModePopup.h"

#include "online/liveops/BELogger.h"
#include "online/liveops/BEModeTypeControl.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/core/Templates.h"
#include "runtime/engine/core/Transform.h"
#include "studio/core/util/MirraLoad.h"
#include "studio/core/singleton/SingletonWorld.h"

namespace debugtools {

namespace {
struct PopupState {
    std::optional<BECheatData> keys;
};
PopupState& State() { return studio::detail::World<PopupState>(); }

// Compares without stopping at the first difference, so the time taken tells nothing of the key.
bool SameKey(const std::string& typed, const std::string& key) {
    if (key.empty() || typed.size() != key.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (std::size_t i = 0; i < key.size(); ++i) {
        diff |= static_cast<unsigned char>(typed[i] ^ key[i]);
    }
    return diff == 0;
}
} // namespace

void BEModePopup::SetCheatData(const BECheatData& keys) { State().keys = keys; }

const std::optional<BECheatData>& BEModePopup::CheatData() { return State().keys; }

BEModePopup::KeyResult BEModePopup::CheckKey(const std::string& typed) {
    const auto& keys = State().keys;
    if (!keys) {
        return KeyResult::NoKeys;
    }
    if (SameKey(typed, keys->liveKey)) {
        online::BEModeTypeControl::SaveBEModeType(online::BEModeType::Live);
        online::BELogger::Log("backend mode Live stored for the next start");
        return KeyResult::Live;
    }
    if (SameKey(typed, keys->stagingKey)) {
        online::BEModeTypeControl::SaveBEModeType(online::BEModeType::Staging);
        online::BELogger::Log("backend mode Staging stored for the next start");
        return KeyResult::Staging;
    }
    return KeyResult::Wrong;
}

engine::Transform* BEModePopup::CreateCipherPlayer(engine::Transform* parent) {
    if (!State().keys || !engine::Templates::Has("BECipherPlayer")) {
        return nullptr;
    }
    engine::GameObject* detector =
        studio::MirraLoad::Instantiate("BECipherPlayer", parent, studio::MirraLoad::TransStayOption::Non);
    return detector != nullptr ? detector->transform() : nullptr;
}

} // namespace debugtools
