#pragma once
// Bound to SocialNetworkInitSignal; running it does nothing (a real social-network provider has
// nothing to set up once initialised here).
#include "runtime/inject/Command.h"

namespace fw {

class OnSocialNetworkInitCommand : public inject::Command {
public:
    void Execute() override {}
};

} // namespace fw
