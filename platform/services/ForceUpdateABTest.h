#pragma once
// ForceUpdateABTest: the remote-configuration A/B test that can skip the optional update prompt.
// RequestABTest asks for "forceUpdateGroup" (at most 4 s); the answer's JSON field
// "skipNonMandatory" decides. Until an answer or the time-out the prompt waits (IsTestFinished).
// One instance per engine world; main thread only.

#include "platform/messaging/IConfigSingleResponse.h"
#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class ForceUpdateABTest : public studio::GeneralDefaultSingleton<ForceUpdateABTest> {
public:
    static constexpr const char* GROUP_KEY = "forceUpdateGroup";
    static constexpr const char* TEST_KEY = "skipNonMandatory";
    static constexpr float REQUEST_TIMEOUT = 4.0f;
    // Remote values larger than this are not read.
    static constexpr std::size_t kMaxValueBytes = 4096;

    void RequestABTest();
    void ParseResponse(const ConfigSingleResponsePtr& response);

    bool IsTestFinished = false;
    bool SkipNonMandatory = false;
};

} // namespace platform
