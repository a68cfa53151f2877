#pragma once
// LMKConfigRequester: the remote-configuration requester over the publisher SDK's configuration;
// the remote-configuration manager asks it for values. A process-wide component singleton.

#include "studio/core/singleton/MonoSingleton.h"

namespace platform {

class LMKConfigRequester : public studio::MonoDefaultSingleton<LMKConfigRequester> {
    HF_COMPONENT(LMKConfigRequester, "platform::LMKConfigRequester")
public:
    static constexpr const char* TypeName = "LMKConfigRequester";
    LMKConfigRequester() = default;
    LMKConfigRequester(const LMKConfigRequester& other)
        : studio::MonoDefaultSingleton<LMKConfigRequester>(other) {}
};

} // namespace platform
