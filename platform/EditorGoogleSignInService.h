#pragma once
// EditorGoogleSignInService: the editor's sign-in service: signs in a fixed test player without a device. Owned by the sign-in manager.

#include "platform/IGoogleSignInService.h"

namespace platform {

class EditorGoogleSignInService : public IGoogleSignInService {
public:
    std::string TypeName() const override { return "EditorGoogleSignInService"; }
};

} // namespace platform
