#pragma once
// IGoogleSignInService: one way of signing the player in, chosen by platform when the game starts
// (the editor's, the Android SDK's, or a default one that signs no one in). Owned by the sign-in
// manager.

#include <string>

namespace platform {

class IGoogleSignInService {
public:
    virtual ~IGoogleSignInService() = default;
    // The class name, for the start-up log.
    virtual std::string TypeName() const = 0;
};

} // namespace platform
