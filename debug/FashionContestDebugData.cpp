/*
 * Reads the contest debug values from a JSON text asset, lets the build's own figure replace one
 * of them while the debug settings are enabled, and keeps the result in per-world state. Instance
 * calls Load only while that state is empty.
 */
#include "debug/FashionContestDebugData.h"

#include "online/contest/game/FashionContestBuildDebugData.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/settings/DebugSettings.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <optional>

namespace debugtools {

namespace {
struct FashionContestDebugDataState {
    std::optional<FashionContestDebugData> instance;
};
} // namespace

FashionContestDebugData& FashionContestDebugData::Load() {
    FashionContestDebugData data;
    if (auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_PATH)) {
        auto read = json::FromJson<FashionContestDebugData>(asset->text());
        if (read.ok()) {
            // Assigned whole after a successful parse, so a failed one leaves the struct's
            // defaults of 24, 10 and 10.
            data = read.value();
        } else {
            engine::Debug::LogError("FashionContestDebugData->Load: the asset is unreadable: " + read.error().ToString());
        }
    }
    studio::DebugSettings* debug = studio::DebugSettings::Instance();
    if (debug != nullptr && debug->IsEnabled()) {
        // Must follow the asset read, which would otherwise overwrite the build's value.
        data.LastContestUpdateSeconds = online::FashionContestBuildDebugData::LastContestUpdateSeconds();
    }
    auto& state = studio::detail::World<FashionContestDebugDataState>();
    // A repeated Load assigns into the same optional, so references handed out earlier see the new
    // values.
    state.instance = data;
    return *state.instance;
}

FashionContestDebugData& FashionContestDebugData::Instance() {
    auto& state = studio::detail::World<FashionContestDebugDataState>();
    return state.instance ? *state.instance : Load();
}

} // namespace debugtools
