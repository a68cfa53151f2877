#pragma once
// FashionContestDebugData: the contest's debug data, the resource asset "FashionContestDebugData"
// (JSON) loaded once into the class-level instance: the contest image clean-up's check period and
// effective days (handed to the contest image clean-up), and how long after a contest ended the last
// contest is asked for again (taken from the build debug data while the global debug switch is on,
// which a build that is not a development build keeps off). Without the asset, or with an
// unreadable one (logged), the defaults count; a negative or non-finite value is logged and its
// default counts. Per engine world; main thread only.

#include "runtime/json/JsonFields.h"

namespace online {

struct FashionContestDebugData {
    static constexpr const char* RESOURCE_PATH = "FashionContestDebugData";

    bool profileDebugMode = false;
    int profileLoadCount = 64;
    double FileClear_CheckHours = 24;
    double FileClear_EffectiveDays = 10;
    int LastContestUpdateSeconds = 10;

    HF_JSON_FIELDS(FashionContestDebugData, profileDebugMode, profileLoadCount, FileClear_CheckHours,
                   FileClear_EffectiveDays, LastContestUpdateSeconds)

    // Loads the asset and makes it the instance.
    static FashionContestDebugData& Load();
    // The loaded instance (loaded on first use).
    static FashionContestDebugData& Instance();
};

} // namespace online
