#pragma once
// SDKGoogleSignInService: the sign-in service over the Android SDK. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class SDKGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "SDKGoogleSignInService"; }
};

} // namespace platform
