#pragma once
// FashionContestDebugData: the contest's debug data, the resource asset "FashionContestDebugData"
// (JSON) loaded once into the class-level instance: the contest image clean-up's check period and
// effective days, and how long after a contest ended the last contest is asked for again (taken
// from the build debug data while the studio's debug settings are on). Without the asset, or with
// an unreadable one (logged), the defaults count. Per engine world; main thread only.

#include "runtime/json/JsonFields.h"

namespace debugtools {

struct FashionContestDebugData {
    static constexpr const char* RESOURCE_PATH = "FashionContestDebugData";

    double FileClear_CheckHours = 24;
    double FileClear_EffectiveDays = 10;
    int LastContestUpdateSeconds = 10;

    HF_JSON_FIELDS(FashionContestDebugData, FileClear_CheckHours, FileClear_EffectiveDays, LastContestUpdateSeconds)

    // Loads the asset and makes it the instance.
    static FashionContestDebugData& Load();
    // The loaded instance (loaded on first use).
    static FashionContestDebugData& Instance();
};

} // namespace debugtools
