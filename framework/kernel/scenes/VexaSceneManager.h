#pragma once
// VexaSceneManager: the default scene manager of the kernel, over the engine's scene loading. A
// switch queues a single load of the named scene; an unknown name is logged and ignored. Created
// by the kernel (and by the resolver's fallback factory); owned by its creator.
#include "framework/kernel/boot/IService.h"
#include "framework/kernel/scenes/ISceneManager.h"

namespace fw {

class VexaSceneManager : public ISceneManager, public NullService {
public:
    void SwitchScene(const std::string& sceneName) override;
    std::string ToString() const override { return "VexaSceneManager"; }
    // The scene asked for last; empty before the first switch.
    const std::string& RequestedScene() const { return _requested; }

private:
    std::string _requested;
};

} // namespace fw
