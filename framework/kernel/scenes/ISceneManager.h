#pragma once
// The framework's scene manager as the kernel holds it: switches the game to a named scene. The
// kernel owns the instance it resolved (VexaSceneManager unless a service component provides one).
#include "framework/kernel/boot/IService.h"

#include <string>

namespace fw {

class ISceneManager : public virtual IService {
public:
    // Switches to the scene of that name (a single load replacing the current scenes).
    virtual void SwitchScene(const std::string& sceneName) = 0;
    virtual std::string ToString() const = 0;
};

} // namespace fw
