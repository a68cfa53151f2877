/*
 * Keeps the staging record as JSON text under one preference key; when Load finds nothing it may
 * use or read, it returns a default record, whose empty device id makes IsStaging false.
 */
#include "studio/core/debug/StagingNakamaSaveData.h"

#include "studio/core/debug/DebugToolHooks.h"

#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/prefs/PlayerPrefs.h"
#include "runtime/json/JsonMapper.h"

namespace studio {

StagingNakamaSaveData StagingNakamaSaveData::Load() {
    // The engine check comes first, so without a current engine the preferences are not asked at
    // all.
    if (engine::Engine::Current() == nullptr || !engine::PlayerPrefs::HasKey(kPrefsKey) ||
        !studio::DebugToolHooks::AcceptsStoredMode(kPrefsKey)) {
        return {};
    }
    const std::string text = engine::PlayerPrefs::GetString(kPrefsKey);
    auto read = json::FromJson<StagingNakamaSaveData>(text);
    if (!read.ok()) {
        engine::Debug::LogError("StagingNakamaSaveData->Load: the stored record is unreadable: " +
                                read.error().ToString());
        return {};
    }
    return std::move(read.value());
}

void StagingNakamaSaveData::Save(const StagingNakamaSaveData& data) {
    engine::PlayerPrefs::SetString(kPrefsKey, json::ToJson(data));
    engine::PlayerPrefs::Save();
}

} // namespace studio
