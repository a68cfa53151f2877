#pragma once
// MirraGlobalRecordData: the studio's persisted record (state "MirraRecordState"): minutes of play
// and sessions counted by the main controller, a funnel counter and a first-time-flow flag for the
// game, two test-group values, and a free key store (SaveStr, JSON text) that other subsystems use
// for values of their own. Owned by MirraGlobalRecordModel, which hands out copies.

#include "framework/data/IStateData.h"
#include "runtime/json/JsonFields.h"

#include <cstdint>
#include <string>

namespace studio {

enum class GPType : std::int32_t { None = 0, Test_A = 1, Test_B = 2 };

struct MirraGlobalRecordData : fw::IStateData {
    int mGameDuration = 0;
    int mSessionNumber = 0;
    bool mFirstTimeFlowOver = false;
    int mFunnelSceneCount = 0;
    GPType curLocalGpType = GPType::None;
    GPType curGpType = GPType::None;
    std::string SaveStr;

    std::string GetStateName() const override { return "MirraRecordState"; }
    std::string ToLogString() const override { return "MirraRecordState"; }
    std::string ToString() const { return "MirraRecordState"; }
    MirraGlobalRecordData Clone() const { return *this; }

    HF_JSON_FIELDS(MirraGlobalRecordData, mGameDuration, mSessionNumber, mFirstTimeFlowOver,
                   mFunnelSceneCount, curLocalGpType, curGpType, SaveStr)
};

} // namespace studio
