#pragma once
// StagingNakamaSaveData: a tester's staging record, kept in the stored preference
// "StagingNakamaSaveData" (JSON): the device id the tester signs in with on the staging server.

#include "runtime/json/JsonFields.h"

#include <string>

namespace studio {

struct StagingNakamaSaveData {
    static constexpr const char* kPrefsKey = "StagingNakamaSaveData";

    std::string stagingDeviceId;

    bool IsStaging() const { return !stagingDeviceId.empty(); }

    // The stored record, or a new one (an unreadable one is logged and replaced by a new one; a
    // store build without a staging access code ignores the stored one, see ProductionModeSwitch).
    static StagingNakamaSaveData Load();
    static void Save(const StagingNakamaSaveData& data);

    HF_JSON_FIELDS(StagingNakamaSaveData, stagingDeviceId)
};

} // namespace studio
