#pragma once
// GoogleSignInManager: the player's sign-in; it signs in through the service the start-up stages
// install. One instance per engine world; main thread only.

#include "platform/IGoogleSignInService.h"
#include "studio/core/singleton/GeneralSingleton.h"

#include <memory>

namespace platform {

class GoogleSignInManager : public studio::GeneralDefaultSingleton<GoogleSignInManager> {
public:
    void set_Service(std::shared_ptr<IGoogleSignInService> service);
    const std::shared_ptr<IGoogleSignInService>& Service() const { return _service; }

private:
    std::shared_ptr<IGoogleSignInService> _service;
};

} // namespace platform
