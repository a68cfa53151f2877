/*
 * Loads the contest's tuning values from a resource asset, repairs them and shares them. Load
 * starts from defaults, takes the asset's values if they parse, replaces out-of-range numbers,
 * applies the debug override, passes the clean-up periods on to GameFileClear and stores the
 * result per world. Instance calls Load only while nothing is stored, so the clean-up settings are
 * first set by whichever of the two runs first.
 */
#include "online/contest/game/FashionContestDebugData.h"

#include "game/core/GameFileClear.h"
#include "online/contest/game/FashionContestBuildDebugData.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/resources/Resources.h"
#include "runtime/engine/resources/TextAsset.h"
#include "runtime/json/JsonMapper.h"
#include "studio/core/debug/CommonDebugData.h"
#include "studio/core/singleton/SingletonWorld.h"

#include <cmath>
#include <optional>

namespace online {

namespace {
struct FashionContestDebugDataState {
    std::optional<FashionContestDebugData> instance;
};

// A value the asset may not hold: negative or not finite. Logged; the default counts.
template <class T> void FashionContestDebugDataCheck(T& value, T fallback, const char* name) {
    // The finite test is needed beside the comparison because NaN < 0 is false and would pass.
    // Zero is accepted; -1 for profileLoadCount becomes 64.
    if (!std::isfinite(static_cast<double>(value)) || value < T{}) {
        engine::Debug::LogError(std::string("FashionContestDebugData->Load: ") + name + " is out of range; " +
                                std::to_string(fallback) + " is used");
        value = fallback;
    }
}
} // namespace

FashionContestDebugData& FashionContestDebugData::Load() {
    FashionContestDebugData data;
    if (auto* asset = engine::Resources::Load<engine::TextAsset>(RESOURCE_PATH)) {
        auto read = json::FromJson<FashionContestDebugData>(asset->text());
        if (read.ok()) {
            // Replaced only after a successful read, so an unreadable asset leaves the defaults
            // whole and not half filled.
            data = read.value();
        } else {
            engine::Debug::LogError("FashionContestDebugData->Load: the asset is unreadable: " +
                                    read.error().ToString());
        }
    }
    const FashionContestDebugData defaults;
    FashionContestDebugDataCheck(data.profileLoadCount, defaults.profileLoadCount, "profileLoadCount");
    FashionContestDebugDataCheck(data.FileClear_CheckHours, defaults.FileClear_CheckHours,
                                 "FileClear_CheckHours");
    FashionContestDebugDataCheck(data.FileClear_EffectiveDays, defaults.FileClear_EffectiveDays,
                                 "FileClear_EffectiveDays");
    FashionContestDebugDataCheck(data.LastContestUpdateSeconds, defaults.LastContestUpdateSeconds,
                                 "LastContestUpdateSeconds");
    // Comes after the checks because it replaces the asset's value; the build debug data already
    // keeps its seconds at 0 or above.
    if (studio::CommonDebugData::IsGlobalEnabled()) {
        data.LastContestUpdateSeconds = online::FashionContestBuildDebugData::LastContestUpdateSeconds();
    }
    // Each Load writes these again, so values set directly in the GameFileClear settings are lost
    // on a reload.
    game::GameFileClear::settings().FileClear_CheckHours = data.FileClear_CheckHours;
    game::GameFileClear::settings().FileClear_EffectiveDays = data.FileClear_EffectiveDays;
    auto& state = studio::detail::World<FashionContestDebugDataState>();
    // A reload assigns into the stored object, so references handed out earlier stay valid and see
    // the new values.
    state.instance = data;
    return *state.instance;
}

FashionContestDebugData& FashionContestDebugData::Instance() {
    auto& state = studio::detail::World<FashionContestDebugDataState>();
    return state.instance ? *state.instance : Load();
}

} // namespace online
