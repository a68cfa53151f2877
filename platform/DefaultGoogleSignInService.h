#pragma once
// DefaultGoogleSignInService: the sign-in service of platforms without sign-in: it signs no one in. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class DefaultGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "DefaultGoogleSignInService"; }
};

} // namespace platform
