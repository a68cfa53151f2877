/*
 * Keeps the player's contest record in the preferences as one JSON text under a single key. Load
 * falls back to a fresh record, and Save replaces the whole text.
 */
#include "online/contest/game/FashioncontestNakamaData.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

#include <string>

namespace online {

FashioncontestNakamaData FashioncontestNakamaData::Load() {
    const std::string text = engine::PlayerPrefs::GetString(kPrefKey);
    if (text.empty()) {
        return {};
    }
    auto read = json::FromJson<FashioncontestNakamaData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("FashioncontestNakamaData->Load: the stored contest record (" +
                                std::to_string(text.size()) + " bytes) is unreadable: " + read.error().ToString());
        // The unreadable text stays in the preferences until a later Save overwrites it.
        return {};
    }
    return std::move(read.value());
}

void FashioncontestNakamaData::Save(const FashioncontestNakamaData* record) {
    if (record == nullptr) {
        return;
    }
    engine::PlayerPrefs::SetString(kPrefKey, json::ToJson(*record));
}

} // namespace online
